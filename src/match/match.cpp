/*
 * Keeps the record of a match from kick-off to reset: score, possession, dead ball, ends and
 * difficulty. Goals are stored as the user's and the other side's, and are put into home and away
 * order only for the scoreboard. Init therefore needs `homeTeam` and `awayTeam` to be set already.
 * Both sides must exist before a match is made or prepared, since their pointers are copied and
 * then used untested.
 */
#include "match/match.h"

#include "career/calendar/fixtures.h"
#include "engine/core/clocks.h"
#include "match/ball/ball.h"
#include "match/scoreboard.h"
#include "shell/debug_log.h"
#include "shell/flags/flags.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

using Soccer::teamOpponent;
using Soccer::teamPlayer;

namespace {

/// Seconds after which a dead ball that nobody has picked up is an error.
constexpr float restartPatience = 5;

void clearOffsideLines()
{
    teamPlayer->clearOffsideLine();
    teamOpponent->clearOffsideLine();
}

}

Match::Match() : homeTeam(teamPlayer), awayTeam(teamOpponent), kickingOff(teamPlayer) {}

void Match::Init()
{
    type = Football::Match_Type::DEFAULT;
    clearPrevPossession();
    score_teamPlayer = score_teamOpponent = 0;

    const Fixture& fixture = Soccer::nextFixture;
    // Compares `homeTeam` with the user's side, so the teams must be final by now. If the first
    // leg's goals stand at 2 for home and 1 for away and the user is away, he gets 1 and the other
    // side 2.
    const bool isAtHome = isUserAtHome();
    score_teamPlayer_agg = isAtHome ? fixture.aggregate_Home : fixture.aggregate_Away;
    score_teamOpponent_agg = isAtHome ? fixture.aggregate_Away : fixture.aggregate_Home;

    match_time = match_time_prev = 0;
    match_timer = match_time_delta = match_timer_secs = 0;

    scoreboard::showNames(Game_GlobalFunc::getClubOrCountry(*homeTeam), Game_GlobalFunc::getClubOrCountry(*awayTeam));
    scoreboard::showMinute(0);
    scoreboard::showUrgency(0);
    // Must follow the goals and aggregates above, because it reads all four.
    updateScoreboard();
    clearOffsideLines();
}

void Match::PracticeInit()
{
    Init();
    // Set after Init, which would put the type back to DEFAULT.
    type = Soccer::saveData.practiceType;
}

void Match::resetMatch()
{
    // There may be no ball yet, or no longer.
    if (Soccer::ball)
        Soccer::ball->resetBall("Match.resetMatch", 0, 0, false);

    // What stays is who played and what the reports still ask about.
    Match cleared;
    // Everything not copied here falls back to its default, first-leg goals included, so a new
    // field is cleared unless it gets a line of its own. The teams need theirs because the
    // constructor would put the user at home.
    cleared.type = type;
    cleared.homeTeam = homeTeam;
    cleared.awayTeam = awayTeam;
    cleared.kickingOff = kickingOff;
    cleared.kickedOffLast = kickedOffLast;
    cleared.manOfMatch = manOfMatch;
    cleared.playerTeamIsBehind = playerTeamIsBehind;
    cleared.playerTeamComeback = playerTeamComeback;
    cleared.simulated = simulated;
    *this = std::move(cleared);
    updateScoreboard();
}

void Match::InProgressTimers()
{
    // Held at 0 while the ball is in play, so the warning below can come only at a dead ball.
    restartTime = ballInPlay ? 0 : restartTime + clocks::frameTime();
    if (!playerInPossession && restartTime >= restartPatience)
        Debug_Log::OutPause("Match.InProgressTimers: WARNING! no player is taking the restart!", 5);
}

void Match::HalfTimeChange()
{
    // Goes by who began the first half, not by who kicked off most recently, as goals bring
    // kick-offs of their own.
    kickingOff = kickedOffLast == teamPlayer ? teamOpponent : teamPlayer;
    std::swap(teamPlayer->match_Var.pitchHalf, teamOpponent->match_Var.pitchHalf);
    // Lines drawn for the old ends mean nothing once the halves are swapped.
    clearOffsideLines();
    Soccer::post(Football::Game_State::KICK_OFF);
    Soccer::ball->resetBallPosAndRot(0, 0);
    Debug_Log::Out(3, Debug_Log::YELLOW, "Match.HalfTimeChange: switching sides...");
}

void Match::releaseBall()
{
    // `teamInPossession` is left alone, so the side that last held the ball is still known while
    // it is loose.
    playerInPossession = nullptr;
    playerControlTimer = playerControlTimer_Client = 0;
    teamPlayer->match_Var.timeNoPossession = teamOpponent->match_Var.timeNoPossession = 0;
}

void Match::endDeadBall()
{
    // `restartTime` is not touched here; InProgressTimers zeroes it once it sees the ball in play.
    ballInPlay = true;
    deadBall = Football::DeadBall::NONE;
    restartTeam = nullptr;
    restartPlayer = nullptr;
}

bool Match::isUserAtHome() const
{
    return homeTeam == teamPlayer;
}

void Match::updateScoreboard() const
{
    // Each tally pairs this match's goals with the total over both legs: 1 now and 2 from the
    // first leg give 1 and 3.
    const scoreboard::Tally own{score_teamPlayer, score_teamPlayer + score_teamPlayer_agg};
    const scoreboard::Tally other{score_teamOpponent, score_teamOpponent + score_teamOpponent_agg};
    if (isUserAtHome())
        scoreboard::showScore(own, other);
    else
        scoreboard::showScore(other, own);
}

int Match::GetGoalDifference(const Team& team) const
{
    // Worked out for the user's side and negated for the other. At 1 to 3 the user's side gets -2
    // and its opponent 2.
    const int lead = score_teamPlayer - score_teamOpponent;
    return isUsers(team) ? lead : -lead;
}

int Match::aggregateLead() const
{
    // A 1-0 win after losing the first leg 1-3 gives 2 - 3, which is -1.
    return (score_teamPlayer + score_teamPlayer_agg) - (score_teamOpponent + score_teamOpponent_agg);
}

int Match::Difficulty()
{
    if (!Game_GlobalVar::gameZenithMode)
        return Soccer::saveData.league;

    // Relies on the order of the enum: every state declared before CUP_GROUP counts as qualifying.
    const bool isQualifying = Soccer::saveData.TournamentState < Football::TournamentState::CUP_GROUP;
    return isQualifying ? Game_Settings::TournamentDifficulty_Qualifying : Game_Settings::TournamentDifficulty;
}

bool Soccer::isPlaying()
{
    return isInMatch() || State == Football::Game_State::PRACTICE;
}
