#pragma once

#include "engine/core/objects/object.h"

// Each of these takes an empty handle calmly, as something that is never shown.
namespace GUI_Manager {

/// Enabled, on an object that is active with all its ancestors.
template <class T>
bool isShown(const Ref<T>& part)
{
    return part && part->isShown();
}

inline bool isShown(const Ref<Object>& object)
{
    return object && object->isActive();
}

template <class... Parts>
bool isAnyShown(const Parts&... parts)
{
    return (isShown(parts) || ...);
}

/// Switches the object that carries `part`.
template <class T>
void setActive(const Ref<T>& part, bool active)
{
    if (part && part->object().isActiveSelf() != active)
        part->object().setActive(active);
}

inline void setActive(const Ref<Object>& object, bool active)
{
    if (object && object->isActiveSelf() != active)
        object->setActive(active);
}

/// Switches on the objects of any number of handles; `hide` switches them off.
template <class... Parts>
void show(const Parts&... parts)
{
    (setActive(parts, true), ...);
}

template <class... Parts>
void hide(const Parts&... parts)
{
    (setActive(parts, false), ...);
}

}
