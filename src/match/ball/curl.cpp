// A bowed swipe bends the ball: harder and harder to the middle of its flight, then gently, then not at all.

#include "ai/player.h"
#include "match/ball/ball.h"
#include "match/gestures/game_controls.h"
#include "match/match.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/team.h"

namespace {

constexpr float pushPerPixel = 0.0005f;
/// Shares of the expected flight.
constexpr float halfway = 0.5f;
constexpr float straightensAt = 0.8f;
/// The most push that each phase may give.
constexpr float firstPhaseLimit = 25;
constexpr float secondPhaseLimit = 5;
constexpr float secondPhaseShare = 0.25f;

// Takes the front of the list as the kicker. An empty list or a footballer of the other side gives
// no bonus.
float kickersCurlBonus()
{
    const auto& kickers = Soccer::matchCurrent->playersPrevPossession;
    if (kickers.empty() || kickers.front()->team != Soccer::teamPlayer)
        return 0;
    return abilityBonus(*kickers.front(), Football::Special::CURLY);
}

void workOutBend(Gesture_Swipe& swipe)
{
    const Vec3 stroke = swipe.touches.back() - swipe.touches.front();
    // Square to the stroke. A stroke of 200 pixels straight up gives 0.1 along x, and one straight
    // down gives the same, because the sign is turned with it.
    const Vec3 square = Vec3(stroke.y, 0, -stroke.x) * (stroke.y > 0 ? pushPerPixel : -pushPerPixel);
    // Changes the swipe itself, so `force_init` must keep this from running twice, or the bonus
    // would be added again.
    swipe.greatest_deviation *= 1 + kickersCurlBonus();
    swipe.force_perpendicular = square * swipe.greatest_deviation * Soccer::saveSettings.setting_BallCurl * 0.5f;
    swipe.force_init = true;
}

}

void Ball::applyCurl()
{
    Gesture_Swipe& swipe = Game_Controls::gestureSwipe;
    if (!isTravelling() || !Game_Controls::lastSwipeIsKick || swipe.touches.empty())
        return;
    if (!swipe.force_init)
        workOutBend(swipe);
    // Stays 0 until `measureFlight` has seen the ball travel, and it is the divisor below.
    if (swipe.distance_end <= 0)
        return;

    const auto push = [&](float share, float limit) {
        // Tested before the push, so the last one may carry the total a little past the limit.
        if (curl_total_force > limit)
            return;
        rigid_body->addImpulse(swipe.force_perpendicular * share);
        curl_total_force += length(swipe.force_perpendicular * share);
    };

    const float progress = swipe.distance_progress = swipe.distance / swipe.distance_end;
    if (!swipe.force_halfway && progress <= 1) {
        // A quarter of the way along, each physics step gives a quarter of the force.
        push(progress, firstPhaseLimit);
        curl_bend_force = curl_total_force;
        if (progress >= halfway) {
            swipe.force_halfway = true;
            // Gives the second phase a limit of its own; `curl_bend_force` keeps the first phase's
            // sum.
            curl_total_force = 0;
        }
    }
    // Starts in the same step that ends the first phase. The share falls from 0.125 at half the
    // flight to 0.05 at 0.8 of it.
    if (progress >= halfway && progress <= straightensAt)
        push((1 - progress) * secondPhaseShare, secondPhaseLimit);
}
