#include "soak/trials.h"

#include "driver/monkey.h"
#include "engine/core/objects/stage.h"

namespace soak {

void monkeyTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots)
{
    // Half the monkeys are new to the game, in either career; the others take over a career in progress. A third of
    // them hold the device sideways from the start, so that the start-up and the way home are tried that way too.
    const bool isLeagueCareer = seed % 4 < 2 ? seed % 2 == 0 : restore(seed, scratch, snapshots).isLeagueCareer;
    const bool isTurned = seed % 3 == 0;

    for (const bool isSecondHalf : {false, true}) {
        inNewProcess([&] {
            resume(scratch, isLeagueCareer, 2 * seed + isSecondHalf, isTurned);
            driver::monkey(monkeySeconds / 2);
            if (isSecondHalf)
                driver::goHome();
            stage::quit();
        });
    }
}

}
