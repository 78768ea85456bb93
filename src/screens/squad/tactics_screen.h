#pragma once

#include "screens/handles.h"

#include <array>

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
