/*
 * Asks the soak for two trials from a seed that leaves room for one, and expects status 1 and a
 * message giving both counts.
 */
#include "engine/system/host.h"
#include "support/programs.h"

#include <gmock/gmock.h>

namespace {

TEST(SoakSeeds, TrialsWhoseSeedsRunPastTheLargestNumberAreRefusedNotSkipped)
{
    const auto [status, output] =
        runBuiltProgram("zorvane-soak", host::dataFolder(), "damage --seed 2147483646 --count 2",
                        "env -u DISPLAY SDL_AUDIODRIVER=dummy");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::HasSubstr("zorvane-soak: --seed 2147483646 leaves room for 1 trial, not 2"));
}

}
