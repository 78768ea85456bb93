// The shoot-out and the penalty practice. Every kick is taken at the goal at positive z.

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/ball/kick_order.h"
#include "match/ball/referee.h"
#include "match/line_up.h"
#include "match/match.h"
#include "screens/hud/penalty_marks.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "squad/member.h"
#include "squad/team.h"

#include <algorithm>

using Football::DeadBall;
using Soccer::teamOpponent;
using Soccer::teamPlayer;

namespace {

// PenaltyReset puts the taker on the spot and the keeper nine units beyond it, turned by 180 to
// face him.
constexpr int spotZ = 35;
constexpr int keeperZ = 44;
constexpr int regularKicks = 5;
constexpr float secondsBetweenKicks = 3;
/// A ball no faster than this has not been struck, or has stopped.
constexpr float restingSpeed = 1;

// The goalkeeper is the first in the line-up, so the list must not be empty or reordered.
const Ref<Player>& keeperOf(const Team& team)
{
    return team.match_Var.players.front();
}

// The better shooter goes first; between equals the lower nameSurnameID decides.
bool kicksBefore(const MemberPtr& a, const MemberPtr& b)
{
    return a->shooting != b->shooting ? a->shooting > b->shooting : a->nameSurnameID < b->nameSurnameID;
}

/// How a struck kick has come to nothing; empty while it may still go in.
std::string_view missReason(const Match& match)
{
    const Vec2 point = Soccer::ballPosRect;
    // A ball outside both goal areas is out unless it lies in a net. In that case no miss is
    // reported, as the kick may have scored.
    if (!Football::pitchGoalAreaUp.contains(point) && !Football::pitchGoalAreaDown.contains(point))
        return referee::isInEitherNet(Soccer::ball->getPos()) ? "" : "ball gone backwards / out of area";

    const Ref<Player>& holder = match.playerInPossession;
    if (!holder)
        return Soccer::ball->speed() <= restingSpeed ? "ball has stopped moving after being kicked" : "";
    // watchForStrike marks a kick only while nobody has the ball, so a holder found afterwards has
    // touched it anew.
    return holder == keeperOf(*teamPlayer) || holder == keeperOf(*teamOpponent) ? "goalie has ball" : "second touch";
}

/// How the shoot-out has been won; empty while it is open.
std::string_view verdict(const Match& match)
{
    const int others = match.penalties_taken_Opponent;
    const int own = match.penalties_taken_Player;
    // Positive when the user's side leads. endExtraTime opens the shoot-out with the aggregate
    // level, so a lead found here comes from the kicks.
    const int lead = match.aggregateLead();
    const int margin = std::abs(lead);

    // Past five kicks each, a lead counts only when both sides have kicked equally often: 6 and 6
    // with a lead of 1 is won, while 6 and 5 stays open at the next test.
    if (others > regularKicks && own == others && margin > 0)
        return "Won in Sudden Death";
    if (others + own > 2 * regularKicks)
        return "";
    // The others have no regular kick left, so a lead of 1 wins even if the user's side has taken
    // only 4.
    if (others == regularKicks && lead > 0)
        return "Won opponent is too far behind";
    // The margin must exceed the kicks left to either side. After 3 each, 2 are left, so a margin
    // of 3 wins and 2 does not. After 5 each, 1 is enough.
    return margin > regularKicks - others && margin > regularKicks - own ? "Won" : "";
}

// Keeps taker and ball on the spot until the ball is in play and faster than restingSpeed.
// updatePenalties stops calling this once penalty_kicked is set, so a kick is counted once.
void watchForStrike(Match& match)
{
    if (Soccer::ballPosRect != Vec2(0, spotZ)) {
        Soccer::SetPlayerCoords(match.penalty_taker.get(), 0, spotZ, 0);
        Soccer::SetBallCoords(0, spotZ);
    }
    if (!match.ballInPlay || Soccer::ball->speed() <= restingSpeed)
        return;

    match.penalty_kicked = true;
    // Counted at the strike, before the outcome is known. PenaltyShootout waits for penalty_reset,
    // so verdict does not judge a kick still under way. Practice kicks are not counted.
    if (match.match_in_Penalties)
        ++(match.penalty_Team != 0 ? match.penalties_taken_Player : match.penalties_taken_Opponent);
}

// The other side kicks first in each pair, from its forwards back; after the eleventh, both sides start again.
void setUpNextKick(Match& match)
{
    if (match.type == Football::Match_Type::PRACTICE_PENALTIES)
        return match.PenaltyReset(teamPlayer->match_Var.players.back(), keeperOf(*teamOpponent), teamPlayer);

    const int othersTurn = match.penalties_taken_Opponent % Team::firstEleven;
    const int ownTurn = match.penalties_taken_Player % Team::firstEleven;
    // Equal turns start a new pair. At 3 and 3 the opponent's fourth kicker from the back is up;
    // at 4 and 3 it is penalty_takers[3]. At 11 and 10 the turns are 0 and 10, still unequal, so
    // the user's last kicker follows.
    if (othersTurn == ownTurn)
        match.PenaltyReset(teamOpponent->match_Var.players.rbegin()[othersTurn], keeperOf(*teamPlayer), teamOpponent);
    else
        match.PenaltyReset(match.penalty_takers.at(ownTurn), keeperOf(*teamOpponent), teamPlayer);
}

}

