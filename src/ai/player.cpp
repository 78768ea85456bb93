/*
 * Runs a footballer's life on the pitch, from finding his parts and subscribing to match events to
 * his turn in each frame. On a guest's device that turn copies the pose of the host's proxy;
 * otherwise it measures where he stands to the ball, lets him contend for it, then moves him. The
 * measurements land in `match_Var`, which the later steps read, so they must come first.
 * Possession events set timers there that decide when he may touch the ball again.
 */
#include "ai/contests.h"
#include "ai/play.h"
#include "ai/team_shape.h"
#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "match/controller.h"
#include "network/mp_match.h"
#include "network/mp_object.h"
#include "network/session.h"
#include "presentation/footballer/player_text.h"
#include "presentation/footballer/rig.h"
#include "presentation/replay/replay.h"
#include "presentation/shapes/shape_dashed.h"
#include "shell/events.h"
#include "shell/game_state.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/geometry.h"
#include "squad/abilities_manager.h"

using namespace play;
using Football::Game_State;

namespace {

int footballersMade = 0;

// Each call moves the last ground distance into the previous one. For an offside footballer it
// runs twice in a frame, so his previous distance is then the one measured earlier in that same
// frame.
void setDistances(Player_Match_Var& state, float direct, float overGround)
{
    state.distanceFromBall = direct;
    state.distanceFromBall_Horiz_prev = std::exchange(state.distanceFromBall_Horiz, overGround);
}

void loseSight(Player_Match_Var& state)
{
    setDistances(state, Player_Match_Var::outOfSight, Player_Match_Var::outOfSight);
}

// An outfield player who lies on the ground after a slide is out of the game.
bool seesBall(const Player& player)
{
    return clocks::now() > player.match_Var.stop_Timer_end || player.isGoalkeeper() || isRestartTaker(player) ||
           player.match_Var.velocity > 0;
}

// Runs for the carrier and, while somebody has the ball, for the client's controlled footballer.
// The others keep their last values, except the intimidation, which is zeroed in every frame of
// play.
void lookAround(Player& player)
{
    Player_Match_Var& state = player.match_Var;
    state.distanceToGoal = player.getDistanceToGoal();
    state.teammatesAhead = player.getTeammatesAhead();
    state.opponentsAhead = player.getOpponentsAhead();
    state.distanceClosestOpponent = player.getDistanceClosestOpponent();
    state.distanceClosestTeammate = player.getDistanceClosestTeammate();
    state.opponentIntimidation = player.getHighestIntimidationOpponent();
}

Object* proxyOf(const Player& player)
{
    const auto proxies = player.team->match_Var.MPObjects;
    // A negative index becomes a huge slot here, so the one bounds check below rejects it too.
    const auto slot = static_cast<std::size_t>(player.match_Var.index);
    return slot < proxies.size() && proxies[slot] ? &proxies[slot]->object() : nullptr;
}

// The host writes the pose to the proxy that followProxy() reads on the guest. The replay gets
// nothing until the match timer is above 0.
void publishPose(const Player& player)
{
    if (match().match_timer > 0)
        MP_Manager::ReplayRecord(player);

    if (Object* proxy = Soccer::isServer ? proxyOf(player) : nullptr) {
        proxy->setPosition(player.position());
        proxy->setRotation(player.playerRotation->rotation());
    }
}

}

void Player::onCreate()
{
    match_Var.ID = ++footballersMade;
    playerRotation = object().child("Rotation");
    playerRigScript = stage::findIn<Player_Rig_script>(object(), "Rotation/Mesh");
    mesh = stage::findIn<gfx::SkinnedMeshRenderer>(object(), "Rotation/Mesh/Player_Rig_Mesh");
    trail_slide = stage::findIn<gfx::TrailRenderer>(object(), "Rotation/Trail_Slide");
    trail_sprint = stage::findIn<gfx::TrailRenderer>(object(), "Rotation/Trail_Sprint");
    colliderComponent = stage::findIn<physics::Collider>(object(), "Rotation/Player_Collision");
    match_Var.line = stage::findIn<ShapeDashed_Script>(object(), "Rotation/Player_Line");
    pointer = stage::findIn<gfx::SpriteRenderer>(object(), "Pointer");
    fakeShadow = stage::findIn<gfx::SpriteRenderer>(object(), "Shadow");
    particle_fire = object().getBelow<gfx::ParticleSystem>();

    stopEffects();
    fakeShadow->setEnabled(false);
    paintKit(Game_GlobalVar::ColorPlayer);
}

void Player::start()
{
    Object& label = stage::copy(*Soccer::soccer->Prefab_Player_Text);
    label.setEuler({90, 0, 0});
    label.name = fmt::format("PlayerText {} {}", team == Soccer::teamPlayer ? "TeamPlayer" : "TeamOpponent",
                             match_Var.index + 1);
    playerText = label.get<Player_Text_Script>();
    chooseHaircut();
    resetColor();
}

void Player::onEnable()
{
    Event_Manager::GetPossession.subscribe(this, [this] { OnGetPossession(); });
    Event_Manager::ClearPossession.subscribe(this, [this] { OnClearPossession(); });
    Event_Manager::BallKicked.subscribe(this, [this] { OnBallKicked(); });
    Event_Manager::CheckSkinColor.subscribe(this, [this] { OnCheckSkinColor(); });
    // He may have been given another member while he was off the pitch.
    OnCheckSkinColor();
}

