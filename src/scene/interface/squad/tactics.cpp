#include "menus/actions/management.h"
#include "scene/interface/screens.h"
#include "scene/interface/squad/squad_screens.h"
#include "screens/squad/tactics_screen.h"
#include "squad/tactic.h"

namespace scene {
namespace {

using namespace kit;
using namespace GUI_OnClick;

/// The formation's ten outfield places as dots, attacking upwards.
void diagram(Parent button, const Tactic& tactic)
{
    ui::Image& pitch =
        patch(button, "Diagram", Place().inset(6).cutBottom(30), theme::olive.shaded(0.72f), theme::grid);
    for (int slot = 1; slot < Tactic::slots; ++slot) {
        const auto [length, across] = tactic.place(slot);
        const int line = static_cast<int>(Football::Pitch_Length::F) - static_cast<int>(length);
        patch(pitch, "Dot", Place().inset(5).cell(5 * line + static_cast<int>(across), 5, 5).centre(11, 11),
              theme::offWhite, fullyRound);
    }
}

void formationBar(Parent canvas)
{
    const Place room = betweenBars.inset(theme::margin, theme::grid);
    ui::Image& bar =
        slidingPanel(canvas, "Bar_Formation", {room.bottom(664), room}, g_ScreenSide::BOTTOM, theme::deepSlate);
    veilBehind(bar);
    const Place head = Place().inset(theme::margin, theme::grid).top(64);
    keyedLabel(bar, "Title", head.cutRight(80), theme::title.left(), "S_Tactics_Formation");

    const Place grid = Place().inset(12).cutTop(68);
    for (int i = 0; const std::string_view identifier : GUI_Manager::formationIdentifiers) {
        const Tactic tactic = Tactic::builtIn(static_cast<Football::Formation>(i));
        GUIButton_Script& pick =
            button(bar, fmt::format("Button_Tactics_Formation_Pick_{}", identifier),
                   {grid.cell(i, 6, 4, theme::grid), grid.cell(i, 8, 3, theme::grid)},
                   {.color = theme::offWhite, .identifier = identifier}, OnClick_Tactics_Formation_Pick);
        pick.textMesh->text = tactic.name;
        pick.textMesh->style.size = 27;
        pick.textMesh->box().setPlace(Place().inset(4, 2).bottom(32));
        diagram(pick, tactic);
        ++i;
    }
    iconButton(bar, "Button_Tactics_Formation_Back", head.right(64), {.icon = "close", .color = theme::slate},
               OnClick_Tactics_Formation_Back);
}

}

void authorTactics(Parent canvas)
{
    // Turned, the board takes all the room, and the rest moves into the gaps of the two bars.
    const Place room = Place().inset(theme::margin, theme::grid);
    const Place topRow = Place().top(80, -88);
    ui::Image& board = group(canvas, "Screen_Tactics", betweenBars);
    title(board, {titleStrip, topRow.left(288, 216).height(theme::titleHeight)}, "S_Tactics_Title", "assignment");

    ui::Image& hint = patch(board, "Hint", {room.top(64, 72), topRow.right(308, 208)}, theme::deepSlate);
    icon(hint, "Icon", Place().left(36, 14), "touch_app", theme::sky);
    keyedLabel(hint, "Text", Place().inset(8, 2).cutLeft(50), theme::caption.wrapped().left(), "S_Tactics_Hint");

    const Place corner = betweenBars.inset(theme::margin).bottom(80);
    button(canvas, "Button_Tactics_Formation",
           {corner.left(280), Place().right(232, theme::margin).bottom(80, theme::margin)},
           {.key = "S_Tactics_Formation", .icon = "apps", .color = theme::olive}, OnClick_Tactics_Formation);
    formationBar(canvas);
}

}
