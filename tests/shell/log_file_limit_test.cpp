// However long the game runs, its log keeps to a size, and keeps the newest lines.

#include "engine/core/frame.h"
#include "engine/core/objects/stage.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/system/runtime.h"
#include "shell/debug_log.h"
#include "shell/diagnostics/log_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Writes far more than both files may hold together, then checks their sizes and that the
// numbering runs on from the old file into the new one.
TEST(LogFileLimit, ALongSittingKeepsTheNewestLinesInTwoFilesOfBoundedSize)
{
    runtime::start();
    const fs::path log = host::dataFolder() / "Debug.log", old = host::dataFolder() / "Debug.old";
    storage::write(old, "a log of an earlier run");
    stage::create("Debug").add<Debug_LogToTextFile>();
    frame::run();
    // A log left by an earlier run must be gone, or its text would pass for this run's older
    // lines.
    EXPECT_FALSE(fs::exists(old));

    const std::string line(150, 'x');
    // The x's alone come to about three times the limit, so the older file has to be replaced
    // along the way.
    const int lines = 3 * Debug_LogToTextFile::largestFile / line.size();
    for (int number = 1; number <= lines; ++number)
        Debug_Log::Out(3, "Line {} {}", number, line);

    EXPECT_LE(fs::file_size(log), Debug_LogToTextFile::largestFile);
    EXPECT_LE(fs::file_size(old), Debug_LogToTextFile::largestFile);
    EXPECT_GT(fs::file_size(log) + fs::file_size(old), Debug_LogToTextFile::largestFile);
    const std::string newer = storage::read(log), older = storage::read(old);
    EXPECT_THAT(newer, testing::HasSubstr(fmt::format("Line {} ", lines)));
    // Not a line is lost where the new file begins.
    const auto numberAt = [](const std::string& text, std::size_t at) { return std::stoi(text.substr(at + 5)); };
    // The number starts five characters on, after "Line ", and stoi stops at the space behind it.
    EXPECT_EQ(numberAt(newer, newer.find("Line ")), numberAt(older, older.rfind("Line ")) + 1);
}

}
