/*
 * Feeds pointer, key and text input to the game and runs its frames. Each act sets an input and
 * then calls `step`, because the game takes it in during a frame. `step` keeps the pace, waits for
 * the other processes, runs the frame and throws if a defect was logged, so any act or wait can
 * throw. The pace and the forgiving of missing texts hold for the whole process.
 */
#include "driver/hands.h"

#include "driver/lockstep.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/system/pacer.h"
#include "engine/system/screen.h"

#include <set>

namespace driver {
namespace {

Pacer pacer;
float pace = 0;
bool forgivesMissingTexts = false;

// 0.4 s is 12 frames; less than half a frame rounds to 0.
int framesIn(float seconds)
{
    return maths::roundToInt(seconds / clocks::standardFrame);
}

/// Presses at `from` and moves to `to`, leaving the finger down.
void stroke(Vec2 from, Vec2 to, float seconds, float bow)
{
    const Vec2 way = maths::normalized(to - from);
    // For a way straight up, (0, 1), the right is (1, 0).
    const Vec2 rightOfWay{way.y, -way.x};
    const int frames = std::max(framesIn(seconds), 1);

    input::feed::pointerDown(from);
    step();
    for (int frame = 1; frame <= frames; ++frame) {
        const float along = static_cast<float>(frame) / frames;
        // 4a(1 - a) is 0 at both ends and 1 at the middle: a bow of 40 stands off by 30 pixels a
        // quarter of the way along.
        input::feed::pointerMove(maths::lerp(from, to, along) + rightOfWay * (bow * 4 * along * (1 - along)));
        step();
    }
}

void lift(Vec2 pixel)
{
    input::feed::pointerUp(pixel);
    step();
}

void failOnDefects()
{
    std::vector<std::string> defects = logging::takeDefects();
    if (forgivesMissingTexts)
        std::erase_if(defects, [](const std::string& defect) {
            return defect.starts_with("Missing text") || defect.starts_with("Missing name");
        });
    if (defects.empty())
        return;

    // For looking round a game that is known to be incomplete.
    static const bool isForgiving = std::getenv("ZORVANE_FORGIVE_DEFECTS") != nullptr;
    static std::set<std::string> told;
    std::string report;
    for (const std::string& defect : defects) {
        // The insertion comes first, so the defect is remembered either way. A forgiven one that
        // returns every frame is thus told once.
        if (told.insert(defect).second || !isForgiving)
            report += "\n  " + defect;
    }
    if (!isForgiving)
        throw Failure("the game showed a defect:" + report);
    if (!report.empty())
        fmt::print(stderr, "forgiven:{}\n", report);
}

}

void step()
{
    // A pace of 2 asks for 60 frames in a real second, and a tiny one for at least 1.
    if (pace > 0)
        pacer.awaitFrame(std::max(framesIn(pace), 1));
    keepStep();
    frame::run();
    failOnDefects();
}

void forgiveMissingTexts()
{
    forgivesMissingTexts = true;
}

void wait(float seconds)
{
    for (int frames = framesIn(seconds); frames > 0; --frames)
        step();
}

bool waitUntil(const std::function<bool()>& condition, float seconds)
{
    // Checks before the first frame and again after the last, so 0 seconds means one check and no
    // frame.
    for (int frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        step();
    }
    return true;
}

void setPace(float timesRealTime)
{
    pace = timesRealTime;
}

void tap(Vec2 pixel)
{
    stroke(pixel, pixel, 0, 0);
    lift(pixel);
    step();
}

void swipe(Vec2 from, Vec2 to, float seconds, float bow)
{
    stroke(from, to, seconds, bow);
    lift(to);
}

void drag(Vec2 from, Vec2 to)
{
    stroke(from, to, 0.4f, 0);
    // The 9 frames at rest let the finger's speed fall to nothing before it lifts.
    wait(0.3f);
    lift(to);
    step();
}

void press(input::Key key)
{
    input::feed::keyDown(key);
    // Down and up each get a frame, so that the game can see the key held.
    step();
    input::feed::keyUp(key);
    step();
}

void type(std::string_view text)
{
    input::feed::text(text);
    step();
}

void resize(Size size)
{
    screen::resize(size);
    step();
}

}
