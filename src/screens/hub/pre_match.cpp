/*
 * Builds the pre-match screen for the current week. It searches the week's fixtures for the user's
 * team, stores the match as the next fixture and fills the home and away halves through one shared
 * routine. Without a match, a cover is shown over the halves instead. `Soccer::FixtureToday`
 * records which case applies.
 */
#include "screens/hub/pre_match.h"

#include "career/calendar/fixtures.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "presentation/shapes/shirt.h"
#include "screens/switching.h"
#include "screens/team_display.h"
#include "screens/visibility.h"
#include "shell/flags/flags.h"
#include "shell/game_state.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/tactic.h"
#include "squad/team.h"

namespace GUI_Manager {
namespace {

using Strings::getString;

/// One half of the screen.
struct Side {
    // References to the widgets of either half, so `fill` need not know whether it is writing home
    // or away.
    ui::Text& name;
    ui::Text& formation;
    GUIBar_Star_Script& stars;
    ui::Image& shirt;
    Shirt& pattern;
    ui::Image& flag;
};

std::string title()
{
    const int week = Soccer::saveData.weekNum;
    // In this mode the number is announced as a match, not as a week.
    if (Game_GlobalVar::gameZenithMode)
        return fmt::format("{}: {}", getString("S_Fixtures_Match"), week);
    return fmt::format("{} - {}: {}", getString("S_Match_NextMatch"), getString("S_Fixtures_Week"), week);
}

void fill(const Side& side, const std::string& teamID)
{
    const TeamPtr team = teamOrStandIn(teamID);
    const bool isUsers = teamID == Soccer::saveData.playerTeam;

    side.name.text = Game_GlobalFunc::getClubOrCountry(*team);
    // The name's parent holds the coloured panel; the user's own side stands out whether it plays
    // home or away.
    side.name.object().parent()->get<ui::Image>()->color =
        isUsers ? Game_GlobalVar::ColorHighlight : Game_GlobalVar::ColorPrimary;
    side.flag.sprite = Game_GlobalFunc::getFlag(teamID);
    side.shirt.color = team->color_A01;
    side.pattern.color = team->color_A02;
    side.pattern.shirt_type = team->shirt;
    // The user's formation is taken from the save, an opponent's from its team.
    side.formation.text = Tactic::of(isUsers ? Soccer::saveData.formation : team->formation).name;
    // The cast keeps the division from dropping the fraction: a quality of 50 out of a maximum of
    // 100 would give 0.5, not 0.
    side.stars.percent = static_cast<float>(team->quality) / Football::maxAttributeWhole;
}

void showFixture(const Fixture& fixture)
{
    // The result is not used. The call comes first because `fill` reads the team's `quality` for
    // the stars.
    Soccer::teamPlayer->getQuality(false);
    gui_Screen_Match_VS->text = getString("S_Fixtures_Versus");
    fill({*gui_Screen_Match_Home, *gui_Screen_Match_Home_Formation, *gui_BarStar_Home, *gui_Screen_Match_HomeShirt,
          *gui_Screen_Match_HomeShirt_Pattern, *gui_Screen_Match_HomeFlag},
         fixture.teamHome);
    fill({*gui_Screen_Match_Away, *gui_Screen_Match_Away_Formation, *gui_BarStar_Away, *gui_Screen_Match_AwayShirt,
          *gui_Screen_Match_AwayShirt_Pattern, *gui_Screen_Match_AwayFlag},
         fixture.teamAway);
}

}

void screen_Match()
{
    Game_GlobalFunc::GameState(g_GameState::MATCH);
    clearScreens(false);
    useMenuCamera();
    show(gui_Screen_Match);
    gui_Screen_Match_Week->text = title();

    // Reset before the search, so a week without a match leaves it false. `nextFixture` then keeps
    // its older value and must not be taken for today's.
    Soccer::FixtureToday = false;
    for (const Fixture& fixture : Fixtures::weeklyFixtureList(Soccer::saveData.weekNum)) {
        // A bye has no opponent to show, so it counts as no fixture.
        if (!fixture.isBye() && fixture.involves(Soccer::teamPlayer->team)) {
            Soccer::nextFixture = fixture;
            Soccer::FixtureToday = true;
            showFixture(fixture);
            break;
        }
    }
    setActive(gui_Screen_Match_NoFixture, !Soccer::FixtureToday);
}

}
