/*
 * Builds the controls that frame the game: the floating top buttons, the cash pill, the bottom
 * dock and the hub's practice and sharing buttons. Taps go straight to the GUI_OnClick handlers.
 * The dock also carries a component that watches the match state and rewrites the landscape places
 * of the dock and its buttons as a match starts or ends. Both read the shared dockRow, so the dock
 * can return to the place it was built with.
 */
#include "engine/ui/graphics/sprites.h"
#include "menus/actions/management.h"
#include "menus/actions/match_flow.h"
#include "menus/actions/navigation.h"
#include "menus/actions/outside_world.h"
#include "menus/widgets/effects.h"
#include "scene/interface/kit_lists.h"
#include "scene/interface/screens.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

namespace scene {

using namespace kit;
using namespace GUI_OnClick;

namespace {

constexpr float topButtonWidth = 88;
// The other dock buttons share what this and a grid step leave over, so widening it narrows them.
constexpr float matchButtonWidth = 216;

const Place dockRow = Place().bottom(96, theme::grid);
const Place topRow = Place().inset(theme::margin, 0).top(80, theme::grid);

// The top bar has no ground: its buttons float, so that the pitch runs to the screen's edge.
void floatingButton(Parent parent, std::string name, const Place& place, Face face, Action action)
{
    face.color = theme::deepSlate;
    barButton(parent, std::move(name), place, face, std::move(action)).image->shadow = 8;
}

void topBar(Object& canvas)
{
    ui::Image& bar = group(canvas, "Bar_Top", topRow);
    floatingButton(bar, "Button_Top_Side", Place().left(topButtonWidth), {"S_Menu", "menu"}, OnClick_SideMenu);
    floatingButton(bar, "Button_Top_Settings", Place().right(topButtonWidth), {"S_Settings", "settings"},
                   OnClick_SettingsMenu);

    // Help and quit belong to the canvas, not to the bar, so they can be shown apart from it. The
    // inset of one button and a grid step sets them just inside the outer two.
    const Place corners = topRow.inset(topButtonWidth + theme::grid, 0);
    floatingButton(canvas, "Button_Help", corners.left(topButtonWidth), {"S_Help", "help_outline"}, OnClick_Help);
    floatingButton(canvas, "Button_Quit", corners.right(topButtonWidth), {"S_Quit", "power_settings_new"},
                   OnClick_Quit);
}

// In a match the scoreboard takes its place.
void cashBar(Object& canvas)
{
    ui::Image& pill = patch(canvas, "Bar_Cash", topRow.centre(232, 64), theme::deepSlate, fullyRound);
    pill.shadow = 8;
    ui::Image& coin = icon(pill, "Icon", Place().left(44, 12).height(44), "monetization_on", theme::yellow);
    coin.object().add<GUIImage_Cash>().score_icon = sprites::icon("stars");
    label(pill, "Lumatype_Text_Cash", Place().cutLeft(60).cutRight(24), theme::title);
}

/// On a turned screen a match is played where the bar stands, so there it shrinks into the corner, without the two
/// buttons that a match disables.
class MatchDock : public Component {
public:
    // Filled by bottomBar once the component is added; update follows these without a check, so
    // each must name a living box.
    std::vector<Ref<ui::Box>> kept, dropped;

