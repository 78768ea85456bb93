#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace Game_GlobalFunc {

/// Sets an object's own flag if it differs.
void SetActive(const Ref<Object>& gameObject, bool active);
/// The pool's first inactive object, or else a new copy of the template, under `container` or beside the template.
/// The caller activates what it takes, and hands it back by deactivating it.
Ref<Object> getAvailableFromPool(std::vector<Ref<Object>>& pool, const Ref<Object>& copyThisObject,
                                 const Ref<Object>& container = {});
/// Whether a direct child has exactly that name.
bool containsChildWithName(const Object& parent, std::string_view nameChild);

/// Switches the renderers of an object and of its active children, except on objects called `ignoreThis`.
void setChildRenderers(const Ref<Object>& gameObject, bool active, std::string_view ignoreThis = {});
/// Colours those same renderers.
void setMeshesColor(const Ref<Object>& gameObject, Color color);

/// On a device with neither mouse nor touch, says so, once a run.
void ShowWarningNeedMouse();

}
