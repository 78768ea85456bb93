// The ball's life cycle, its looks, its contacts and its resets.

#include "match/ball/ball.h"

#include "ai/player.h"
#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/kick_order.h"
#include "match/controller.h"
#include "match/flow/fades.h"
#include "match/flow/steps.h"
#include "match/gestures/game_controls.h"
#include "match/markers.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "screens/dialogs.h"
#include "screens/hud/banners.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/audio_manager.h"
#include "shell/debug_log.h"
#include "shell/events.h"
#include "shell/game_state.h"
#include "squad/member.h"
#include "squad/team.h"

using Football::Game_State;

namespace {

constexpr float shadowOpacity = 0.4f;
/// Seconds since the last lesson after which a stoppage may start the next one.
constexpr float secondsBetweenLessons = 30;

// Either the whole side's morale or the footballer's own is enough. Without a member only the
// side's counts.
bool isOnFire(const Player& player)
{
    const MemberPtr& member = player.match_Var.member_MatchOnly;
    return Abilities::isOnFire(player.team->match_Var.abilityMorale) ||
           (member && Abilities::isOnFire(member->match_Var.abilityMorale));
}

// Goes by the name of the touched object; a name that is not listed makes no sound.
void playSoundOf(std::string_view collider)
{
    if (collider == "Posts" || collider == "Post_01" || collider == "Post_02" || collider == "Crossbar")
        AudioManager::playSound(AudioManager::soundFX_post);
    else if (collider == "Netting")
        AudioManager::playSound(AudioManager::soundFX_swish);
    else if (collider == "Ground_Collision")
        AudioManager::playSound(AudioManager::soundFX_ground);
    else if (collider == "Player_Collision")
        AudioManager::playSound(AudioManager::soundFX_flesh);
}

void offerLesson()
{
    using namespace GUI_Manager;
    if (Tutorial_Manager::tutorial_timer >= secondsBetweenLessons &&
        !isAnyShown(Message_Achievement, Message_Tip, Message_Match))
        Tutorial_Manager::tutorial_start = true;
}

void restartFromCentre(Match& match)
{
    // Both points move together, so the jump to the centre never shows up as a distance covered
    // between two updates.
    Soccer::ballPosRect = Soccer::ballPosRect_prev = {};
    match.endDeadBall();

    if (Soccer::State == Game_State::PRACTICE) {
        Soccer::RestartPractice();
    } else if (Soccer::isInMatch() && Soccer::isAfterGoal() && !match.match_in_Penalties) {
        Soccer::post(Game_State::KICK_OFF_WAIT);
        GUI_Manager::show(GUI_Manager::Button_Continue_Screen);
    }
}

// Leaves nobody holding, receiving or controlling the ball, and puts both sides' pressing and pass
// counts back to their starting values, so that play resumes without leftovers from before the
// stoppage.
void endPossession(Match& match)
{
    Soccer::ball_InPossession_Timer = 0;
    Soccer::ClearKickOrders();
    Event_Manager::Broadcast_PlayerClearPossession();

    match.releaseBall();
    match.teamInPossession = nullptr;
    match.playerControl = match.playerControl_Client = match.playerReceivingPass = nullptr;
    match.clearPrevPossession();
    Soccer::HidePlayerMarkers();

    for (Team* team : {Soccer::teamPlayer.get(), Soccer::teamOpponent.get()}) {
        Team_Match_Var& side = team->match_Var;
        side.passCombo = 0;
        side.numPlayersPressing = side.numPlayersPressing_default;
        side.numPlayersPressing_Timer = 0;
        team->forgetControlChoice();
    }
    Team::resetSpeedAllPlayers();
}

}

void Ball::onCreate()
{
    rigid_body = stage::componentOf<physics::RigidBody>(object());
    trail_normal = stage::findIn<gfx::TrailRenderer>(object(), "Trail_Normal");
    trail_orange = stage::findIn<gfx::TrailRenderer>(object(), "Trail_Orange");
    particle_fire = stage::findIn<gfx::ParticleSystem>(object(), "Ball_ParticleSystem");
    particle_smoke = stage::findIn<gfx::ParticleSystem>(object(), "Ball_Smoke_ParticleSystem");
    handle_right = object().child("Handle_Right");
    handle_left = object().child("Handle_Left");
    // Has to be set here: `stopFire` returns early while no fire plays, so it would not switch
    // this trail off.
    trail_orange->setEnabled(false);
}

void Ball::start()
{
    shadow = stage::find<gfx::SpriteRenderer>("Ball_Shadow");
    shadow->setEnabled(true);

    // A network guest makes no ball of its own: it is sent the host's.
    if (!Soccer::ball)
        Soccer::ball = this;
}

void Ball::onEnable()
{
    // Empty until `start` has found it.
    if (shadow)
        shadow->setEnabled(true);
}

void Ball::onDisable()
{
    if (shadow)
        shadow->setEnabled(false);
}

