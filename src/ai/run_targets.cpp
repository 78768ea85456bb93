/*
 * Decides where a footballer runs. MoveAndKick refreshes his random offsets when their timer is
 * up, then chooseRun picks one target from the state of play: a restart, a loose ball, his own
 * side in possession or the other side. That target goes to updateSpeed for his pace and then to
 * steer, which moves him. When considerKick returns true there is no run, and speed, steering and
 * the clearing of the turnover flags are skipped for that call.
 */
#include "ai/movement.h"
#include "ai/pass_options.h"
#include "ai/play.h"
#include "match/ball/kick_order.h"
#include "shell/helpers/geometry.h"

using namespace play;

namespace {

void driftWildly(Player& player)
{
    Player_Match_Var& state = player.match_Var;
    const float wildness = 1 + abilityBonus(player, Special::HEADLESS_CHICKEN);
    // A goalkeeper's limit is 5 whatever the outfield figure. The ability stretches the result, so
    // a draw of 10 with a bonus of 0.5 becomes 15.
    const auto draw = [&](int outfield) {
        const int most = player.isGoalkeeper() ? 5 : outfield;
        return wildness * drawWhole(-most, most);
    };
    state.runForward_X = draw(15);
    state.runForward_Y = draw(10);
    state.onBall_runForward_X = draw(15);
    state.onBall_runForward_Y = draw(15);
}

void driftInGoal(Player& keeper)
{
    Player_Match_Var& state = keeper.match_Var;
    // Close to a goal line the forward offset cannot be negative. runWithBall multiplies it by the
    // attacking direction, so a keeper there does not carry the ball back towards his own goal.
    const bool isNearHisLine = std::abs(keeper.position().z) > halfLength - 10;
    state.runForward_X = drawWhole(-2, 2);
    state.runForward_Y = drawWhole(-2, 2);
    state.onBall_runForward_X = drawWhole(-2, 2);
    state.onBall_runForward_Y = drawWhole(isNearHisLine ? 0 : -2, 2);
}

void driftOutfield(Player& player)
{
    Player_Match_Var& state = player.match_Var;
    const auto [row, column] = state.pitchPosition;
    const bool isCentreBack = row == Pitch_Length::D && isCentral(column);
    const bool isCentreMidfield = (row == Pitch_Length::DM || row == Pitch_Length::M) && isCentral(column);

    state.runForward_X = isCentreBack ? drawWhole(-2, 2) : drawWhole(-15, 15);
    // hold adds this offset to z without an attack sign, so the range itself is mirrored. Either
    // way, centre backs and forwards drift up to 5 forward and up to 8 back.
    if (isCentreBack || row == Pitch_Length::F)
        state.runForward_Y = attackSign(*player.team) > 0 ? drawWhole(-8, 5) : drawWhole(-5, 8);
    else
        state.runForward_Y = isCentreMidfield ? drawWhole(-7, 7) : drawWhole(-10, 10);
    state.onBall_runForward_X = drawWhole(-8, 8);
    // With fewer than two teammates ahead he moves at least 1 forward; otherwise he may also stay
    // level.
    state.onBall_runForward_Y = drawWhole(state.teammatesAhead < 2 ? 1 : 0, 18);
}

// The random offsets that keep the footballers moving about their places in the formation.
void redrawDrift(Player& player)
{
    if (hasAbility(player, Special::HEADLESS_CHICKEN))
        driftWildly(player);
    else if (player.isGoalkeeper())
        driftInGoal(player);
    else
        driftOutfield(player);

    // Must follow the drift functions, as it replaces the lengthways offset they have just drawn.
    if (match().deadBall == DeadBall::CORNER || match().deadBall == DeadBall::THROW_IN)
        player.match_Var.runForward_Y = drawWhole(-2, 2);
    player.match_Var.runForward_Timer = clocks::now() + rng::real(0.25f, 1);
}

Run hold(const Player& player)
{
    const Player_Match_Var& state = player.match_Var;
    return {state.pos_target + Vec3{state.runForward_X, 0, state.runForward_Y}, true};
}

Run chase(Player& player)
{
    player.match_Var.goingForBall = true;
    return {Soccer::ball->getPos()};
}

// Aims at where the carrier is heading, using the same product of speed_Modifier and velocity that
// runOn uses for a stride.
Run intercept(Player& player, const Player& carrier)
{
    const Player_Match_Var& target = carrier.match_Var;
    player.match_Var.goingForBall = true;
    return {Game_GlobalFunc::moveToIntercept(carrier.object(), target.movementVector,
                                             target.speed_Modifier * target.velocity)};
}

Run runWithBall(const Player& carrier)
{
    const Player_Match_Var& state = carrier.match_Var;
    const Vec3 at = carrier.position();
    return {{at.x + state.onBall_runForward_X, 0, at.z + attackSign(*carrier.team) * state.onBall_runForward_Y}};
}

Run jostle(Player& player)
{
    Player_Match_Var& state = player.match_Var;
    // The spot is kept until the timer is up, so small changes in the formation target do not move
    // him in between.
    if (clocks::now() >= state.deadBall_Timer) {
        state.deadBall_Timer = clocks::now() + rng::real(0.1f, 0.25f);
        state.deadBall_movePos = hold(player).target;
    }
    return {state.deadBall_movePos, true};
}

// The taker always waits a second, and up to five for somebody to come near.
bool isTakerWaiting()
{
    const float waited = match().restartTime;
    // The longer wait needs at least two teammates on the pitch. At 3 seconds with nobody near, a
    // taker with one teammate goes ahead and a taker with five still waits.
    return waited < 1 ||
           (waited < 5 && Soccer::getNumberNearbyTeammates() == 0 && Soccer::getNumberTeammatesOnPitch() >= 2);
}

bool staysInGoal(const Player& player)
{
    return player.isGoalkeeper() && player.match_Var.distanceFromBall > 10;
}

bool presses(const Player& player)
{
    return player.checkByDistance(player.team->match_Var.numPlayersPressing);
}

bool followsOwnSidesKick(const Player& player)
{
    const Match& current = match();
    if (current.playerControl == &player)
        return true;

    const auto nearestFirst = player.team->match_Var.playersByDistance;
    const bool isReceiver = Soccer::teammateToPassTo == &player || current.playerReceivingPass == &player;
    // The second nearest man goes after the ball when the nearest is the one who had it last. The
    // null test keeps an empty first place from matching a missing previous carrier.
    const bool isNextAfterKicker = nearestFirst.size() >= 2 && nearestFirst[0] &&
                                   nearestFirst[0] == previousCarrier() && nearestFirst[1] == &player;
    if ((isReceiver || isNextAfterKicker) && clocks::now() >= Soccer::ball_InPossession_Timer)
        return true;

    return !staysInGoal(player) && presses(player) && clocks::now() >= player.match_Var.noPossession_Timer;
}

Run defend(Player& player)
{
    // An empty run is enough here, because followSlide writes its own target while the slide has a
    // direction.
    if (player.match_Var.slide_direction != Vec3{})
        return {};

    const Player* carrier = match().playerInPossession.get();
    // Comes before the hold test, so a keeper who stays in goal still gets his chance to dive.
    if (!carrier)
        considerDive(player);
    if (staysInGoal(player) || !(presses(player) || match().playerControl == &player))
        return hold(player);
    return carrier ? intercept(player, *carrier) : chase(player);
}

/// Nothing when his frame ends here.
std::optional<Run> chooseRun(Player& player)
{
    const Match& current = match();
    if (!current.ballInPlay && !isRestartTaker(player))
        return jostle(player);
    // The empty target is never run to: updateSpeed sets a restart taker's velocity to 0, and
    // steer stands him over the ball.
    if (!current.ballInPlay && isTakerWaiting())
        return Run{};

    // From here on the order matters: no side in possession, then the other side, then this man as
    // carrier, and last his own side with the ball at somebody else's feet or loose.
    if (!current.teamInPossession)
        return presses(player) && !staysInGoal(player) ? chase(player) : hold(player);
    if (!hasPossession(*player.team))
        return defend(player);
    if (isCarrier(player))
        return considerKick(player) ? std::nullopt : std::optional(runWithBall(player));
    return !current.playerInPossession && followsOwnSidesKick(player) ? chase(player) : hold(player);
}

}

void Player::MoveAndKick()
{
    // Cleared on each call so that only a chase or an intercept chosen this time leaves it set.
    match_Var.goingForBall = false;
    if (clocks::now() >= match_Var.runForward_Timer)
        redrawDrift(*this);
    resetColor();
    match_Var.teammates_PassGood.clear();
    match_Var.teammates_PassBad.clear();

    const std::optional<Run> run = chooseRun(*this);
    if (!run)
        return;

    // The pace has to be settled first, because steer works out its stride from velocity.
    updateSpeed(*this, distance(position(), run->target));
    steer(*this, *run);
    updateDebugDisplay();
    // These flags stay set until updateSpeed has run, since its speed roll turns them into bursts.
    match_Var.wonTurnover = match_Var.justGotPossession = false;
}
