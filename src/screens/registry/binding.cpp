/*
 * Collects the buttons below a path into a group, which ends up empty if the path is not found.
 */
#include "screens/registry/binding.h"

#include "menus/widgets/button.h"

namespace registry {

void attach(GUI_Manager::ButtonGroup& buttons, std::string_view path)
{
    const Ref<Object> panel = stage::find(path);
    buttons = panel ? panel->getAllBelow<GUIButton_Script>() : GUI_Manager::ButtonGroup{};
    // Judged once, at binding; a button activated later does not join the group.
    std::erase_if(buttons, [](const auto& button) { return !button->object().isActive(); });
}

}
