#pragma once

#include "engine/core/objects/stage.h"
#include "screens/handles.h"

/// Finds the screen manager's handles by the names in the scene. Whatever is missing is reported and left empty.
namespace registry {

/// The frame, the messages, the dialogs and the hub's own screens.
void bindFrame();
void bindSquadScreens();
void bindCareerScreens();

/// `path` is "Name" or "Name/Child/Grandchild"; the first must be active.
template <class T>
void attach(Ref<T>& handle, std::string_view path)
{
    handle = stage::find<T>(path);
}

inline void attach(Ref<Object>& handle, std::string_view path)
{
    handle = stage::find(path);
}

/// The buttons on the active objects below `path`.
void attach(GUI_Manager::ButtonGroup& buttons, std::string_view path);

}
