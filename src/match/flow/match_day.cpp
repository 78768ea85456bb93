// A match day, from the teams coming out to the results being read.

#include "match/match_day.h"

#include "career/calendar/fixtures.h"
#include "career/calendar/week.h"
#include "career/economy.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/flow/fades.h"
#include "match/flow/sides.h"
#include "match/flow/steps.h"
#include "match/gestures/user_actions.h"
#include "match/match.h"
#include "menus/widgets/message_bottom.h"
#include "menus/widgets/move.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/replay/replay.h"
#include "screens/bars.h"
#include "screens/career/fixtures_screen.h"
#include "screens/dialogs.h"
#include "screens/gui_manager.h"
#include "screens/hud/banners.h"
#include "screens/notices.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "services/analytics_events.h"
#include "shell/audio_manager.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "squad/team.h"

using Football::Game_State;
using Football::KickOff_State;
using Game_GlobalVar::gameContinue;
using Game_GlobalVar::gamePaused;
using Game_GlobalVar::gamePaused_Override;

namespace Soccer {
namespace {

constexpr float replayMinutes = 2;
constexpr float replaySpeed = 0.5f;

/// False when the fixture's opponent cannot be found.
bool buildFixture()
{
    // The match is built once per fixture: while the flag is set, a further call reports success
    // and leaves the match in play alone.
    if (kickOffInit)
        return true;

    TeamPtr opponent = Team::findTeam(nextFixture.opponentOf(teamPlayer->team));
    if (!opponent)
        return false;

    BuildMatch(std::move(opponent), nextFixture.teamHome == teamPlayer->team);
    // Set only after the build, so an opponent that was not found leaves the flag false and a
    // later call searches again.
    kickOffInit = true;
    return true;
}

void endBreakOnceRead(Match& match)
{
    // Runs every frame of play. The break lasts until the half-time message has gone and no screen
    // that pauses the players is open.
    if (GUI_Manager::isShown(GUI_Manager::Message_HalfTime) || GUI_Manager::guiScreen_pausePlayers)
        return;

    if (KickOff == KickOff_State::SECOND_HALF) {
        match.HalfTimeChange();
        // The ends are changed first, so that the override is lifted on sides already turned
        // round.
        gamePaused_Override = false;
    } else if (match.match_in_Penalties && !match.match_in_Penalties_init) {
        // Penalties have been called but not yet set up, so the hold is lifted without a change of
        // ends.
        gamePaused_Override = false;
    }
}

// A goal in the very frame of the whistle overwrites the reason for the next kick-off.
void rememberChangeOfEnds(const Match& match)
{
    // Only a pause made by the override can be a break, and a reason that already says SECOND_HALF
    // needs no repair.
    if (!gamePaused_Override || KickOff == KickOff_State::SECOND_HALF)
        return;

    const int minute = match.match_time;
    // Which minutes count depends on the half. With the second half flagged, they are `halfTime`
    // and, with extra time, `extraHalfTime`; otherwise only `fullTime` counts, and only with extra
    // time. At `fullTime` without extra time no kick-off follows, so the reason is left alone.
    const bool isBreak = match.match_secondHalf
                             ? minute == Match::halfTime || (nextFixture.extraTime && minute == Match::extraHalfTime)
                             : nextFixture.extraTime && minute == Match::fullTime;
    if (!isBreak)
        return;

    Debug_Log::Out(4, Debug_Log::RED, "Soccer.OnInProgress: Warning!!! Time = {}, Soccer.KickOff = {}, should be = {}",
                   minute, KickOff, KickOff_State::SECOND_HALF);
    KickOff = KickOff_State::SECOND_HALF;
}

void tickTowardsWhistle(const Match& match)
{
    // Asked again every frame, so the ticking stops in the first frame that is paused or belongs
    // to a shoot-out, and comes back when play does.
    if (!gamePaused && !match.match_in_Penalties && match.periodFraction() >= Match::closingStages)
        AudioManager::playSoundLooping(AudioManager::soundFX_GUI_tickTock);
    else
        AudioManager::stopSoundLooping(AudioManager::soundFX_GUI_tickTock);
}

/// True once, when the continue button has been pressed and has slid away.
bool takeContinue()
{
    // The order matters: while the button is still shown the press stays in `gameContinue`, and it
    // is used up only after the slide.
    return !GUI_Manager::isShown(GUI_Manager::Button_Continue_Move) && std::exchange(gameContinue, false);
}

}

bool MatchInit()
{
    // Comes before the fixture is looked at, so a week without a match starts with cleared
    // accounts too.
    OpenMatchAccounts();
    // A free week builds nothing, and an opponent that cannot be found turns the day into a free
    // one.
    FixtureToday = FixtureToday && buildFixture();
    if (!FixtureToday) {
        matchCurrent->Init();
        return false;
    }

    Sprints_Player.clear();
    TakeUpFormations();
    PlaceSides();
    teamPlayer->assignMemberToPlayers(false);
    teamOpponent->assignMemberToPlayers(false);
    teamPlayer->initPlayersForMatch();

    // Tested before the count goes up, so the event is sent for the first match only.
    if (analytics.matches_started == 0)
        NexoAnalytics::OnFirstMatchStarted();
    ++analytics.matches_started;
    return true;
}

void WaitKickOff()
{
    // Called each frame until the scorer's banner has gone; only then does the replay start.
    if (GUI_Manager::isShown(GUI_Manager::Message_Scorer))
        return;

    KickOff = KickOff_State::NONE;
    MP_Manager::ReplayStart(replayMinutes, replaySpeed);
}

void PrepareForKickOff()
{
    ball->rigid_body->usesGravity = true;
    GUI_Manager::hide(GUI_Manager::Button_Continue_Screen);
    LineUpForKickOff("Soccer.PrepareForKickOff");
    GUI_Manager::message_Match_KickOff();
}

void OnInProgress()
{
    Match& match = *matchCurrent;
    // A pause stops gestures, sprints, the match and both sides. The three calls after this block
    // still run, since a break has to be ended while play is held.
    if (!gamePaused) {
        ActOnGesture();
        UpdateSprintTimers();
        match.InProgress();
        RunSides();
    }
    endBreakOnceRead(match);
    // Follows the break's check, so a reason repaired here is acted on in the next frame at the
    // earliest.
    rememberChangeOfEnds(match);
    tickTowardsWhistle(match);
}

void MatchOverInit()
{
    // `OnInProgress` no longer runs after this state, so nothing else here would silence the
    // ticking.
    AudioManager::stopSoundLooping(AudioManager::soundFX_GUI_tickTock);
    GUI_Manager::message_Match_Over();
    GUIMessage_Bottom_Script::clearAllMessages();
    fadeScreenOut();
}

void ShowRatings()
{
    if (!takeContinue()) {
        // Drawing the ratings again, or the back key, clears the screens and takes the button with them.
        if (!GUI_Manager::Button_Continue->object().isActive())
            GUI_Manager::Button_Continue_Move->Move(true);
        return;
    }

    post(Game_State::SHOW_RESULTS);
    GUI_Manager::screen_Results();
    GUI_Manager::Button_Continue_Move->Move(true, 0.5f, 0.5f);
    // Lets `ShowResults` fade once more for the coming advert.
    hideScreenOnAd = false;
}

void ShowResults()
{
    // Looks at the press without using it up, so it has to come before `takeContinue`. The
    // exchange makes the fade start once, though the press stays set for as long as the button
    // slides.
    if (gameContinue && !std::exchange(hideScreenOnAd, true))
        fadeOutForAdvert();
    if (!takeContinue())
        return;

    matchCurrent->resetMatch();
    GUI_OnSlider::SetCamera("Soccer.ShowResults: turn on stadium", true);
    GUI_Manager::barsSetActive(true);
    GUI_Manager::Message_Tip_Move->Move(false, 0, 0.5f);
    GUI_Manager::clearScreens(true);
    post(Game_State::SHOW_ADS);
    Game_GlobalFunc::Ad_ShowAd();
}

}