void Match::PenaltyShootout_Init()
{
    GUI_Manager::show(GUI_Manager::PenaltiesCounter);
    GUI_Manager::clear_PenaltyCounterAll();
    GUI_Manager::PenaltiesPlayer.clear();
    GUI_Manager::PenaltiesOpponent.clear();

    // Sorts a copy, because keeperOf and the other side's kicking order rely on the line-up's own
    // order.
    penalty_takers.assign(teamPlayer->match_Var.players.begin(), teamPlayer->match_Var.players.end());
    std::ranges::stable_sort(penalty_takers, [](const Ref<Player>& a, const Ref<Player>& b) {
        const MemberPtr& first = a->match_Var.member_MatchOnly;
        const MemberPtr& second = b->match_Var.member_MatchOnly;
        // Players without a member go last and, as the sort is stable, stay in line-up order among
        // themselves.
        return first && (!second || kicksBefore(first, second));
    });
    penalty_reset = true;
}

void Match::PenaltyReset(Ref<Player> penaltyTaker, Ref<Player> penaltyGoalkeeper, TeamPtr kickingTeam)
{
    penalty_taker = std::move(penaltyTaker);
    penalty_goalkeeper = std::move(penaltyGoalkeeper);
    Soccer::ShowOnPitchPlayers(true);
    Debug_Log::Out(3, "Match.PenaltyReset: Oppo taken = {}, Player taken = {}", penalties_taken_Opponent,
                   penalties_taken_Player);

    // While it still names the last kick's scorer, no keeper may save.
    Soccer::KickOff = Football::KickOff_State::NONE;
    Soccer::SetPlayerCoords(penalty_taker.get(), 0, spotZ, 0);
    Soccer::SetPlayerCoords(penalty_goalkeeper.get(), 0, keeperZ, 180);
    Soccer::ball->resetBall("Match.PenaltyReset", 0, spotZ, false);

    ballInPlay = false;
    deadBall = DeadBall::PENALTY;
    restartTeam = std::move(kickingTeam);
    restartPlayer = penalty_taker;
    // Reads restartTeam, since kickingTeam has been moved from. 0 stands for the opponent and 1
    // for the user's side.
    penalty_Team = restartTeam == teamOpponent ? 0 : 1;
    if (penalty_Team == 0)
        Soccer::kick_Check_Timer = clocks::now() + secondsBetweenKicks;
    // Cleared together, these let updatePenalties judge the new kick and keep PenaltyShootout from
    // setting up another one over it.
    penalty_reset = penalty_kicked = false;
    penalty_WaitTimer = 0;
}

void Match::updatePenalties()
{
    if (!penalty_taker)
        return;

    if (!penalty_kicked && !playerInPossession)
        watchForStrike(*this);

    // Changing deadBall makes this run once per kick, until PenaltyReset sets it to PENALTY again.
    // The catch is then reported as a miss by missReason below.
    if (playerInPossession && playerInPossession == penalty_goalkeeper && deadBall != DeadBall::GOAL_KICK_HAND) {
        Soccer::ball->ball_roll = false;
        deadBall = DeadBall::GOAL_KICK_HAND;
        ballInPlay = false;
        restartPlayer = penalty_goalkeeper;
    }

    if (!penalty_kicked || penalty_reset || penalty_WaitTimer != 0)
        return;
    if (const std::string_view reason = missReason(*this); !reason.empty())
        endPenalty(false, reason);
}

// Closes the kick once its outcome is known. The flag and the timer stop updatePenalties from
// judging it again, and PenaltyShootout sets up the next kick when the three seconds are over.
void Match::endPenalty(bool scored, std::string_view reason)
{
    penalty_reset = true;
    penalty_WaitTimer = clocks::now() + secondsBetweenKicks;
    GUI_Manager::update_PenaltyCounter(penalty_Team != 0, scored, reason);
}

void Match::PenaltyShootout()
{
    if (!penalty_reset)
        return;

    const std::string_view win = match_in_Penalties && penalty_kicked ? verdict(*this) : "";
    if (!win.empty()) {
        Debug_Log::Out(3, "Match.PenaltyShootout: {}. GoalsDifference = {}, Oppo taken = {}, Player taken = {}", win,
                       std::abs(aggregateLead()), penalties_taken_Opponent, penalties_taken_Player);
        // A win does not wait for the timer. runShootOut acts on this flag at its next call, and
        // clearing penalty_reset keeps the verdict from being reached twice.
        match_in_Penalties_Won = true;
        penalty_reset = false;
    } else if (clocks::now() > penalty_WaitTimer) {
        setUpNextKick(*this);
    }
}
