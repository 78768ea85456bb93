/*
 * Decides from the ball's position what has happened in the match. judge sends a shoot-out to
 * judgePenalty; otherwise it tries both nets before the pitch bounds, so a goal is not taken for a
 * ball out of play. awardGoal finds the scoring side, keeps score and ratings, and has Ball::Goal
 * start the celebration. Scorer and assister come from the present carrier and the list of earlier
 * ones, so both must still be as they were when the ball went in.
 */
#include "match/ball/referee.h"

#include "ai/player.h"
#include "career/calendar/fixtures.h"
#include "engine/core/clocks.h"
#include "match/ball/ball.h"
#include "match/ball/restarts.h"
#include "match/line_up.h"
#include "match/match.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/camera/camera_shake.h"
#include "presentation/scenery/scenery.h"
#include "screens/hud/banners.h"
#include "shell/audio_manager.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "squad/team.h"

using Football::Game_State;
using Football::KickOff_State;
using Football::Match_Rating;
using Football::Pitch_Half;
using Soccer::teamOpponent;
using Soccer::teamPlayer;

namespace {

constexpr float celebrationSeconds = 3;

bool isIn(const Ref<physics::Collider>& net, Vec3 position)
{
    return net->bounds().contains(position);
}

/// The footballer who had the ball that many carriers ago, if he plays for `side`.
Player* earlierCarrier(const Match& match, std::size_t back, const TeamPtr& side)
{
    // Index 0 is the latest carrier. A list that is too short gives null, as does a man of the
    // other side.
    Player* player = back < match.playersPrevPossession.size() ? match.playersPrevPossession[back].get() : nullptr;
    return player && player->team == side ? player : nullptr;
}

/// The footballer of `side` who carried the ball in, or else kicked it last.
Player* lastToPlay(const Match& match, const TeamPtr& side)
{
    Player* carrier = match.playerInPossession.get();
    // A present carrier decides alone: if he is of the other side the answer is null, whoever had
    // the ball before him.
    if (!carrier)
        return earlierCarrier(match, 0, side);
    return carrier->team == side ? carrier : nullptr;
}

// A ball carried in has no provider. For a kicked one, the last two carriers must both be of the
// scoring side: if A is followed by B, who scores, A gets the assist; an opponent between them
// leaves nobody.
Player* provider(const Match& match, const TeamPtr& side)
{
    return match.playerInPossession || !lastToPlay(match, side) ? nullptr : earlierCarrier(match, 1, side);
}

void rate(Player* player, Match_Rating rating)
{
    if (player)
        player->add_MatchRating(rating);
}

void creditUsersGoal(Match& match)
{
    ++match.score_teamPlayer;
    match.kickingOff = teamOpponent;
    // With the user's score first, going from 1:2 to 2:2 is no comeback yet, but 3:2 is. The flag
    // still stands from the earlier deficit.
    if (match.playerTeamIsBehind && match.score_teamPlayer > match.score_teamOpponent)
        match.playerTeamComeback = true;

    Player* scorer = lastToPlay(match, teamPlayer);
    Player* assister = provider(match, teamPlayer);
    rate(assister, Match_Rating::ASSIST);
    rate(scorer, Match_Rating::GOAL);
    // The last argument is true for a goal that the scorer carried in.
    Fixtures::storeScorer(scorer, assister, 0, scorer && match.playerInPossession);
    if (!scorer)
        Debug_Log::Out("Ball.Update: own goal! or scorers not saved - CHECK!?!!", 4, nullptr, Debug_Log::ORANGE, true);
}

void creditOpponentsGoal(Match& match)
{
    ++match.score_teamOpponent;
    match.kickingOff = teamPlayer;
    if (match.score_teamPlayer < match.score_teamOpponent)
        match.playerTeamIsBehind = true;

    Player* scorer = lastToPlay(match, teamOpponent);
    rate(scorer, Match_Rating::GOAL);
    rate(provider(match, teamOpponent), Match_Rating::ASSIST);
    // Excludes the goal rating above: both ask about the same last man, and he belongs to one
    // side.
    rate(lastToPlay(match, teamPlayer), Match_Rating::OWN_GOAL);
    // A goal by the opponents is stored without names.
    Fixtures::storeScorer(nullptr, nullptr, 0, scorer && match.playerInPossession);
    Player::add_MatchRatingGroup(Match_Rating::GOAL_CONCEDED, true, true, false, false);
}

/// `attackers` is the half that the scoring side defends.
void awardGoal(Ball& ball, Match& match, Pitch_Half attackers)
{
    // Comparing halves keeps this right whichever end the user's side defends. If neither side
    // matches, no goal is counted.
    if (teamPlayer->match_Var.pitchHalf == attackers) {
        creditUsersGoal(match);
        ball.Goal(KickOff_State::GOAL_PLAYER);
    } else if (teamOpponent->match_Var.pitchHalf == attackers) {
        creditOpponentsGoal(match);
        ball.Goal(KickOff_State::GOAL_OPPPONENT);
    }
    match.updateScoreboard();
}

// A rebound that goes in after the kick was ruled a miss does not count.
void judgePenalty(Ball& ball, Match& match)
{
    const bool isUndecided = match.penalty_kicked && !match.penalty_reset && !match.match_in_Penalties_Won;
    // Both sides' penalties are judged at this one net.
    if (!isUndecided || !isIn(Soccer::goalDown_Net, ball.getPos()))
        return;

    // 0 means that the opponents are kicking, any other value the user's side.
    const bool isUsers = match.penalty_Team != 0;
    ++(isUsers ? match.score_teamPlayer : match.score_teamOpponent);
    ++(isUsers ? match.penalties_scored_Player : match.penalties_scored_Opponent);
    ball.Goal(isUsers ? KickOff_State::GOAL_PLAYER : KickOff_State::GOAL_OPPPONENT);
    match.endPenalty(true, isUsers ? "goal scored by Player" : "goal scored by Opponent");
    match.updateScoreboard();
}

/// One update beyond the line is not enough: a curling ball may come back.
bool hasLeftThePitch()
{
    return !Football::pitchBounds.contains(Soccer::ballPosRect) &&
           !Football::pitchBounds.contains(Soccer::ballPosRect_prev);
}

}

