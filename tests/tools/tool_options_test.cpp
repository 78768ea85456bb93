/*
 * Starts built programs with arguments or scripts they have to refuse, and expects exit status 1
 * and one line of output that names the fault. The script files are all written to the data folder
 * first, and the table then pairs each command line with a piece of the expected message. A last
 * run asks the soak for its help, which must succeed and leave out an option that the table shows
 * being refused.
 */
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "support/programs.h"

#include <gmock/gmock.h>

namespace {

TEST(ToolOptions, WhatAProgramCannotHonourIsRefusedInOneLine)
{
    storage::write(host::dataFolder() / "empty.drive", "");
    storage::write(host::dataFolder() / "comments.drive", "# Nothing but a comment.\n\n");
    // It has a script's name but cannot be read as a file, unlike empty.drive, which can be read
    // and holds nothing.
    std::filesystem::create_directory(host::dataFolder() / "folder.drive");
    storage::write(host::dataFolder() / "often.drive", "repeat 1e9\nwait 1\nend\n");
    // Both counts are within the limit of 10000 for one repeat, but 2000 x 1000 waits make 2000000
    // commands, twice what a script may have.
    storage::write(host::dataFolder() / "nested.drive", "repeat 2000\nrepeat 1000\nwait 1\nend\nend\n");
    // Each of five files includes the next ten times.
    for (int level = 0; level < 5; ++level) {
        // Six small files ask for 10 + 100 + 1000 + 10000 + 100000 = 111110 includes, far over the
        // limit of 10000.
        std::string includes;
        for (int time = 0; time < 10; ++time)
            includes += fmt::format("include wide{}.drive\n", level + 1);
        storage::write(host::dataFolder() / fmt::format("wide{}.drive", level), includes);
    }
    // Ends the chain, since wide4.drive includes this file.
    storage::write(host::dataFolder() / "wide5.drive", "wait 0\n");
    const struct {
        std::string_view program, arguments, said;
    } cases[] = {
        {"zorvane", "first second third", "zorvane: The following arguments were not expected: first second third"},
        {"zorvane-drive", "empty.drive second third", "The following arguments were not expected: second third"},
        {"zorvane-drive", "folder.drive", "zorvane-drive: cannot read the script folder.drive"},
        {"zorvane-drive", "/dev/null", "zorvane-drive: cannot read the script /dev/null"},
        {"zorvane-drive", "empty.drive", "zorvane-drive: the script empty.drive has no commands"},
        {"zorvane-drive", "comments.drive", "zorvane-drive: the script comments.drive has no commands"},
        // Repeats and includes that would write out more than memory holds, or take hours to read.
        {"zorvane-drive", "often.drive", "often.drive:1: repeat takes a whole number of times from 0 to 10000"},
        {"zorvane-drive", "nested.drive", "nested.drive:5: the script has more than 1000000 commands"},
        {"zorvane-drive", "wide0.drive", "the script includes more than 10000 files"},
        // Each trial of the soak chooses its own career, window and folder.
        {"zorvane-soak", "monkey --window 2560x1080", "not expected: --window 2560x1080"},
        {"zorvane-soak", "kills --career league", "not expected: --career league"},
        {"zorvane-soak", "damage --data-dir saves", "not expected: --data-dir saves"},
        {"zorvane-soak", "monkey --config mine.toml", "not expected: --config mine.toml"},
        {"zorvane-soak", "monkey --step 3", "zorvane-soak: --step is for the kills alone"},
        {"zorvane-soak", "kills --count many", "zorvane-soak: --count takes a whole number from 1, not \"many\""},
        {"zorvane-soak", "kills --jobs 0", "zorvane-soak: --jobs takes a whole number from 1, not \"0\""},
        {"zorvane-soak", "kills --seed 2x", "zorvane-soak: --seed takes a whole number from 0, not \"2x\""},
    };
    for (const auto& [program, arguments, said] : cases) {
        const auto [status, output] =
            runBuiltProgram(program, host::dataFolder(), arguments, "env -u DISPLAY SDL_AUDIODRIVER=dummy");
        EXPECT_EQ(status, 1) << program << " " << arguments;
        // The pattern has to match the whole output, so a second line, such as a usage hint, fails
        // the test.
        EXPECT_THAT(output, testing::MatchesRegex("[a-z-]+: [^\n]+\n")) << program << " " << arguments;
        EXPECT_THAT(output, testing::HasSubstr(said)) << program << " " << arguments;
    }

    const auto [status, help] = runBuiltProgram("zorvane-soak", host::dataFolder(), "--help");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(help, testing::HasSubstr("--verbose"));
    EXPECT_THAT(help, testing::Not(testing::HasSubstr("--window")));
}

}
