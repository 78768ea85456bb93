/*
 * Finds, switches, colours and reuses scene objects. The functions that reach into a hierarchy
 * share one depth-first walk, which hands each matching component to a callback; the others look
 * at a single object, its direct children or a pool. The mouse warning stands apart and keeps its
 * state in a global flag.
 */
#include "shell/helpers/scene_objects.h"

#include "engine/core/objects/stage.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "screens/notices.h"
#include "shell/globals/global_vars.h"

#include <algorithm>

namespace Game_GlobalFunc {
namespace {

/// Visits the components of that kind on an object and on its active children, in the hierarchy's order.
template <class Kind, class Action>
void forEach(const Object& object, const Action& action)
{
    // The starting object is visited even when it is inactive itself. The cast also matches types
    // derived from the kind.
    for (const auto& component : object.components()) {
        if (auto* found = dynamic_cast<Kind*>(component.get()))
            action(*found);
    }
    for (const Object* child : object.children()) {
        // An inactive child hides its whole subtree, active grandchildren included.
        if (child->isActiveSelf())
            forEach<Kind>(*child, action);
    }
}

}

void SetActive(const Ref<Object>& gameObject, bool active)
{
    if (gameObject->isActiveSelf() != active)
        gameObject->setActive(active);
}

Ref<Object> getAvailableFromPool(std::vector<Ref<Object>>& pool, const Ref<Object>& copyThisObject,
                                 const Ref<Object>& container)
{
    // Empty references in the pool are passed over. A free object comes back still inactive, so
    // until the caller activates it the next call finds the same one.
    const auto isFree = [](const Ref<Object>& object) { return object && !object->isActiveSelf(); };
    if (const auto free = std::ranges::find_if(pool, isFree); free != pool.end())
        return *free;

    const Ref<Object> copy = stage::copy(*copyThisObject, container ? container.get() : copyThisObject->parent());
    pool.push_back(copy);
    return copy;
}

Ref<ui::Image> getChildComponent(const Object& gameObject)
{
    std::vector<ui::Image*> images;
    forEach<ui::Image>(gameObject, [&](ui::Image& image) { images.push_back(&image); });
    // An image on the object itself comes first in the walk, so the second is then the first one
    // below it.
    return images.size() > 1 ? images[1] : nullptr;
}

bool containsChildWithName(const Object& parent, std::string_view nameChild)
{
    // Inactive children count here too.
    return std::ranges::any_of(parent.children(), [=](const Object* child) { return child->name == nameChild; });
}

void setChildRenderers(const Ref<Object>& gameObject, bool active, std::string_view ignoreThis)
{
    forEach<gfx::Renderer>(*gameObject, [=](gfx::Renderer& renderer) {
        // The name exempts just that object's own renderers; the walk still goes on to its
        // children.
        if (renderer.isEnabled() != active && (ignoreThis.empty() || renderer.object().name != ignoreThis))
            renderer.setEnabled(active);
    });
}

void setMeshesColor(const Ref<Object>& gameObject, Color color)
{
    forEach<gfx::Renderer>(*gameObject, [=](gfx::Renderer& renderer) { renderer.setColor(color); });
}

void setMeshColor(const gfx::MeshRenderer& filter, Color color)
{
    if (filter.mesh)
        filter.mesh->paint(color);
}

void ShowWarningNeedMouse()
{
    using namespace Game_GlobalVar;
    // The flag is set only once the device test has passed, so other devices leave the warning
    // unspent.
    if (device == g_Device::STANDALONE_NEITHER && !std::exchange(warningMouseNotPresent, true))
        GUI_Manager::message_Warning("S_GUI_WarningNeedMouse");
}

}
