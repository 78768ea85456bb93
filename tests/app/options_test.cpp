/*
 * Checks how the game takes its command line, settings files and environment. The first test calls
 * the parser directly, while the others run the built program and judge its exit status and
 * output. Having no display, a run that accepts all it was given still stops with status 1 at
 * "cannot open a display", so the message tells acceptance from refusal, not the status.
 */
#include "app/options.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/system/startup_error.h"
#include "support/programs.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace {

using testing::HasSubstr;

TEST(Options, AreReadFromTheCommandLine)
{
    app::Options options;
    ASSERT_TRUE(app::parseOptions("zorvane", "",
                                  {"--window", "1280x720", "--data-dir", "saves", "--career", "league", "--config",
                                   "mine.toml", "--window", "720x1280"},
                                  options));
    EXPECT_EQ(options.window, Size(720, 1280)) << "the last word holds";
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_TRUE(options.isLeagueCareer);
    EXPECT_EQ(options.configFile, "mine.toml");

    app::Options plain;
    ASSERT_TRUE(app::parseOptions("zorvane", "", {"--career", "zenith"}, plain));
    // Without `--window` the size stays unset, and zenith leaves the league flag off.
    EXPECT_FALSE(plain.window || plain.isLeagueCareer);
    // Asking for help gives false, as there is no game to start.
    EXPECT_FALSE(app::parseOptions("zorvane", "", {"--help"}, plain));

    // Besides missing or surplus parts, these cover a side that is too small, one that is too
    // large, a sign, and full-width digits, which look like numbers but are not ASCII.
    for (const auto& size : {"720", "x1280", "720x", "100x1280", "720x9000", "-720x1280", "720x1280x2", "７２０x1280"})
        EXPECT_EQ(app::parseWindowSize(size), std::nullopt) << size;
}

/// Runs the game with these arguments and no display; gives its exit status and all it wrote.
ProgramOutcome runGame(std::string_view arguments)
{
    return runBuiltProgram("zorvane", host::dataFolder(), arguments,
                           "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy");
}

TEST(Options, AnythingAmissIsToldInOneLineAndEndsTheGame)
{
    // Each of these files holds the word "secret" as a value, so that the loop can prove that no
    // message repeats what a settings file contains. The second one also lacks its closing quote,
    // which makes it invalid TOML.
    storage::write(host::dataFolder() / "unknown.toml", "[saves]\nkey = \"secret\"\n");
    storage::write(host::dataFolder() / "broken.toml", "saves.career_password = \"secret\n");
    storage::write(host::dataFolder() / "wrong.toml", "network.game_port = \"secret\"\n");
    const struct {
        std::string arguments, said;
    } cases[] = {
        {"--window 10x10", "--window takes a size such as 720x1280"},
        {"--window", "--window"},
        {"--career cup", "--career takes zenith or league, not \"cup\""},
        {"--bogus", "--bogus"},
        {"extra", "extra"},
        {"--config missing.toml", "cannot read the settings file missing.toml"},
        {"--config unknown.toml", "unknown.toml: there is no setting saves.key"},
        {"--config broken.toml", "broken.toml: not valid TOML at line 1"},
        {"--config wrong.toml", "wrong.toml: network.game_port must be a whole number"},
        {"--data-dir unknown.toml", "cannot use"},
        {"--data-dir here", "cannot open a display"},
    };
    for (const auto& [arguments, said] : cases) {
        const auto [status, output] = runGame(arguments);
        EXPECT_EQ(status, 1) << arguments;
        // The pattern has to match the whole output, so a second line, or one without the
        // program's name in front, fails.
        EXPECT_THAT(output, testing::MatchesRegex("zorvane: [^\n]+\n")) << arguments;
        EXPECT_THAT(output, HasSubstr(said)) << arguments;
        EXPECT_THAT(output, testing::Not(HasSubstr("secret"))) << arguments;
    }

    const auto [status, help] = runGame("--help");
    // Help is the one run here that succeeds.
    EXPECT_EQ(status, 0);
    for (const char* option : {"--window WxH", "--data-dir DIR", "--career zenith|league", "--config FILE"})
        EXPECT_THAT(help, HasSubstr(option));
}

