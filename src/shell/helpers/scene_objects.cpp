#include "shell/helpers/scene_objects.h"

#include "engine/core/stage.h"
#include "engine/render/renderer.h"
#include "screens/notices.h"
#include "shell/global_vars.h"

#include <algorithm>

namespace Game_GlobalFunc {
namespace {

template <class Action>
void forEachRenderer(const Object& object, const Action& action)
{
    for (const auto& component : object.components()) {
        if (auto* renderer = dynamic_cast<gfx::Renderer*>(component.get()))
            action(*renderer);
    }
    for (const Object* child : object.children()) {
        if (child->isActiveSelf())
            forEachRenderer(*child, action);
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
    const auto isFree = [](const Ref<Object>& object) { return object && !object->isActiveSelf(); };
    if (const auto free = std::ranges::find_if(pool, isFree); free != pool.end())
        return *free;

    const Ref<Object> copy = stage::copy(*copyThisObject, container ? container.get() : copyThisObject->parent());
    pool.push_back(copy);
    return copy;
}

bool containsChildWithName(const Object& parent, std::string_view nameChild)
{
    return std::ranges::any_of(parent.children(), [=](const Object* child) { return child->name == nameChild; });
}

void setChildRenderers(const Ref<Object>& gameObject, bool active, std::string_view ignoreThis)
{
    forEachRenderer(*gameObject, [=](gfx::Renderer& renderer) {
        if (renderer.isEnabled() != active && (ignoreThis.empty() || renderer.object().name != ignoreThis))
            renderer.setEnabled(active);
    });
}

void setMeshesColor(const Ref<Object>& gameObject, Color color)
{
    forEachRenderer(*gameObject, [=](gfx::Renderer& renderer) { renderer.setColor(color); });
}

void ShowWarningNeedMouse()
{
    using namespace Game_GlobalVar;
    if (device == g_Device::STANDALONE_NEITHER && !std::exchange(warningMouseNotPresent, true))
        GUI_Manager::message_Warning("S_GUI_WarningNeedMouse");
}

}
