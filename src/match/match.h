#pragma once

#include "engine/core/objects/ref.h"
#include "shell/football.h"
#include "squad/fwd.h"

#include <vector>

class Player;
struct Fixture;

/// The match or practice in play: score, clock, dead ball, possession and shoot-out.
/// Timers are times on the fixed-step clock; `match_time` and `match_timer` count game minutes.
class Match {
public:
    /// The minutes at which the periods end.
    static constexpr int halfTime = 45, fullTime = 90, extraHalfTime = 105, extraFullTime = 120;
    /// The share of a period after which the screen darkens and the clock is heard.
    static constexpr float closingStages = 0.9f;

    /// The user's side is at home and kicks off.
    Match();

    Football::Match_Type type = Football::Match_Type::DEFAULT;
    TeamPtr homeTeam;
    TeamPtr awayTeam;
    TeamPtr kickingOff;    ///< Takes the next kick-off.
    TeamPtr kickedOffLast; ///< Kicked off the first half.

    // The dead ball.
    bool ballInPlay = true;
    Football::DeadBall deadBall = Football::DeadBall::NONE;
    TeamPtr restartTeam;
    float restartTime = 0; ///< Seconds since the ball went dead.
    Ref<Player> restartPlayer;

    // The score, shoot-out goals included, and the goals of a first leg.
    int score_teamPlayer = 0;
    int score_teamOpponent = 0;
    int score_teamPlayer_agg = 0;
    int score_teamOpponent_agg = 0;

    // The clock.
    int match_time = 0;         ///< The minute shown.
    int match_time_prev = 0;    ///< The minute last written to the scoreboard.
    float match_timer = 0;      ///< The running clock, which is not held at the end of a period.
    float match_time_delta = 0; ///< The clock's step in the last frame in which it ran.
    float match_timer_secs = 0; ///< Real seconds of running clock.
    bool match_firstHalf = false;
    bool match_secondHalf = false; ///< Of normal or of extra time.
    bool match_in_Extra_time = false;

    // The shoot-out and the penalty practice.
    bool match_in_Penalties = false;
    bool match_in_Penalties_init = false;
    bool match_in_Penalties_Won = false;
    int penalties_taken_Player = 0;
    int penalties_taken_Opponent = 0;
    int penalties_scored_Player = 0; ///< Shoot-out goals, which the score holds too.
    int penalties_scored_Opponent = 0;
    std::vector<Ref<Player>> penalty_takers; ///< The user's eleven, the best shot first.
    Ref<Player> penalty_taker;
    Ref<Player> penalty_goalkeeper;
    bool penalty_kicked = false; ///< The current kick has been struck.
    bool penalty_reset = false;  ///< The current kick is over; the next is due after `penalty_WaitTimer`.
    int penalty_Team = 0;        ///< 1 while the user's side kicks, 0 while the other side does.
    float penalty_WaitTimer = 0;

    // Possession.
    Ref<Player> playerInPossession;
    TeamPtr teamInPossession;                       ///< The side that last held the ball.
    std::vector<Ref<Player>> playersPrevPossession; ///< Earlier carriers, the most recent first.
    TeamPtr teamLastTouched;                        ///< Set by a touch of the loose ball, cleared by every kick.
    float timeLastTackle = 0;
    Ref<Player> playerReceivingPass;

    // The footballer each side controls while it does not have the ball.
    Ref<Player> playerControl;
    float playerControlTimer = 0;
    Ref<Player> playerControl_Client;
    float playerControlTimer_Client = 0;

    // The computer's sprints and slides.
    int AI_Random_Roll = 0;
    float AI_sprint_checkTimer = 0;
    float AI_slideTackle_checkTimer = 0;

    // For the report.
    MemberPtr manOfMatch;
    bool playerTeamIsBehind = false; ///< The user's side has trailed.
    bool playerTeamComeback = false; ///< It has come from behind to lead.
    bool simulated = false;          ///< Ended early; the week's simulation plays the rest.

    /// Prepares the record and the scoreboard for kick-off.
    void Init();
    /// The same for the practice type that the career has saved.
    void PracticeInit();
    /// Clears the record once its results have been seen.
    void resetMatch();

    /// One frame of the clock, the periods and the shoot-out.
    void InProgress();
    /// One frame of the restart timer.
    void InProgressTimers();
    /// One frame of the computer's decisions to sprint and to slide.
    void InProgressAI();
    /// Changes ends and posts the next kick-off.
    void HalfTimeChange();

    /// Leaves the ball without a carrier, and frees both sides to choose whom they control.
    void releaseBall();
    /// Returns to open play.
    void endDeadBall();

    bool isUserAtHome() const;
    /// This match's goals in the scoreboard's order.
    int homeGoals() const { return isUserAtHome() ? score_teamPlayer : score_teamOpponent; }
    int awayGoals() const { return isUserAtHome() ? score_teamOpponent : score_teamPlayer; }
    void updateScoreboard() const;
    void clearPrevPossession() { playersPrevPossession.clear(); }
    /// That side's lead in this match alone.
    int GetGoalDifference(const Team& team) const;
    /// The user's side's lead over both legs.
    int aggregateLead() const;
    /// How far the current period has run, from 0 to 1 and a little beyond. The second half of normal time counts
    /// from the first whistle.
    float periodFraction() const;

    /// From 1, the hardest, upwards.
    static int Difficulty();
    /// The computer's chances per 1000 at the current difficulty.
    static float AI_Sprint();
    static float AI_SlideTackle();

    /// Shows the penalty counter and orders the user's takers.
    void PenaltyShootout_Init();
    /// Puts taker, goalkeeper and ball in place for one kick.
    void PenaltyReset(Ref<Player> penaltyTaker, Ref<Player> penaltyGoalkeeper, TeamPtr kickingTeam);
    /// Watches the current kick until it is over.
    void updatePenalties();
    /// Marks the current kick as scored or missed, and starts the wait for the next.
    void endPenalty(bool scored, std::string_view reason);
    /// Declares the shoot-out won, or sets the next kick up when it is due.
    void PenaltyShootout();

    /// Plays out the week's other fixtures, and the rest of a match that was ended early.
    void simulateResults();
    /// The result of a match that stands at that minute and score.
    static Fixture simulateMatchResult(Team& home, Team& away, int minute, int homeGoals, int awayGoals);

    /// Places, shows and colours the circles under the ball, its carrier and the user's tackler.
    static void updatePlayerMarkers();
};

namespace Soccer {

/// Empty until the first practice; replaced for every practice and match.
inline std::shared_ptr<Match> matchCurrent;
/// Why the next kick-off happens.
inline Football::KickOff_State KickOff = Football::KickOff_State::NONE;

/// In a practice or in a match's live state, paused or not.
bool isPlaying();

/// From a goal until its replay, or until the next penalty or practice is set up.
inline bool isAfterGoal()
{
    return KickOff == Football::KickOff_State::GOAL_PLAYER || KickOff == Football::KickOff_State::GOAL_OPPPONENT;
}

}