TEST(Options, WhatTheGameIsGivenFromOutsideIsRefusedInOneLineThatShowsItSafely)
{
    const std::filesystem::path folder = host::dataFolder();
    // Opening a pipe that nobody writes to would block for ever, so the game has to see that it is
    // not a regular file before it reads.
    ASSERT_EQ(mkfifo((folder / "pipe.toml").c_str(), 0600), 0);
    storage::write(folder / "bogus.toml", "[bogus]\n");
    // An empty table stands where a number belongs; the file below has empty sections, which are
    // valid and change nothing.
    storage::write(folder / "emptyport.toml", "network.game_port = {}\n");
    storage::write(folder / "emptysection.toml", "[network]\n[saves]\n");
    // 99999999999 does not fit in 32 bits. Under a known name it is told as out of range, but
    // under an unknown name, as in the next file, the name is what is told.
    storage::write(folder / "huge.toml", "network.game_port = 99999999999\n");
    storage::write(folder / "hugebogus.toml", "bogus = 99999999999\n");
    // TOML turns the escape into a real line break inside the key, and the message has to write it
    // as \n again to stay on one line.
    storage::write(folder / "breaks.toml", "\"a\\nb\" = 1\n");
    // The key holds a terminal colour sequence and the character that reverses the direction of
    // text. Printed raw, they would change how the terminal shows the message, so both are
    // expected as visible escapes.
    storage::write(folder / "escape.toml", "\"\\u001b[31mred\\u202eHost\" = 1\n");
    const struct {
        std::string environment, arguments, said;
    } cases[] = {
        {"", "--config pipe.toml", "cannot read the settings file pipe.toml: it is not a file"},
        {"", "--config .", "cannot read the settings file .: it is not a file"},
        {"", "--config bogus.toml", "bogus.toml: there is no setting bogus"},
        {"", "--config emptyport.toml", "emptyport.toml: network.game_port must be a whole number"},
        {"", "--config emptysection.toml --data-dir saves", "cannot open a display"},
        {"", "--config huge.toml", "huge.toml: network.game_port is out of range, at 99999999999"},
        {"", "--config hugebogus.toml", "hugebogus.toml: there is no setting bogus"},
        {"", "--config breaks.toml", "breaks.toml: there is no setting a\\nb"},
        {"", "--config escape.toml", "escape.toml: there is no setting \\x1b[31mred\\u{202e}Host"},
        {"", "--data-dir ''", "--data-dir takes a folder, not \"\""},
        {"", "--config ''", "--config takes a file, not \"\""},
        {"", "--data-dir= --verbose", "--data-dir takes a folder, not \"\""},
        {"", "--career \"$(printf 'cup\\nleague')\"", "--career takes zenith or league, not \"cup\\nleague\""},
        {"HOME= ", "", "HOME is \"\", not a folder from the root"},
        {"HOME=saves ", "", "HOME is \"saves\", not a folder from the root"},
    };
    for (const auto& [environment, arguments, said] : cases) {
        // The arguments pass through a shell, which is why the cases can use '' for an empty word
        // and printf for a line break. With XDG_DATA_HOME unset, the start has to rely on HOME,
        // which the last two cases spoil.
        const auto [status, output] = runBuiltProgram(
            "zorvane", folder, arguments,
            // A start that waits for ever is cut short, and fails.
            fmt::format("timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME {}SDL_AUDIODRIVER=dummy",
                        environment));
        // A run cut short by `timeout` gives 124, not 1.
        EXPECT_EQ(status, 1) << arguments;
        EXPECT_THAT(output, testing::MatchesRegex("zorvane: [^\n]+\n")) << arguments;
        EXPECT_THAT(output, HasSubstr(said)) << arguments;
    }
}

}
