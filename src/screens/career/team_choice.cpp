/*
 * Runs the two ways of choosing a side: by country, league and club for the league career, and by
 * start, continent and nation for the tournament. Each screen function clears its buttons and
 * hides its panels, then opens what belongs to `Soccer::State`, so it can be called again after
 * every step. The choices themselves are only read here, from the shared `Chosen...` variables.
 * The national-team buttons are a pool that has to be made once and is then laid out and filled
 * anew for each list.
 */
#include "screens/career/team_choice.h"

#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "engine/core/objects/object.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "presentation/screen_render_texture.h"
#include "screens/gui_manager.h"
#include "screens/switching.h"
#include "screens/team_display.h"
#include "screens/visibility.h"
#include "shell/flags/flags.h"
#include "shell/game_state.h"
#include "shell/texts/strings.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <algorithm>

using Football::Game_State;

namespace GUI_Manager {
namespace {

// Both the size of the pool and the limit of the largest grid, whose 5 columns of 11 rows make
// exactly 55. A change here needs a grid to match.
constexpr int nationButtons = 55;

/// In the order of their buttons.
constexpr s_Country continents[] = {s_Country::EUROPE, s_Country::AMERICA_NORTH, s_Country::AMERICA_SOUTH,
                                    s_Country::ASIA,   s_Country::AFRICA,        s_Country::OCEANIA};

/// How a list of nations is laid out, by its length.
struct Grid {
    // The longest list this grid takes, equal to `columns` times `rows`.
    std::size_t mostTeams;
    int columns;
    int rows;
    // Puts the team's abbreviation on the button instead of its full name, for the narrowest
    // columns.
    bool abbreviates = false;
    /// Where flag and name lie on a button, upright; with the screen turned they stand side by side.
    ui::Place flag = ui::Place().left(60, 12).height(45);
    ui::Place name = ui::Place().cutLeft(84).inset(6, 2);
    TextAlign align = TextAlign::Left;
    float textSize = 40;
};

// Picks the first grid that is large enough, so the entries must stay in ascending order of
// `mostTeams`. A list of 16 passes over the grid for 10 and gets two columns of ten; 33 nations
// already need the grid for 55. A list longer than that falls back to the last grid. The grids are
// static, so the returned reference stays valid.
const Grid& gridFor(std::size_t teams)
{
    using ui::Place;
    static const Grid grids[] = {
        {10, 1, 10},
        {20, 2, 10},
        {32, 4, 8, false, Place().top(45, 9).width(60), Place().bottom(34, 3).inset(6, 0), TextAlign::Centre, 32},
        {nationButtons, 5, 11, true, Place().left(48, 8).height(36), Place().cutLeft(56).inset(4, 2), TextAlign::Centre,
         32},
    };
    const auto fitting = std::ranges::find_if(grids, [teams](const Grid& grid) { return teams <= grid.mostTeams; });
    return fitting != std::end(grids) ? *fitting : *std::rbegin(grids);
}

void layOut(GUIButton_Script& button, int index, const Grid& grid)
{
    button.Layout(index, grid.columns, grid.rows, nationGridSide, nationGridSide, nationGridBottom, nationGridTop,
                  0.05f, 0.01f);
    button.icon_sprite->box().setPlace(grid.flag);
    button.textMesh->box().setPlace(grid.name);
    button.textMesh->style.align = grid.align;
    button.textMesh->style.size = grid.textSize;

    // On a turned screen a short list keeps to the right of the globe.
    ui::Box& box = button.image->box();
    // The turned place is built from the anchors the box holds at this moment, so this comes after
    // `Layout`. A single column is squeezed into the stretch from 0.59 to 1 of the width, while
    // several columns keep all of it. The negative inset makes the button wider instead of
    // narrower.
    box.landscape = ui::Place{box.anchorMin, box.anchorMax}
                        .across(grid.columns == 1 ? 0.59f : 0, 1)
                        .inset(-turnedNationOverhang, 0);
}

std::string formationName(const Team& team)
{
    // Looked up with `find`, so that a formation without a tactic gives an empty name and adds no
    // entry to the map.
    const auto tactic = Soccer::tactics.find(team.formation);
    return tactic != Soccer::tactics.end() ? tactic->second->name : "";
}

float starShare(const Team& team)
{
    // The cast makes this a floating-point division, so a quality of half the maximum gives 0.5
    // and not 0.
    return static_cast<float>(team.quality) / Football::maxAttributeWhole;
}

void wearKit(GUIButton_Script& button, const Team& team)
{
    button.image->color = button.color_init = team.color_A01;
    button.textMesh->color = team.color_A02;
}

/// A nation that is not known is shown by its id, and cannot be chosen.
void showNation(GUIButton_Script& button, const std::string& id, const Grid& grid)
{
    // An unknown id still gets a team to draw, which supplies the name and the kit colours. From
    // here on `team` is what is shown, and `known` decides whether it can be chosen.
    const TeamPtr known = Tournament::findTeam(id);
    const TeamPtr team = known ? known : standInFor(id);
    button.identifier = known ? id : "";
    // The caller has just set the button to HIDDEN, so this state has to be set after that.
    button.state = known ? g_ButtonState::UNHIDE : g_ButtonState::DISABLED;
    button.textMesh->text = grid.abbreviates ? team->t_abbrv : Game_GlobalFunc::getClubOrCountry(*team);
    button.icon_sprite->sprite = Game_GlobalFunc::getFlag(id);
    wearKit(button, *team);
}

// Places count from 0, and one past the end lights nothing. That covers a continent not yet
// chosen: the search then ends at place 6, which a group of six buttons does not have. Only the
// upper end is checked, so callers must not pass a negative place.
void highlight(const ButtonGroup& buttons, std::ptrdiff_t place)
{
    if (place < std::ssize(buttons))
        buttons[place]->state = g_ButtonState::HIGHLIGHTED;
}

void showStartChoice()
{
    const bool isQualifying = ChosenStartFinals_ZN >= startInQualifying;
    gui_Screen_ChooseTeamEarth_Title->text = Strings::getString(isQualifying ? "S_ChooseContinent" : "S_ChooseStart");
    show(gui_Screen_ChooseTeam_Start_ZN);
    if (ChosenStartFinals_ZN > 0)
        highlight(gui_Screen_ChooseTeam_Start_ZN_Buttons, ChosenStartFinals_ZN);

    // The continents appear beside the start panel, not instead of it, so the start can still be
    // changed after qualifying has been picked.
    if (isQualifying) {
        show(gui_Screen_ChooseTeam_Continent_ZN);
        highlight(gui_Screen_ChooseTeam_Continent_ZN_Buttons,
                  std::ranges::find(continents, ChosenContinent_ZN) - continents);
    }
}

void showNationChoice()
{
    gui_Screen_ChooseTeamEarth_Title->text = Strings::getString("S_ChooseTeam");
    show(gui_Screen_ChooseTeam_Team_ZN);
    // No team is tapped yet, so the stars and the formation give way to the hint. The title set
    // above stays, since a null team does not touch it.
    describeNationalTeam(nullptr);
    if (ChosenStartFinals_ZN == 0)
        return;

    Tournament& tournament = Soccer::tournament;
    // The finals have a list of their own and ignore the continent. If there is no list for the
    // key, Europe's nations are shown.
    const Tournament::TeamIds* teams =
        tournament.teamsOf(ChosenStartFinals_ZN == startAtFinals ? s_Country::FINALS : ChosenContinent_ZN);
    show_ChooseTeam_Team_ZN_Buttons(teams ? *teams : tournament.teams_Europe);
}

// Opens one panel of the league career's choice; the caller must have hidden all three. The first
// step, the countries, has no way back, and only the list of clubs has a scroll bar.
void showLeagueStep(const Ref<ui::Image>& panel, std::string_view titleKey)
{
    const bool scrolls = panel == gui_Screen_ChooseTeam_Team;
    gui_Screen_ChooseTeam_Title->text = Strings::getString(titleKey);
    show(panel);
    setActive(gui_Screen_ChooseTeam_Back, panel != gui_Screen_ChooseTeam_Country);
    setActive(gui_Screen_ChooseTeam_scrollBar, scrolls);
}

void nameLeagues()
{
    // Tiers are handed out in the order of the buttons, so the first button must be the one for
    // the top tier.
    int tier = League::topTier;
    for (const Ref<GUIButton_Script>& button : gui_Screen_ChooseTeam_League_Buttons) {
        button->textMesh->text = League::getLeagueName(ChosenCountry, tier++);
        button->state = g_ButtonState::DEFAULT;
    }
}

void listClubs()
{
    // Button i shows `teams[i]`, so the sort has to come before the buttons are filled. Without a
    // league the loop still runs and switches every button off.
    const std::shared_ptr<League> league = League::getLeague(ChosenCountry, ChosenLeague);
    if (league)
        league->sortLeagueAlphabetically();

    for (std::size_t i = 0; i < gui_Screen_ChooseTeam_Team_Buttons.size(); ++i) {
        GUIButton_Script& button = *gui_Screen_ChooseTeam_Team_Buttons[i];
        const bool hasClub = league && i < league->teams.size();
        // Set for each button on every call, so a button switched off for a short league comes
        // back for a longer one. With 18 clubs, those from index 18 on are off.
        button.object().setActive(hasClub);
        if (!hasClub)
            continue;

        const Team& club = *league->teams[i];
        button.textMesh->text = club.name;
        wearKit(button, club);
        // The stars and the formation are found by name within the button, so these names must
        // match those of the objects in the scene.
        stage::findIn<GUIBar_Star_Script>(button.object(), "GUIBar_Star_ChooseTeam_Quality")->percent = starShare(club);
        stage::findIn<ui::Text>(button.object(), "Text_ChooseTeam_Formation")->text = formationName(club);
    }
}

}

void screen_ChooseTeam()
{
    Game_GlobalFunc::GameState(g_GameState::LEVEL_SELECT);
    show(gui_Background, gui_Screen_ChooseTeam);
    clearButtons(gui_Screen_ChooseTeam_Country_Buttons);
    clearButtons(gui_Screen_ChooseTeam_League_Buttons);
    clearButtons(gui_Screen_ChooseTeam_Team_Buttons);
    hide(gui_Screen_ChooseTeam_Country, gui_Screen_ChooseTeam_League, gui_Screen_ChooseTeam_Team);
    // Each step opens at the same scroll position, wherever the step before was left.
    gui_Screen_ChooseTeam_scrollRect->setValue(1);

    if (Soccer::State == Game_State::CHOOSE_COUNTRY) {
        showLeagueStep(gui_Screen_ChooseTeam_Country, "S_ChooseCountry");
    } else if (Soccer::State == Game_State::CHOOSE_LEAGUE) {
        showLeagueStep(gui_Screen_ChooseTeam_League, "S_ChooseLeague");
        nameLeagues();
    } else if (Soccer::State == Game_State::CHOOSE_TEAM) {
        showLeagueStep(gui_Screen_ChooseTeam_Team, "S_ChooseTeam");
        listClubs();
    }
}

void screen_ChooseTeam_Zenith()
{
    Game_GlobalFunc::GameState(g_GameState::LEVEL_SELECT);
    show(gui_Background, gui_Screen_ChooseTeamEarth);
    Screen_RenderTexture::CheckRenderTexture();

    clearButtons(gui_Screen_ChooseTeam_QuickStart_ZN_Buttons);
    clearButtons(gui_Screen_ChooseTeam_Start_ZN_Buttons);
    clearButtons(gui_Screen_ChooseTeam_Continent_ZN_Buttons);
    clearButtons(gui_Screen_ChooseTeam_Team_ZN_Buttons);
    hide(gui_Screen_ChooseTeam_QuickStart_ZN, gui_Screen_ChooseTeam_Start_ZN, gui_Screen_ChooseTeam_Continent_ZN,
         gui_Screen_ChooseTeam_Team_ZN);

    // In any other state all four panels stay hidden and only the globe's screen is open.
    if (Soccer::State == Game_State::CHOOSE_QUICK_START_ZN) {
        gui_Screen_ChooseTeamEarth_Title->text = Strings::getString("S_ChooseQuickStart");
        show(gui_Screen_ChooseTeam_QuickStart_ZN);
    } else if (Soccer::State == Game_State::CHOOSE_CONTINENT_ZN) {
        showStartChoice();
    } else if (Soccer::State == Game_State::CHOOSE_TEAM_ZN) {
        showNationChoice();
    }
}

void init_ChooseTeam_Team_ZN_Buttons()
{
    ButtonGroup& buttons = gui_Screen_ChooseTeam_Team_ZN_Buttons;
    // Repeated calls end here. The first handle is checked as well as the count, so a group whose
    // first button is gone is emptied and made anew.
    if (!buttons.empty() && buttons.front())
        return;

    buttons.clear();
    for (int number = 1; number <= nationButtons; ++number) {
        Object& copy = stage::copy(*Prefab_Button_TeamZN, &gui_Screen_ChooseTeam_Team_ZN->object());
        copy.name = fmt::format("Button_TeamZN_{:02}", number);
        buttons.push_back(stage::componentOf<GUIButton_Script>(copy));
    }
}

void show_ChooseTeam_Team_ZN_Buttons(const std::vector<std::string>& teams)
{
    const Grid& grid = gridFor(teams.size());
    // Shared with code outside this function, so it must follow the grid each time the list
    // changes.
    hasSeveralNationColumns = grid.columns > 1;
    for (std::size_t i = 0; i < gui_Screen_ChooseTeam_Team_ZN_Buttons.size(); ++i) {
        GUIButton_Script& button = *gui_Screen_ChooseTeam_Team_ZN_Buttons[i];
        layOut(button, static_cast<int>(i), grid);

        // Every button is blanked before the used ones are filled. Otherwise, after a change from
        // 32 nations to 10, the other 22 would keep the ids of the earlier list.
        button.identifier.clear();
        button.state = g_ButtonState::HIDDEN;
        button.ShowButton(i < teams.size());
        if (i < teams.size())
            showNation(button, teams[i], grid);
    }
}

// The hint and the team's details are never shown together: one is active exactly when the other
// is not. With null the title is left alone, so the caller's heading stays.
void describeNationalTeam(const Team* team)
{
    setActive(gui_Screen_ChooseTeam_Team_ZN_BarStar, team != nullptr);
    setActive(gui_Screen_ChooseTeam_Team_ZN_Text, team != nullptr);
    setActive(gui_Screen_ChooseTeam_Team_ZN->object().child("Bar_Team_Info/Hint"), team == nullptr);
    if (!team)
        return;

    gui_Screen_ChooseTeamEarth_Title->text = Game_GlobalFunc::getClubOrCountry(*team);
    gui_Screen_ChooseTeam_Team_ZN_BarStar->percent = starShare(*team);
    gui_Screen_ChooseTeam_Team_ZN_Text->text = formationName(*team);
}

}
