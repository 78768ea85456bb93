#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "support/programs.h"

#include <gmock/gmock.h>

namespace {

TEST(ToolOptions, WhatAProgramCannotHonourIsRefusedInOneLine)
{
    storage::write(host::dataFolder() / "empty.drive", "");
    storage::write(host::dataFolder() / "comments.drive", "# Nothing but a comment.\n\n");
    std::filesystem::create_directory(host::dataFolder() / "folder.drive");
    const struct {
        std::string_view program, arguments, said;
    } cases[] = {
        {"zorvane", "first second third", "zorvane: The following arguments were not expected: first second third"},
        {"zorvane-drive", "empty.drive second third", "The following arguments were not expected: second third"},
        {"zorvane-drive", "folder.drive", "zorvane-drive: cannot read the script folder.drive"},
        {"zorvane-drive", "/dev/null", "zorvane-drive: cannot read the script /dev/null"},
        {"zorvane-drive", "empty.drive", "zorvane-drive: the script empty.drive has no commands"},
        {"zorvane-drive", "comments.drive", "zorvane-drive: the script comments.drive has no commands"},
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
        EXPECT_THAT(output, testing::MatchesRegex("[a-z-]+: [^\n]+\n")) << program << " " << arguments;
        EXPECT_THAT(output, testing::HasSubstr(said)) << program << " " << arguments;
    }

    const auto [status, help] = runBuiltProgram("zorvane-soak", host::dataFolder(), "--help");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(help, testing::HasSubstr("--verbose"));
    EXPECT_THAT(help, testing::Not(testing::HasSubstr("--window")));
}

}
