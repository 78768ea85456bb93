#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/object.h"

namespace gfx {
class MeshRenderer;
}

namespace ui {
class Image;
}

namespace Game_GlobalFunc {

/// Sets an object's own flag if it differs.
void SetActive(const Ref<Object>& gameObject, bool active);
/// The pool's first inactive object, or else a new copy of the template, under `container` or beside the template.
/// The caller activates what it takes, and hands it back by deactivating it.
Ref<Object> getAvailableFromPool(std::vector<Ref<Object>>& pool, const Ref<Object>& copyThisObject,
                                 const Ref<Object>& container = {});
/// The second image of an object and its active children, such as the icon on a button; empty without one.
Ref<ui::Image> getChildComponent(const Object& gameObject);
/// Whether a direct child has exactly that name.
bool containsChildWithName(const Object& parent, std::string_view nameChild);

/// Switches the renderers of an object and of its active children, except on objects called `ignoreThis`.
void setChildRenderers(const Ref<Object>& gameObject, bool active, std::string_view ignoreThis = {});
/// Colours those same renderers.
void setMeshesColor(const Ref<Object>& gameObject, Color color);
/// Colours the mesh itself, vertex by vertex, for every renderer that shares it.
void setMeshColor(const gfx::MeshRenderer& filter, Color color);

/// On a device with neither mouse nor touch, says so, once a run.
void ShowWarningNeedMouse();

}
