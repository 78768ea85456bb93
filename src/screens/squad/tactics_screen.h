#pragma once

#include "screens/handles.h"

#include <array>
#include <string_view>

class ShapeDashed_Script;
class Tactics_Screen_Pos_Shirt_Script;

namespace GUI_Manager {

/// The screen, the button that opens the choice of formation, and that choice.
inline Ref<ui::Image> gui_Screen_Tactics;
inline Ref<ui::Image> gui_Screen_Tactics_Choose;
inline Ref<GUIButton_Script> gui_Screen_Tactics_Choose_Button;
inline Ref<ui::Image> gui_Bar_Formation;
inline Ref<GUIMove_Script> gui_Formation_Move;
/// In the order of `Football::Formation`.
inline ButtonGroup gui_Formation_Buttons;
/// The identifiers of those that pick a formation.
inline constexpr std::array<std::string_view, 24> formationIdentifiers{
    "442", "4411", "4141", "451",  "41212", "4231", "4132", "4312", "4321", "433", "532", "541",
    "352", "343",  "334",  "3421", "3412",  "424",  "442A", "442D", "550",  "244", "523", "5212"};

/// The board in the world: its flat backdrop, and the parent of its shirts.
inline Ref<gfx::SpriteRenderer> gui_Screen_Tactics_Background;
inline Ref<Object> gui_Screen_Tactics_Positions;
/// Each shirt adds itself when it starts.
inline std::vector<Ref<Tactics_Screen_Pos_Shirt_Script>> gui_Tactics_Shirts;
/// The dashed line of each slot's attacking run.
inline std::array<Ref<ShapeDashed_Script>, 11> gui_Tactics_Lines;

/// Opens the board.
void screen_Tactics();

}