bool referee::isInEitherNet(Vec3 position)
{
    return isIn(Soccer::goalDown_Net, position) || isIn(Soccer::goalUp_Net, position);
}

void referee::judge(Ball& ball)
{
    Match& match = *Soccer::matchCurrent;
    if (match.match_in_Penalties)
        return judgePenalty(ball, match);
    // A ball in the net at one end counts for the side that defends the other.
    if (isIn(Soccer::goalDown_Net, ball.getPos()))
        return awardGoal(ball, match, Pitch_Half::UP);
    if (isIn(Soccer::goalUp_Net, ball.getPos()))
        return awardGoal(ball, match, Pitch_Half::DOWN);
    if (!hasLeftThePitch())
        return;

    // With no opponents there is no restart to award, so the ball just goes back to 0, 0.
    if (Soccer::State == Game_State::PRACTICE && match.type != Football::Match_Type::PRACTICE_OPPOSED)
        ball.resetBall("Ball.Update: ball out of play during unopposed practice mode", 0, 0, false);
    else
        setUpRestart(ball, Soccer::ballPosRect_prev);
}

void Ball::Goal(KickOff_State SideScored)
{
    Soccer::KickOff = SideScored;
    ballResetTimer = clocks::now() + celebrationSeconds;
    AudioManager::playSound(AudioManager::soundFX_cheer);
    if (Soccer::cameraShake)
        Soccer::cameraShake->DoShake(0, 0);

    // Any value other than GOAL_OPPPONENT is celebrated as the user's goal.
    const TeamPtr& scorers = SideScored == KickOff_State::GOAL_OPPPONENT ? teamOpponent : teamPlayer;
    Soccer::ForcePlayerCelebrate(*scorers);
    Soccer::ForcePlayerSad(*scorers->getOpposingTeam());
    if (Soccer::State != Game_State::PRACTICE && Soccer::State != Game_State::PRACTICE_INIT)
        GUI_Manager::message_Match_Scorer();
}
