/*
 * Feeds two quick taps at once and checks that sampling hands them out over several frames,
 * without losing a press or a release.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

namespace {

struct Seen {
    bool pressed, held, released;
    Vec2 position;

    bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Seen& seen)
{
    return stream << (seen.pressed ? "pressed " : "") << (seen.held ? "held " : "")
                  << (seen.released ? "released " : "") << "at " << seen.position.x << ", " << seen.position.y;
}

Seen sampled()
{
    input::sample();
    const input::Pointer& pointer = input::pointer();
    return {pointer.pressed, pointer.held, pointer.released, pointer.position};
}

TEST(Input, TwoTapsWithinOneFrameEachLandWhereTheyWereMade)
{
    input::feed::pointerDown({10, 20});
    input::feed::pointerUp({11, 21});
    input::feed::pointerDown({300, 400});
    input::feed::pointerMove({305, 405});
    input::feed::pointerUp({310, 410});
    input::feed::pointerMove({500, 600});

    // The braces run the five samples from left to right, one per frame. The move to 305, 405 gets
    // no frame of its own, because the release at 310, 410 follows it; the last move comes through
    // with no button held.
    EXPECT_THAT((std::vector{sampled(), sampled(), sampled(), sampled(), sampled()}),
                testing::ElementsAre(Seen{true, true, false, {10, 20}}, Seen{false, false, true, {11, 21}},
                                     Seen{true, true, false, {300, 400}}, Seen{false, false, true, {310, 410}},
                                     Seen{false, false, false, {500, 600}}));
}

}