    void update() override
    {
        using enum Football::Game_State;
        // This leans on the order of the states: all from MATCH_INIT to MATCH_OVER, both included,
        // count as a match.
        const bool isMatch = Soccer::State >= MATCH_INIT && Soccer::State <= MATCH_OVER;
        // The exchange stores the new value and gives back the old, so the places are written only
        // when a match begins or ends. Starting from false fits the places that bottomBar sets.
        if (std::exchange(wasMatch_, isMatch) == isMatch)
            return;

        // Outside a match this is empty, which takes the landscape override off the button again.
        const auto inMatch = [=](Place place) { return isMatch ? std::optional(place) : std::nullopt; };
        // The 720 repeats the width in bottomBar; if they differed, the dock would come out of its
        // first match with another size.
        object().get<ui::Box>()->landscape = isMatch ? dockRow.left(304, theme::margin) : dockRow.width(720);
        for (int i = 0; i < std::ssize(kept); ++i)
            kept[i]->landscape = inMatch(Place().inset(theme::grid).cell(i, kept.size()));
        // They are moved out of sight, not switched off, so their active state is left alone.
        for (const Ref<ui::Box>& box : dropped)
            box->landscape = inMatch(offScreen);
    }

private:
    bool wasMatch_ = false;
};

void bottomBar(Object& canvas)
{
    ui::Image& dock =
        panel(canvas, "Bar_Bottom", {dockRow.inset(theme::margin, 0), dockRow.width(720)}, theme::deepSlate);
    dock.cornerRadius = 20;

    const bool hasTransfers = !Game_GlobalVar::gameZenithMode;
    const Place inner = Place().inset(theme::grid);
    const auto slot = [&](int index) {
        // The row is divided by four, or by three without transfers, so that no gap is left at its
        // end.
        return inner.cutRight(matchButtonWidth + theme::grid).cell(index, hasTransfers ? 4 : 3, 1, 4);
    };
    barButton(dock, "Button_Bottom_Squad", slot(0), {"S_Squad", "groups"}, OnClick_Squad);
    barButton(dock, "Button_Bottom_Tactics", slot(1), {"S_Tactics", "assignment"}, OnClick_Tactics);
    barButton(dock, "Button_Bottom_Club", slot(2), {"S_Club", "account_balance"}, OnClick_Club);
    // Without transfers the button is still made, because it is looked up by name below. A row of
    // three has no slot 3, so it shares slot 2 with the club button and is marked hidden.
    barButton(dock, "Button_Bottom_Transfers", slot(hasTransfers ? 3 : 2), {"S_Transfers", "swap_horiz"},
              OnClick_Transfers)
        .TournamentHidden = !hasTransfers;
    button(dock, "Button_Bottom_Match", inner.right(matchButtonWidth), {"S_Match", "sports_soccer", theme::olive},
           OnClick_Match)
        .textMesh->style.size = theme::title.size;

    // These names must match the ones given to the buttons above.
    const auto box = [&](std::string_view name) { return stage::findIn<ui::Box>(dock.object(), name); };
    MatchDock& corner = dock.object().add<MatchDock>();
    corner.kept = {box("Button_Bottom_Squad"), box("Button_Bottom_Tactics"), box("Button_Bottom_Club")};
    corner.dropped = {box("Button_Bottom_Transfers"), box("Button_Bottom_Match")};
}

}

// Notices look up Bar_Top on the canvas as they are built, so the bars should be there before
// authorNotices runs.
void authorBars(Object& canvas)
{
    topBar(canvas);
    cashBar(canvas);
    bottomBar(canvas);
}

void authorHubButtons(Object& canvas)
{
    const Place left = Place().left(224, theme::margin);
    // Upright the button stands 120 above the foot, over the full-width dock; turned, where the
    // dock is only 720 wide, it drops to 20.
    button(canvas, "Button_Practice_Choose",
           {left.bottom(theme::touchTarget, 120), left.bottom(theme::touchTarget, 20)},
           {"S_Practice", "fitness_center", theme::offWhite}, OnClick_Practice_Choose);

    const auto sharing = [](int index) {
        return Place().right(72, theme::margin).cutTop(240).line(index, 72, theme::grid);
    };
    iconButton(canvas, "Button_Share", sharing(0), {.icon = "share"}, OnClick_Share);
    iconButton(canvas, "Button_Twitter", sharing(1), {.icon = "chat"}, OnClick_Twitter);
    iconButton(canvas, "Button_Facebook", sharing(2), {.icon = "thumb_up"}, OnClick_Facebook);
}

}
