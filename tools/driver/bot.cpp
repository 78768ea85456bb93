/*
 * Plays a match through taps and swipes, as a person would. play() calls Bot::act() until the
 * match is over or the time is up, and each call answers the most urgent thing first: a waiting
 * lesson, a replay, a pause, then attack or defence with strokes chosen by the tactics. The loop
 * runs no frames itself, so every path through act() has to step, wait or make a gesture. Pauses
 * and errors come from one random stream with a fixed seed.
 */
#include "driver/bot.h"

#include "ai/player.h"
#include "driver/bot_tactics.h"
#include "driver/guest_bot.h"
#include "driver/hands.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/system/screen.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/inspect.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "menus/tutorial/tutorial.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "squad/team.h"

namespace driver {
namespace {

using Football::Game_State;
using tactics::Stroke;

/// A match with extra time and a long shoot-out is over well within this many seconds.
constexpr float longestMatch = 1200;
constexpr float longestRestart = 20;
/// More often than this, sprints only tire.
constexpr float secondsBetweenSprints = 2.1f;
/// How far a finger misses its line, in degrees, and its length, as a share.
constexpr float aimError = 4;
constexpr float powerError = 0.05f;

/// The bot's own luck, so that it does not disturb the game's.
rng::Stream nerves{1};

Vec2 screenCentre()
{
    return Vec2(screen::size()) / 2.0f;
}

void think(float least, float most)
{
    wait(nerves.real(least, most));
}

// Only the angle of the direction counts, not its length. It is measured clockwise from straight
// ahead and turned back by the camera's yaw: with the camera at 90 degrees, a stroke along (1, 0)
// becomes 90 - 90 = 0 before the aim error, a swipe along the screen's y axis.
void swipe(const Stroke& stroke)
{
    const gfx::Camera* camera = gfx::Camera::main();
    const float heading = std::atan2(stroke.direction.x, stroke.direction.y) * maths::radiansToDegrees -
                          (camera ? camera->object().euler().y : 0) + nerves.real(-aimError, aimError);
    // Dividing by the power of a unit flick turns power into a length in pixels; a power of 400 is
    // first varied to between 380 and 420.
    const float pixels = stroke.power * nerves.real(1 - powerError, 1 + powerError) / Ball::flickPower(1, 1);
    const Vec2 half =
        Vec2(std::sin(heading * maths::degreesToRadians), std::cos(heading * maths::degreesToRadians)) * pixels / 2.0f;
    driver::swipe(screenCentre() - half, screenCentre() + half, nerves.real(0.13f, 0.2f));
}

/// Does what a lesson asks; false when none is waiting.
bool followLesson()
{
    using namespace GUI_Manager;
    if (isShown(Button_Continue_Tutorial)) {
        think(0.6f, 0.9f);
        for (const ui::ShownObject& shown : ui::shownObjects()) {
            if (shown.isTappable && shown.object == Button_Continue_Tutorial->object())
                tap(shown.visibleRect.centre());
        }
        return true;
    }
    if (!Tutorial_Manager::tutorial_testControlsWhilstPaused)
        return false;

    think(0.8f, 1.2f);
    if (Tutorial_Manager::isTutorialRunning(Tutorial_Manager::tap_sprint))
        tap(screenCentre());
    else
        swipe({{0, 1}, 450});
    return true;
}

class Bot {
public:
    /// Runs at least one frame.
    void act()
    {
        // Comes before the pause check below, since a lesson can wait while the match is paused,
        // and a mere step would leave it waiting.
        if (followLesson())
            return;
        if (Soccer::State == Game_State::REPLAY)
            return skipReplay();
        if (!Soccer::isPlaying() || Game_GlobalVar::gamePaused || !Soccer::ball || Soccer::ball->ballResetTimer > 0)
            return step();

        const Match& match = *Soccer::matchCurrent;
        if (match.restartTime > longestRestart)
            throw Failure(fmt::format("nobody takes the {}", match.deadBall));

        const Player* carrier = match.playerInPossession.get();
        // The exchange notes the new carrier at once, so each change costs one reaction pause and
        // the next call acts on it.
        if (carrier != std::exchange(lastCarrier_, carrier))
            think(0.15f, 0.3f);
        else if (carrier && carrier->team == Soccer::teamPlayer)
            attack(match, *carrier);
        else
            defend(match, carrier);
    }

private:
    /// Taps the pitch to skip a replay that can be seen, never through a screen in front of it.
    static void skipReplay()
    {
        think(1, 1.5f);
        const Ref<Object> touched = ui::controlAt(screenCentre());
        // The state is read again because the replay may have ended during the pause above.
        if (Soccer::State == Game_State::REPLAY && touched && touched->name == "Button_Continue_Screen")
            tap(screenCentre());
    }

    void attack(const Match& match, const Player& carrier)
    {
        if (!match.ballInPlay) {
            if (match.restartTime < 1.2f || match.penalty_reset)
                return step();
            return swipe(tactics::chooseRestart(carrier, nerves.whole(0, 2) == 0 ? -1 : 1));
        }
        if (const std::optional<Stroke> kick = tactics::chooseKick(carrier))
            return swipe(*kick);
        sprintIfRested();
    }

    void defend(const Match& match, const Player* carrier)
    {
        const Player* tackler = match.playerControl.get();
        if (!tackler || !match.ballInPlay || match.penalty_taker)
            return step();
        // A loose ball has no carrier, so there is nobody to slide at.
        if (const std::optional<Stroke> slide = carrier ? tactics::chooseSlide(*tackler, *carrier) : std::nullopt)
            return swipe(*slide);
        sprintIfRested();
    }

    void sprintIfRested()
    {
        if (clocks::now() < nextSprint_)
            return think(0.1f, 0.15f);

        nextSprint_ = clocks::now() + secondsBetweenSprints;
        tap(screenCentre());
    }

    // Only compared, never followed, so it may outlast the player it points to.
    const Player* lastCarrier_ = nullptr;
    float nextSprint_ = 0;
};

bool isOver()
{
    return Soccer::State == Game_State::SHOW_RATINGS || Soccer::State == Game_State::SHOW_RESULTS;
}

}

void swipeOnPitch(Vec2 direction, float power)
{
    swipe({direction, power});
}

void tapOnPitch()
{
    tap(screenCentre());
}

void play(std::optional<float> seconds)
{
    if (Soccer::State == Game_State::MP_JOIN)
        return playAsGuest(seconds.value_or(longestMatch));

    // Kept between calls, so playing on in short stretches does not forget the last carrier or the
    // rest due between sprints.
    static Bot bot;
    const float end = clocks::now() + seconds.value_or(longestMatch);
    while (!isOver() && clocks::now() < end)
        bot.act();
    // Running out of time is an error only when the caller set no limit.
    if (!seconds && !isOver())
        throw Failure("the match does not come to an end");
}

}
