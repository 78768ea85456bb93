/*
 * Handles the clicks with which the user picks a team, along two separate paths. One leads through
 * quick start, finals or qualifying, and continent to a national team; the other through country
 * and league to a club. Each handler stores its choice in shared interface state, then redraws the
 * screen or marks the button, and slides Continue in or out to match. The back handlers undo one
 * step at a time, clearing the choices that belong to it.
 */
#include "menus/actions/career_choice.h"
#include "screens/career/team_choice.h"

#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "engine/core/log.h"
#include "engine/core/objects/object.h"
#include "menus/actions/click.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "presentation/scenery/earth.h"
#include "presentation/scenery/scenery.h"
#include "screens/dialogs.h"
#include "screens/switching.h"
#include "shell/game_state.h"

#include <algorithm>

using namespace GUI_Manager;
using Football::Game_State;

namespace GUI_OnClick {
namespace {

struct NamedCountry {
    std::string_view name;
    s_Country country;
};

constexpr NamedCountry leagueCountries[] = {
    {"England", s_Country::ENGLAND}, {"Spain", s_Country::SPAIN},   {"Germany", s_Country::GERMANY},
    {"Italy", s_Country::ITALY},     {"France", s_Country::FRANCE}, {"USA", s_Country::USA},
    {"China", s_Country::CHINA},
};

constexpr NamedCountry continentButtons[] = {
    {"Button_Africa", s_Country::AFRICA},
    {"Button_America_North", s_Country::AMERICA_NORTH},
    {"Button_America_South", s_Country::AMERICA_SOUTH},
    {"Button_Asia", s_Country::ASIA},
    {"Button_Europe", s_Country::EUROPE},
    {"Button_Oceania", s_Country::OCEANIA},
};

// Names are compared exactly; one that is not in the table gives `otherwise`, so a click always
// yields some country.
s_Country countryNamed(std::span<const NamedCountry> countries, std::string_view name, s_Country otherwise)
{
    const auto found = std::ranges::find(countries, name, &NamedCountry::name);
    return found != countries.end() ? found->country : otherwise;
}

void offerContinue(bool isOffered)
{
    isOffered ? slideIn(Button_Continue_Move) : slideOut(Button_Continue_Move);
}

/// Makes `pressed` the choice, or drops it when it is the choice already.
template <class Choice>
void toggleChoice(Choice& chosen, Choice pressed, GUIButton_Script& button, const ButtonGroup& panel,
                  g_ButtonState highlight)
{
    Clicked();
    // The whole panel is cleared before the pressed button is lit; the other way round the
    // highlight would be lost.
    clearButtons(panel);
    chosen = chosen == pressed ? Choice{} : pressed;
    if (chosen != Choice{})
        button.state = highlight;
    offerContinue(chosen != Choice{});
}

// Sets the previous continent along with the current one, so that the next press of the same
// button is recognised as a second press. The choice is kept even when there is no globe to turn.
void focusGlobeOn(s_Country continent)
{
    ChosenContinent_ZN = ChosenContinent_ZN_prev = continent;
    if (Soccer::Earth)
        Soccer::Earth->Focus_On_Continent();
}

}

// Stores 0 for quick start and 1 for choosing a team; OnClick_ChooseTeamBack_ZN puts back -1 for
// neither.
void OnClick_ChooseTeam_QuickStart_ZN(GUIButton_Script& button)
{
    Clicked();
    if (button.object().name == "Button_QuickStart") {
        ChooseQuickStart = 0;
    } else if (button.object().name == "Button_ChooseTeam") {
        ChooseQuickStart = 1;
        screen_ChooseTeam_Zenith();
    }
}

void OnClick_ChooseTeam_Start_ZN(GUIButton_Script& button)
{
    Clicked();
    if (button.object().name == "Button_Finals") {
        ChosenStartFinals_ZN = startAtFinals;
        // The finals need no continent, so one picked earlier is dropped.
        focusGlobeOn(s_Country::NONE);
    } else if (button.object().name == "Button_Qualifying") {
        ChosenStartFinals_ZN = startInQualifying;
    }

    // A second press of the same button takes the choice back. Since the 0 is then stored as the
    // previous value too, a third press chooses again.
    if (ChosenStartFinals_ZN == ChosenStartFinals_ZN_prev)
        ChosenStartFinals_ZN = 0;
    ChosenStartFinals_ZN_prev = ChosenStartFinals_ZN;

    screen_ChooseTeam_Zenith();
    // Only the finals can continue from here. With qualifying, Continue comes once
    // OnClick_ChooseTeam_Continent has a continent.
    offerContinue(ChosenStartFinals_ZN == startAtFinals);
}

void OnClick_ChooseTeam_Continent(GUIButton_Script& button)
{
    Clicked();
    const s_Country pressed = countryNamed(continentButtons, button.object().name, s_Country::NONE);
    // Pressing the chosen continent again drops it, which also withdraws Continue below.
    focusGlobeOn(pressed == ChosenContinent_ZN_prev ? s_Country::NONE : pressed);
    logging::write(logging::Type::Log, fmt::format("GUI_OnClick.OnClick_ChooseTeam_Continent: continent selected = {}",
                                                   ChosenContinent_ZN));

    screen_ChooseTeam_Zenith();
    offerContinue(ChosenContinent_ZN != s_Country::NONE);
}

// Unlike the other choices this one does not toggle: pressing the same team again keeps it.
void OnClick_ChooseTeam_Team_ZN(GUIButton_Script& button)
{
    Clicked();
    ChosenTeam_ZN = button.identifier;
    logging::write(logging::Type::Log, "GUI_OnClick.OnClick_ChooseTeam_Team_ZN: button clicked = " + ChosenTeam_ZN);

    describeNationalTeam(Tournament::findTeam(ChosenTeam_ZN).get());
    offerContinue(!ChosenTeam_ZN.empty());
    clearButtons(gui_Screen_ChooseTeam_Team_ZN_Buttons);
    button.state = g_ButtonState::HIGHLIGHTED;
}

void OnClick_ChooseTeamBack_ZN()
{
    Clicked();
    // Happens in every state, so going back from the teams also means choosing the continent
    // again.
    focusGlobeOn(s_Country::NONE);
    // The two states are tested as alternatives, so one click goes back a single step.
    if (Soccer::State == Game_State::CHOOSE_CONTINENT_ZN) {
        ChooseQuickStart = -1;
        Soccer::post(Game_State::CHOOSE_QUICK_START_ZN);
        screen_ChooseTeam_Zenith();
    } else if (Soccer::State == Game_State::CHOOSE_TEAM_ZN) {
        ChosenTeam_ZN.clear();
        Soccer::post(Game_State::CHOOSE_CONTINENT_ZN);
        screen_ChooseTeam_Zenith();
    }
    offerContinue(false);
}

// An identifier missing from the table counts as England.
void OnClick_ChooseCountry(GUIButton_Script& button)
{
    toggleChoice(ChosenCountry, countryNamed(leagueCountries, button.identifier, s_Country::ENGLAND), button,
                 gui_Screen_ChooseTeam_Country_Buttons, g_ButtonState::HIGHLIGHTED_BORDER);
}

void OnClick_ChooseLeague(GUIButton_Script& button)
{
    const int tier = button.number();
    // Numbers from topTier up to bottomTier stand for themselves; anything else is taken as
    // bottomTier.
    toggleChoice(ChosenLeague, tier >= League::topTier && tier < League::bottomTier ? tier : League::bottomTier, button,
                 gui_Screen_ChooseTeam_League_Buttons, g_ButtonState::HIGHLIGHTED);
}

// Teams are chosen by the button's number, so numbering has to start above 0.
void OnClick_ChooseTeam(GUIButton_Script& button)
{
    toggleChoice(ChosenTeam, button.number(), button, gui_Screen_ChooseTeam_Team_Buttons, g_ButtonState::HIGHLIGHTED);
}

void OnClick_ChooseTeamBack()
{
    Clicked();
    if (Soccer::State == Game_State::CHOOSE_LEAGUE) {
        ChosenLeague = 0;
        ChosenCountry = s_Country::NONE;
        Soccer::post(Game_State::CHOOSE_COUNTRY);
    } else if (Soccer::State == Game_State::CHOOSE_TEAM) {
        // The league goes together with the team, because the user returns to the league screen
        // and has to pick one afresh. The country is kept.
        ChosenTeam = ChosenLeague = 0;
        Soccer::post(Game_State::CHOOSE_LEAGUE);
    }
    offerContinue(false);
    // Drawn after the choices are cleared and the new state is posted, so that the screen is built
    // from them.
    screen_ChooseTeam();
}

}
