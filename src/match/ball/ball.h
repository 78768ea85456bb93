#pragma once

#include "engine/core/objects/object.h"
#include "engine/physics/physics.h"
#include "shell/football.h"
#include "shell/frame_order.h"

#include <string_view>

class Player;

namespace gfx {
class ParticleSystem;
class SpriteRenderer;
class TrailRenderer;
}

/// The match ball: it flies, curls, sticks to its carrier's feet, and referees goals and out of play.
///
/// Kicks take their points in the kick plane, whose x is the pitch's x and whose y is the pitch's z.
class Ball : public Component, public physics::ContactListener {
public:
    static constexpr auto updateOrder = UpdateOrder::Ball;

    /// Kick power runs up to this.
    static constexpr float fullPower = 1000;
    /// From this power on a kick leaves the ground; below it a swipe looks for a team-mate.
    static constexpr float liftPower = 600;

    /// The height of the grass.
    static constexpr float groundHeight = -0.5f;

    /// The sideways push given so far in the current phase of a curl.
    static inline float curl_total_force = 0;
    /// The push given in the first half of the flight.
    static inline float curl_bend_force = 0;

    bool ball_roll = false;   ///< It is travelling from a kick.
    Vec2 ballOut;             ///< Where it last went out of play.
    float ballResetTimer = 0; ///< When it returns to the centre spot after a goal or full time; 0 is none.
    float power = 0;          ///< Of the last `onFlick`.
    Ref<Object> handle_right; ///< Where a footballer's hands grip it.
    Ref<Object> handle_left;
    Ref<physics::RigidBody> rigid_body;

    void onCreate() override;
    void onEnable() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;
    void lateUpdate() override;
    void onDisable() override;
    void onContact(const physics::Contact& contact) override;

    Vec3 getPos() const { return object().position(); }
    float speed() const { return length(rigid_body->velocity); }
    /// Along the pitch, from where it was kicked to the end line of the half it is in now.
    float ballDistanceToGoal() const;

    /// Puts the ball on a spot and ends all possession. The centre spot also restarts a practice, or leads from a goal
    /// to its replay. An empty reason is not logged.
    void resetBall(std::string_view reason, float x, float z, bool fade);
    /// Only puts it at rest on that spot.
    void resetBallPosAndRot(float x, float z);
    /// Takes away its velocity and spin.
    void halt();

    /// Kicks along p2 - p1 with the power of that length. `modifier` is 1 for a swipe and larger for the computer.
    /// With `autopass` a soft kick towards a team-mate becomes a pass to him.
    void onFlick(Vec3 p1, Vec3 p2, float modifier, bool clearPrevSwipe, bool autopass, bool storeBallPosInit);
    /// Passes to where a receiver now at p2 will be. A power of 0 is worked out from the distance.
    void forceFlick(Vec3 p1, Vec3 p2, Vec3 p2_movementVector, float p2_velocity, bool throughBall, float passPower);
    /// Passes to the team-mate nearest to that bearing, if there is one in reach.
    bool autoPass(float angle, float passPower);
    /// The power, from 0 to 1000, of a swipe or an aim of that length.
    static float flickPower(float magnitude, float modifier);
    /// Whether the pass that this footballer is taking was played into space ahead of him in attack.
    static bool isThroughBall(const Player& receiver);

    /// Starts the celebrations and the wait that ends on the centre spot.
    void Goal(Football::KickOff_State SideScored);

    /// Burns while its carrier is on fire, and until someone who is not takes it.
    void updateFire();
    void stopFire();
    /// Notes its pitch point in `Soccer::ballPosRect`.
    void updateBallPos();
    void updateShadow();

private:
    /// What a unit of power is worth as an impulse.
    static constexpr float powerImpulse = 0.04f;

    bool isFree() const;
    bool isTravelling() const;
    void awaitReset();
    void holdForLesson();
    void holdForPause();
    void holdStill();
    void play();
    void measureFlight();
    void carry(const Player& carrier);
    void turn(Vec3 degrees);
    void liftHeldBall();
    void applyCurl();

    static bool canBeKicked();
    static float bearingOf(Vec3 direction);
    static Vec3 impulseOf(float bearing, float kickPower, float scale);
    void announceKick(bool storeBallPosInit);
    void strike(Vec3 impulse, float kickPower);

    Vec3 velocity_prev; ///< When the pause began; put back after it.
    bool resetVelocityAfterPause = false;
    Ref<gfx::TrailRenderer> trail_normal;
    Ref<gfx::TrailRenderer> trail_orange;
    Ref<gfx::ParticleSystem> particle_fire;
    Ref<gfx::ParticleSystem> particle_smoke;
    Ref<gfx::SpriteRenderer> shadow;
};

/// A position as a point of the kick plane.
constexpr Vec3 toKickPlane(Vec3 position)
{
    return {position.x, position.z, 0};
}

namespace Soccer {

/// Empty only while a network game is being set up.
inline Ref<Ball> ball;

/// The ball's pitch point now and one update earlier.
inline Vec2 ballPosRect;
inline Vec2 ballPosRect_prev;
/// Where the ball last left a footballer.
inline Vec3 ballPos_init;
/// How far the loose ball is from there, and how much of that is towards the goal its kicker attacks.
inline float ballDistance = 0;
inline float ballDistanceForward = 0;
/// The half that the last kicker's side defends.
inline Football::Pitch_Half ballKickerDirection = Football::Pitch_Half::NONE;
/// Nobody may take the ball before this time.
inline float ball_InPossession_Timer = 0;

/// Makes a ball on the centre spot, which becomes `ball`.
void SpawnBall();
void DespawnBall();
/// Moves the ball to the pitch point (x, z) and changes nothing else.
void SetBallCoords(int x, int z);

}
