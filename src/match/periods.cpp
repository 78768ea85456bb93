// The match clock, and what happens when a period runs out.

#include "career/calendar/fixtures.h"
#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/line_up.h"
#include "match/match.h"
#include "match/scoreboard.h"
#include "screens/hud/banners.h"
#include "screens/hud/penalty_marks.h"
#include "screens/visibility.h"
#include "shell/audio_manager.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"
#include "squad/tactic.h"
#include "squad/team.h"

using Football::Game_State;
using Football::KickOff_State;
using Soccer::teamOpponent;
using Soccer::teamPlayer;

namespace {

void blowLongWhistle()
{
    AudioManager::playSound(AudioManager::soundFX_GUI_whistle_long);
}

/// The winners celebrate and the losers hang their heads; with no lead both sides just stand.
void poseSides(int usersLead)
{
    if (usersLead == 0) {
        Soccer::ForcePlayerIdle(*teamPlayer);
        Soccer::ForcePlayerIdle(*teamOpponent);
    } else {
        Soccer::ForcePlayerCelebrate(usersLead > 0 ? *teamPlayer : *teamOpponent);
        Soccer::ForcePlayerSad(usersLead > 0 ? *teamOpponent : *teamPlayer);
    }
}

/// Holds the game for as long as the banner shows.
void callBreak(std::string_view bannerKey)
{
    GUI_Manager::message_Match_HalfTime(bannerKey);
    Game_GlobalVar::gamePaused_Override = true;
    blowLongWhistle();
    poseSides(0);
}

void callFullTime(int usersLead)
{
    Soccer::post(Game_State::MATCH_OVER_INIT);
    blowLongWhistle();
    poseSides(usersLead);
}

// Advances the match clock by one frame and passes the result on to the display, the tactics and
// the possession times.
void runClock(Match& match)
{
    if (match.ballInPlay && !Game_GlobalVar::gamePaused && Soccer::ball->ballResetTimer == 0) {
        // Turns real seconds into match minutes. For instance, with a fullTime of 90, a
        // MatchLength of 3 and a setting of 1, 180 seconds of play cover 90 minutes, or half a
        // minute per second. A larger setting speeds the clock up.
        match.match_time_delta = clocks::frameTime() * Match::fullTime / (Game_Settings::MatchLength * 60) *
                                 Soccer::saveSettings.setting_MatchLength;
        match.match_timer += match.match_time_delta;
        match.match_timer_secs += clocks::frameTime();
        // Cut down to whole minutes, so a minute shows only once it is complete, and held at the
        // last minute of the match however far the timer has run.
        match.match_time = maths::clamp(maths::truncateToInt(match.match_timer), 0,
                                        match.match_in_Extra_time ? Match::extraFullTime : Match::fullTime);
        Tactic::tactic_TimeUsed(match.match_time_delta);
    }
    if (match.match_time != match.match_time_prev) {
        match.match_time_prev = match.match_time;
        scoreboard::showMinute(match.match_time);
    }
    if (!match.playerInPossession) {
        teamPlayer->match_Var.timeNoPossession += match.match_time_delta;
        teamOpponent->match_Var.timeNoPossession += match.match_time_delta;
    }
    // Done on the first update only: it keeps the side that kicked off the match before kickingOff
    // can change.
    if (!match.match_firstHalf) {
        match.match_firstHalf = true;
        match.kickedOffLast = match.kickingOff;
    }
}

int lastMinuteOfPeriod(const Match& match)
{
    if (match.match_in_Extra_time)
        return match.match_secondHalf ? Match::extraFullTime : Match::extraHalfTime;
    return match.match_secondHalf ? Match::fullTime : Match::halfTime;
}

void endFirstHalf(Match& match)
{
    match.match_secondHalf = true;
    Soccer::KickOff = KickOff_State::SECOND_HALF;
    callBreak("S_HalfTime");
}

// Extra time needs both a fixture that allows it and a level aggregate; otherwise the match ends
// here. The poses then follow the goal difference, not the aggregate lead that endExtraTime uses.
void endNormalTime(Match& match)
{
    if (!Soccer::nextFixture.extraTime || match.aggregateLead() != 0)
        return callFullTime(match.GetGoalDifference(*teamPlayer));

    match.match_in_Extra_time = true;
    // Extra time has two halves of its own, so the flag starts over and lastMinuteOfPeriod next
    // returns extraHalfTime.
    match.match_secondHalf = false;
    Soccer::KickOff = KickOff_State::SECOND_HALF;
    callBreak("S_EndNormalTime");
}

void endExtraTime(Match& match)
{
    if (match.aggregateLead() != 0)
        return callFullTime(match.aggregateLead());

    callBreak("S_EndExtraTime");
    match.match_in_Penalties = true;
    // Makes the next runShootOut call begin with PenaltyShootout_Init. match_in_Extra_time stays
    // set until the shoot-out is won.
    match.match_in_Penalties_init = false;
}

void endPeriod(Match& match)
{
    // A long frame may carry the clock past the end, so the minute is set back to the exact last
    // one. This comes before the flags change, as they decide which minute that is.
    match.match_time = lastMinuteOfPeriod(match);
    if (!match.match_secondHalf)
        endFirstHalf(match);
    else if (!match.match_in_Extra_time)
        endNormalTime(match);
    else
        endExtraTime(match);
}

// Takes one step per update: first the set-up, then the kicks, and at last the full-time call. The
// win is tested first because PenaltyShootout sets it during an earlier call.
void runShootOut(Match& match)
{
    if (match.match_in_Penalties_Won) {
        match.match_in_Extra_time = match.match_in_Penalties = false;
        Soccer::KickOff = KickOff_State::NONE;
        GUI_Manager::hide(GUI_Manager::PenaltiesCounter);
        callFullTime(match.aggregateLead());
    } else if (match.match_in_Penalties_init) {
        match.updatePenalties();
        match.PenaltyShootout();
    } else {
        match.match_in_Penalties_init = true;
        match.PenaltyShootout_Init();
    }
}

}

void Match::InProgress()
{
    runClock(*this);
    // The shoot-out replaces the period test. The clock still stands at the last minute, so the
    // test would end extra time again on each update.
    if (match_in_Penalties)
        runShootOut(*this);
    else if (match_time >= lastMinuteOfPeriod(*this))
        endPeriod(*this);

    const bool isOver = Soccer::State >= Game_State::MATCH_OVER_INIT;
    scoreboard::showUrgency(isOver ? 0 : maths::inverseLerp(closingStages, 1, periodFraction()));
}

// In normal time the fraction is taken from the start of the match: with halves ending at 45 and
// 90, minute 60 gives 0.67 and the second half begins at 0.5. In extra time each half starts from
// 0: with ends at 105 and 120, minutes 97.5 and 112.5 both give 0.5.
float Match::periodFraction() const
{
    if (!match_in_Extra_time)
        return match_timer / (match_secondHalf ? fullTime : halfTime);
    return (match_timer - (match_secondHalf ? extraHalfTime : fullTime)) / (extraHalfTime - fullTime);
}