void Player::onDisable()
{
    using namespace Event_Manager;
    // The handlers hold a bare `this`, so every event subscribed to in onEnable() has to be in
    // this list too.
    for (Event* event : {&GetPossession, &ClearPossession, &BallKicked, &CheckSkinColor})
        event->unsubscribe(this);
}

void Player::onDestroy()
{
    // start() makes the label, so a footballer destroyed before his first frame has none.
    if (playerText)
        stage::destroy(playerText->object());
}

void Player::OnGetPossession()
{
    match_Var.tackle_Timer = clocks::now() + 0.25f;
}

void Player::OnClearPossession()
{
    // Zero has run out, so this also cuts short a wait that stumble() set.
    match_Var.noPossession_Timer = 0;
}

void Player::OnBallKicked()
{
    match_Var.pos_ball_kicked = position();
    Team_Match_Var& defenders = team->getOpposingTeam()->match_Var;
    defenders.lastManPosition_BallKicked = defenders.lastManPosition;
    // Keeps the longer wait: with 0.8 seconds left of a stumble he still waits 0.8, with 0.2 left
    // he waits 0.5. A keeper gets no new wait.
    if (!isGoalkeeper())
        match_Var.noPossession_Timer = std::max(match_Var.noPossession_Timer, clocks::now() + 0.5f);
}

void Player::update()
{
    if (!team)
        return;
    if (Soccer::State == Game_State::MP_JOIN) {
        followProxy();
        resetColor_MPClient();
        updateFire();
        updateLabel();
        return;
    }
    if (!Soccer::ball || !Soccer::ball->isShown() || !Soccer::matchCurrent)
        return;

    using enum Game_State;
    if (Soccer::State == KICK_OFF_WAIT || Soccer::State == REPLAY_INIT || Soccer::State == REPLAY) {
        playerText->object().setActive(false);
        updateFire();
        return;
    }
    if (!match_Var.onPitch) {
        loseSight(match_Var);
        return;
    }

    // The height is settled before the pose is published, because the guest recognises a slide by
    // it. takePart() comes afterwards, so its movement is published in the next frame.
    adjustHeightPlayer(false, {});
    if (!playerRigScript->pause)
        publishPose(*this);
    if (!Game_GlobalVar::gamePaused && Soccer::isPlaying())
        takePart();
    updateLabel();
}

void Player::followProxy()
{
    const Object* proxy = proxyOf(*this);
    if (!proxy || !Soccer::match_MP || !Soccer::match_MP->interpolate_players)
        return;

    // His height is all that tells the guest of a slide, and the host changes it at a stroke.
    const float height = proxy->tryGet<net::SyncedPose>()->reportedPosition().y;
    const Vec3 from = position();
    // Exact equality works because the height is copied, not blended, around a slide. Blended from
    // 1 towards 0.6 it would fall short of 0.6, and the slide would start again frame after frame.
    const bool isSliding = height == slidingHeight, wasSliding = from.y == slidingHeight;
    if (isSliding && !wasSliding)
        playerRigScript->Tackle_Slide();
    playerRigScript->setDown(isSliding, false);

    constexpr float share = MP_Object::sendInterval;
    Vec3 to = maths::lerp(from, proxy->position(), share);
    to.y = isSliding || wasSliding ? height : maths::lerp(from.y, height, share);
    object().setPosition(to);
    playerRotation->setRotation(maths::slerp(playerRotation->rotation(), proxy->rotation(), share));

    // Height is left out so that dropping into a slide does not count as speed. A step of 0.1 in a
    // frame of 0.02 seconds gives the rig a speed of 5.
    const Vec3 step{to.x - from.x, 0, to.z - from.z};
    feedRig(length(step) / clocks::frameTime(), playerRotation->forward(), step);
}

void Player::takePart()
{
    measureSituation();
    // Uses the carrier from before contendForBall(), so winning the ball below shows in the
    // collider from the next frame.
    colliderComponent->setEnabled(!isCarrier(*this) && clocks::now() >= match_Var.noPossession_Timer);
    if (match().ballInPlay || isRestartTaker(*this))
        contendForBall(*this);
    MoveAndKick();
    playOn(*this);
    updateFire();
}

void Player::measureSituation()
{
    const Vec3 at = position();
    const Vec3 ball = Soccer::ball->getPos();
    if (seesBall(*this))
        setDistances(match_Var, distance(ball, at),
                     distance(Game_GlobalFunc::convertToVector2(ball), Game_GlobalFunc::convertToVector2(at)));
    else
        loseSight(match_Var);

    updateAnims();
    Abilities_Manager::Check_Member_OnFire(this);
    checkOnside();
    // Overrides the distances measured above, which puts the ball out of his reach. It needs the
    // result of checkOnside() just before.
    if (match_Var.isOffside)
        loseSight(match_Var);

    const Player* carrier = match().playerInPossession.get();
    // Positive means further forward than the ball. For a side with a sign of -1, a footballer at
    // z 10 and a ball at z 14 give 4.
    match_Var.aheadOfBall = attackSign(*team) * (at.z - ball.z);
    match_Var.angleFromBall = carrier ? Game_GlobalFunc::Angle(Game_GlobalFunc::convertToVector2(carrier->position()),
                                                               Game_GlobalFunc::convertToVector2(at))
                                      : 0;
    match_Var.opponentIntimidation = 0;
    if (carrier && (carrier == this || match().playerControl_Client == this))
        lookAround(*this);
    match_Var.playerOnPitchPercentage = Soccer::playerOnPitchPercentage(*team, *this);
    match_Var.playerWidthPercentage = Soccer::playerWidthPercentage(*team, *this);
}
