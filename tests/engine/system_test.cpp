/*
 * Checks frame pacing, pointer sampling, configuration errors and link opening without real time,
 * real input or a browser. The pacer runs on a clock that the test moves by hand, pointer events
 * are fed in before each sample, and opened links are read back from a list.
 */
#include "engine/core/clocks.h"
#include "engine/input/input.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/system/pacer.h"
#include "engine/system/startup_error.h"

#include <gmock/gmock.h>

#include <numeric>
#include <span>

namespace {

/// A wall clock that moves only when the loop works or the pacer sleeps.
struct PacedLoop {
    using Clock = Pacer::Clock;
    Clock::time_point time{std::chrono::seconds(100)};
    // Both lambdas hold this, so a copied or moved PacedLoop would still drive the first one's
    // clock. The max keeps a wait for a moment already past from turning time back.
    Pacer pacer{{[this] { return time; }, [this](Clock::time_point until) { time = std::max(time, until); }}};

    /// The frame times of frames that each work so many milliseconds.
    std::vector<float> run(std::initializer_list<double> milliseconds)
    {
        std::vector<float> frames;
        for (const double work : milliseconds) {
            // The wait comes before the work, so each piece of work shows up in the next frame's
            // time.
            frames.push_back(pacer.awaitFrame(30));
            time += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double, std::milli>(work));
        }
        return frames;
    }
};

float sum(std::span<const float> frames)
{
    return std::accumulate(frames.begin(), frames.end(), 0.0f);
}

TEST(Pacer, ALateFrameIsMadeUpSoThatTheRateHolds)
{
    PacedLoop loop;
    loop.run({10});
    const std::vector<float> frames = loop.run({10, 50, 10, 45, 40, 10, 10, 10, 10, 10});
    EXPECT_NEAR(frames[0], 1 / 30.0f, 1e-6f);
    // This frame follows the 50 ms of work and comes 16.7 ms late; the next follows 10 ms and is
    // shortened by as much, which brings the sum back to ten thirtieths.
    EXPECT_NEAR(frames[2], 0.05f, 1e-6f);
    EXPECT_LT(frames[3], 1 / 30.0f);
    EXPECT_NEAR(sum(frames), 10 / 30.0f, 1e-5f);
    EXPECT_NEAR(frames.back(), 1 / 30.0f, 1e-6f);
}

TEST(Pacer, AfterALongStallTheGameGoesOnAtItsPace)
{
    PacedLoop loop;
    loop.run({10, 2000});
    const std::vector<float> frames = loop.run({10, 10, 10, 10, 10, 10});
    EXPECT_NEAR(frames[0], 2.0f, 1e-4f);
    // Of the two seconds lost, only framesMadeUp frames are caught up, so the game does not race
    // through the whole backlog.
    EXPECT_NEAR(sum(std::span(frames).subspan(1)), 5 / 30.0f - Pacer::framesMadeUp / 30.0f, 1e-5f);

    // However short the wait, the game's frame never takes no time.
    clocks::advance(loop.pacer.awaitFrame(30) * 0);
    EXPECT_GT(clocks::frameTime(), 0);
}

TEST(Input, ATapWithinOneFrameIsHeldThenReleased)
{
    input::feed::pointerDown({10, 20});
    input::feed::pointerUp({30, 40});

    // Both events came before this sample, yet it shows only the press, at its own position; the
    // release waits for the next one.
    input::sample();
    EXPECT_TRUE(input::pointer().pressed && input::pointer().held && !input::pointer().released);
    EXPECT_EQ(input::pointer().position, Vec2(10, 20));
    input::sample();
    EXPECT_TRUE(input::pointer().released && !input::pointer().held && !input::pointer().pressed);
    EXPECT_EQ(input::pointer().position, Vec2(30, 40));
    input::sample();
    EXPECT_FALSE(input::pointer().released);
}

TEST(Config, ABadFileIsRefusedWithoutQuotingIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[saves]\nno_such_key = 1", "mine.toml: there is no setting saves.no_such_key"},
        {"\npassword = secret", "mine.toml: not valid TOML at line 2, column 12"},
    };
    // The messages give the key's name or the place of the error, but never the value: column 12
    // is where the unquoted word begins.
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { config::overrideFromText(entry.first, "mine.toml"); },
                    testing::ThrowsMessage<StartupError>(testing::StrEq(entry.second)));
    }
    EXPECT_THROW(config::overrideFromFile(host::dataFolder() / "absent.toml"), StartupError);
}

TEST(Host, UnattendedRunsRecordLinksInsteadOfOpeningThem)
{
    EXPECT_FALSE(host::open(""));
    EXPECT_FALSE(host::open("--help"));
    EXPECT_TRUE(host::open("mailto:a@example.org?subject=" + host::escapeForLink("ä & b")));
    EXPECT_THAT(host::openedLinks(), testing::ElementsAre("mailto:a@example.org?subject=%C3%A4%20%26%20b"));
}

}
