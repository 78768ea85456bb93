/*
 * Takes the player from practice to a match, to the end of a stage or season, or to another kind
 * of practice. The presses on Match, Proceed and the kinds of practice go through
 * `actOverRestart`, which may carry them out some frames later, so their actions look at the state
 * when they run and not when the button was tapped. Match asks the calendar first and the squad
 * second: only with a match to come and a squad fit for it does the pre-match screen open. Changes
 * of state are posted for the game to take up.
 */
#include "menus/actions/match_flow.h"

#include "career/calendar/fixtures.h"
#include "career/calendar/season.h"
#include "engine/ui/graphics/image.h"
#include "menus/actions/click.h"
#include "menus/tutorial/button_lessons.h"
#include "network/session.h"
#include "screens/career/stage_screens.h"
#include "screens/hub/practice.h"
#include "screens/hub/pre_match.h"
#include "screens/notices.h"
#include "screens/squad/squad_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "squad/line_up.h"
#include "squad/member.h"
#include "squad/team.h"

namespace GUI_OnClick {
namespace {

using namespace GUI_Manager;
using Football::Game_State;
using Football::Match_Type;

constexpr float stopgapQuality = 2;

void endTournamentStage()
{
    using enum Football::TournamentState;
    const auto stage = Soccer::saveData.TournamentState;
    // The three qualifying stages end in one way; every other stage counts as part of the finals.
    const bool isQualifying = stage == QUALIFY_GROUP || stage == QUALIFY_FINALS || stage == QUALIFY_PLAYOFFS;
    Soccer::post(isQualifying ? Game_State::END_QUALIFYING_INIT_ZN : Game_State::END_FINALS_INIT_ZN);
    clearScreens(true);
}

void fillSquadWithYouths(Team& team)
{
    // Each youth's place in the eleven is saved as he joins: the squad that has him goes to disk with it.
    const save::Batch batch;
    // The count is taken anew for each youth, so the loop ends only because `line_up::join` adds
    // him to this team as a valid player.
    while (team.NumberValidPlayers() < Team::firstEleven) {
        const MemberPtr youth = Team::CreatePlayer(stopgapQuality, true);
        youth->initQuality_Start();
        // Set before he gets a number and joins: both calls are given the youth alone and not the
        // team.
        youth->team = team.team;
        youth->squadNum = youth->lowestSquadNumAvailable();
        youth->subs = team.NumberSubs() < Team::benchSize;
        line_up::join(youth);
    }
    team.Save();
}

void sendToSquad(std::string_view warningKey)
{
    screen_Squad();
    message_Warning(warningKey);
}

void offerMatch(Team& team)
{
    // Filling up does not lead on to the match. The player is shown the squad with its new youths
    // and has to press Match again, which then finds enough players and goes on to the next check.
    if (team.NumberValidPlayers() < Team::firstEleven) {
        fillSquadWithYouths(team);
        sendToSquad("S_Message_NoPlayers");
    } else if (team.CheckForDummyPlayers()) {
        sendToSquad("S_Message_InvalidPlayer");
    } else {
        toggleScreen(isShown(gui_Screen_Match), screen_Match);
    }
}

void choosePractice(Match_Type type)
{
    // The click answers the finger at once, even when the action has to wait. The kind is captured
    // by value, as the action may run after this function has returned.
    Clicked();
    actOverRestart([type] {
        // The panel outlives the hub for as long as it takes to slide away.
        if (Soccer::State != Game_State::PRACTICE)
            return;

        Soccer::saveData.practiceType = type;
        Apply_Practice();
    });
}

void actOnMatch()
{
    // Acts with the rest of the tap, so that a tap that Back undoes leaves the match lesson to come.
    Tutorial_Manager::onMatchPressed();
    const bool hasCalendar = !Soccer::fixtures.fixtureList.empty();
    // An empty calendar says nothing about the end of the season, so the flag then keeps its
    // value.
    if (hasCalendar)
        Soccer::endSeason = Fixtures::NoUpcomingMatches();

    // The order of the tests matters. The end of a tournament stage comes before the look at the
    // state, so it also works outside practice. For everything after it, a press outside practice
    // just goes back to the pitch.
    if (Game_GlobalVar::gameZenithMode && hasCalendar && Soccer::endSeason && !MP_Manager::isHostingOrJoining())
        endTournamentStage();
    else if (Soccer::State != Game_State::PRACTICE)
        clearScreens(true);
    else if (Soccer::endSeason)
        toggleScreen(isShown(gui_Screen_Match_EndSeason), screen_Match_EndSeason);
    else
        offerMatch(*Soccer::teamPlayer);
}

void proceed()
{
    // A tap kept over practice's restart comes late: the pre-match screen may have been closed meanwhile.
    if (Soccer::State != Game_State::PRACTICE || !isShown(gui_Screen_Match))
        return;

    clearScreens(true);
    Soccer::post(Game_State::PRACTICE_OVER);
}

}

void OnClick_Match()
{
    Clicked();
    actOverRestart(actOnMatch);
}

void OnClick_MatchProceed()
{
    Clicked();
    actOverRestart(proceed);
}

void OnClick_MatchEndSeason()
{
    // A second tap while the button slides out would post the end of the season again.
    if (isLeaving(gui_Screen_Match_EndSeason_Button_Move))
        return;

    Clicked();
    Soccer::post(Game_State::END_SEASON_INIT);
    slideOut(gui_Screen_Match_EndSeason_Button_Move);
    message_PleaseWait("S_Message_EndSeason");
}

void OnClick_MatchStartSeason()
{
    if (isLeaving(gui_Screen_Match_StartSeason_Button_Move))
        return;

    Clicked();
    Soccer::post(Game_State::PRACTICE_INIT);
    slideOut(gui_Screen_Match_StartSeason_Button_Move);
}

void OnClick_Practice_Choose()
{
    Clicked();
    // Noted before the screens are cleared. Asked afterwards, the panel would seem closed, and the
    // press that should close it would open it again.
    const bool wasOpen = isShown(gui_Screen_Practice_Type);
    clearScreens(true);
    if (!wasOpen) {
        slideIn(gui_Screen_Practice_Type_Move);
        // The debug kinds have a panel of their own, which comes in only in debug mode.
        if (Game_GlobalVar::debug)
            slideIn(gui_Screen_Practice_Debug_Move);
    }
    highlightPracticeType();
}

void OnClick_Practice_Unopposed()
{
    choosePractice(Match_Type::PRACTICE_UNOPPOSED);
}

void OnClick_Practice_Opposed()
{
    choosePractice(Match_Type::PRACTICE_OPPOSED);
}

void OnClick_Practice_Penalties()
{
    choosePractice(Match_Type::PRACTICE_PENALTIES);
}

void OnClick_Practice_Tackling()
{
    choosePractice(Match_Type::PRACTICE_TACKLING);
}

void OnClick_Practice_DebugSaves()
{
    choosePractice(Match_Type::DEBUG_SAVES);
}

void OnClick_Practice_DebugOpposition()
{
    choosePractice(Match_Type::DEBUG_OPPOSITION);
}

}