void Ball::onContact(const physics::Contact& contact)
{
    const Object& touched = contact.collider->object();
    Match* match = Soccer::matchCurrent.get();
    // Only a loose ball counts, and a bounce on the ground changes nothing. An object with no
    // footballer above it, such as a post, leaves `teamLastTouched` as it was.
    if (match && !match->playerInPossession && touched.name != "Ground_Collision") {
        Game_Controls::clearPrevSwipe(false);
        if (const Ref<Player> player = touched.getAbove<Player>())
            match->teamLastTouched = player->team;
    }
    playSoundOf(touched.name);
}

float Ball::ballDistanceToGoal() const
{
    // The half comes from where the ball is now, the distance from where it was kicked. With an
    // end line at 50 and a kick from z = 30, a ball now at z = 10 gives 20, and one now at z = -5
    // gives 80.
    const float kickedFrom = Soccer::ballPos_init.z;
    return Football::pitchBounds.yMax() + (getPos().z >= 0 ? -kickedFrom : kickedFrom);
}

// Needs a current match. The dead ball and the kick-off are settled first, then the ball is laid
// down, and possession is ended last.
void Ball::resetBall(std::string_view reason, float x, float z, bool fade)
{
    Match& match = *Soccer::matchCurrent;
    if (!reason.empty())
        Debug_Log::Out(3,
                       "Ball.resetBall: reason = {}, x = {}, z = {} Soccer.state = {}, Soccer.KickOff = {},  "
                       "Soccer.matchCurrent.deadBall = {}",
                       reason, x, z, Soccer::State, Soccer::KickOff, match.deadBall);

    Game_Controls::clearPrevSwipe(true);
    // A time left here would make `update` reset the ball again in the next frame.
    ballResetTimer = 0;
    offerLesson();
    if (fade)
        Soccer::blinkPitch();
    // Only exactly (0, 0) counts as the centre spot; a restart anywhere else leaves the dead ball
    // and the game state as they are.
    if (x == 0 && z == 0)
        restartFromCentre(match);

    resetBallPosAndRot(x, z);
    ball_roll = false;
    endPossession(match);
    AudioManager::playSound(AudioManager::soundFX_GUI_whistle_short);
}

void Ball::resetBallPosAndRot(float x, float z)
{
    object().setPosition({x, 0, z});
    holdStill();
    // Forgets what a pause has saved; otherwise `play` would put the old velocity back and the
    // ball would leave its spot.
    velocity_prev = {};
    resetVelocityAfterPause = false;
    // Without this the trails could draw a streak from the old place to the new one.
    trail_normal->clear();
    trail_orange->clear();
}

void Ball::halt()
{
    rigid_body->velocity = rigid_body->spin = {};
}

void Ball::holdStill()
{
    object().setRotation(maths::noRotation);
    halt();
}

void Ball::updateFire()
{
    const Player* carrier = Soccer::matchCurrent ? Soccer::matchCurrent->playerInPossession.get() : nullptr;
    // A loose ball keeps its looks, so a shot from a burning carrier goes on burning in flight.
    if (!carrier)
        return;
    if (!isOnFire(*carrier))
        return stopFire();

    particle_fire->play();
    particle_smoke->play();
    trail_normal->setEnabled(false);
    trail_orange->setEnabled(true);
}

void Ball::stopFire()
{
    // `updateFire` comes here in each frame in which the carrier is not on fire, so the work is
    // done only when there is a fire to put out.
    if (!particle_fire->isPlaying())
        return;

    for (gfx::ParticleSystem* effect : {particle_fire.get(), particle_smoke.get()}) {
        effect->stop();
        effect->clear();
    }
    trail_normal->setEnabled(true);
    trail_orange->setEnabled(false);
}

void Ball::updateBallPos()
{
    // Meant for one call per update: a second call would make both points equal and lose the step
    // between them.
    Soccer::ballPosRect_prev = std::exchange(Soccer::ballPosRect, toKickPlane(getPos()));
}

// The shadow spreads and pales as the ball climbs, which is how the user reads its height.
void Ball::updateShadow()
{
    const Vec3 position = getPos();
    // At a height of 2 the shadow is 4 times as large and its opacity falls from 0.4 to 0.2. Up to
    // a height of 0.5 the spread stays at 1, which also keeps the root and the division below well
    // defined.
    const float spread = std::max(2 * position.y, 1.0f);
    shadow->object().setPosition({position.x, groundHeight, position.z});
    shadow->object().setLocalScale(Vec3(spread));
    shadow->setColor(colors::black.withAlpha(shadowOpacity / std::sqrt(spread)));
}

namespace Soccer {

void SpawnBall()
{
    // Replaces whatever `ball` held, whereas `start` fills it only when it is empty.
    ball = stage::componentOf<Ball>(stage::copy(*soccer->Prefab_Ball));
}

void DespawnBall()
{
    if (!ball)
        return;

    // `ball` is emptied before the object is switched off and destroyed, so code that runs
    // meanwhile does not find the old ball through it. A second call does nothing.
    Object& object = std::exchange(ball, nullptr)->object();
    object.setActive(false);
    stage::destroy(object);
}

void SetBallCoords(int x, int z)
{
    ball->object().setPosition({x, 0, z});
}

}
