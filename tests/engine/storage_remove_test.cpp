/*
 * Makes a save file immutable through chattr and checks that storage::remove then reports failure
 * with an error set. Two rounds run on the same path: in the first the new content is still held,
 * in the second a failed release comes before the removal. Both must end with the old text on the
 * disk.
 */
#include "engine/storage/files.h"
#include "engine/system/host.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

namespace fs = std::filesystem;

bool setImmutable(const fs::path& file, bool isImmutable)
{
    const std::string command = fmt::format("chattr {}i '{}' 2>/dev/null", isImmutable ? '+' : '-', file.string());
    return std::system(command.c_str()) == 0;
}

TEST(Remove, AFileThatStaysOnTheDiskIsNeverReportedGone)
{
    // An ended career whose file the disk will not let go, while its new content is held or waits aside. Root removes
    // what it pleases, except an immutable file.
    const fs::path folder = host::dataFolder();
    const fs::path career = folder / "SAVE_GAME.sav";
    const fs::path journal = folder / "SAVES.journal";
    for (const bool isWaiting : {false, true}) {
        SCOPED_TRACE(isWaiting ? "waiting" : "held");
        fs::create_directories(folder);
        std::ofstream(career) << "ended";
        if (!setImmutable(career, true))
            GTEST_SKIP() << "chattr cannot make a file immutable here";

        storage::holdWrites();
        storage::write(career, "new");
        if (isWaiting) {
            storage::write(folder / "SAVE_SETTINGS.sav", "new");
            EXPECT_THROW(storage::releaseWrites(journal), storage::Error);
        }
        std::error_code error;
        EXPECT_FALSE(storage::remove(career, error));
        EXPECT_TRUE(error);
        if (!isWaiting)
            storage::releaseWrites(journal);

        // The flag goes before finishWrites, so the disk would now accept the new content: finding
        // "ended" below shows that the refused removal had still dropped it.
        setImmutable(career, false);
        storage::finishWrites(journal, {folder});
        std::ifstream stream(career);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), {}), "ended");
    }
}

}
