#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "support/programs.h"

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

/// Runs the game with these arguments and no display; gives its exit status and all it wrote.
ProgramOutcome runGame(std::string_view arguments)
{
    return runBuiltProgram("zorvane", host::dataFolder(), arguments,
                           "env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy");
}

/// What a run that got past its checks says: it found no display to play on.
constexpr std::string_view startsPlaying = "cannot open a display";

TEST(Launch, RefusesSettingsThatNoRunCouldUse)
{
    const struct {
        std::string_view settings, said;
    } cases[] = {
        {"network.game_port = 70000", "network.game_port takes a port from 1 to 65535, not 70000"},
        {"network.game_port = 65536", "network.game_port takes a port from 1 to 65535, not 65536"},
        {"network.discovery_port = -1", "network.discovery_port takes a port from 1 to 65535, not -1"},
        {"network.game_port = 0", "network.game_port takes a port from 1 to 65535, not 0"},
        {"network = {game_port = 1, discovery_port = 65535}", startsPlaying},
        {"codes.debug = \"\"", "codes.debug must not be empty"},
        {"[codes]\ncreator = ''", "codes.creator must not be empty"},
        {"codes.debug = \"x\"", startsPlaying},
        {"network.discovery_address = \"lan\"",
         "network.discovery_address takes a numeric address such as 255.255.255.255, not \"lan\""},
        {"network.discovery_address = \"192.168.1.255\"", startsPlaying},
    };
    for (const auto& [settings, said] : cases) {
        storage::write(host::dataFolder() / "mine.toml", settings);
        const auto [status, output] = runGame("--config mine.toml --data-dir saves");
        EXPECT_EQ(status, 1) << settings;
        EXPECT_THAT(output,
                    testing::StartsWith(fmt::format("zorvane: {}{}", said == startsPlaying ? "" : "mine.toml: ", said)))
            << settings;
    }
}

/// A folder below the test's own whose path has that many characters.
std::string folderOfLength(std::size_t length)
{
    std::string folder = host::dataFolder().string();
    while (folder.size() < length)
        folder += "/" + std::string(std::min<std::size_t>(200, length - folder.size() - 1), 'f');
    return folder;
}

TEST(Launch, RefusesADataFolderWhosePathLeavesNoRoomForTheSaves)
{
    // The system takes paths of up to 4095 characters, and the longest that the game writes below its folder takes 65.
    const struct {
        std::size_t length;
        std::string_view career, said;
    } cases[] = {
        {4031, "zenith", "as the data folder: its path has 4031 characters, and the saves need one of at most 4030"},
        {4025, "league", "/league as the data folder: its path has 4032 characters"},
        {4030, "zenith", startsPlaying},
    };
    for (const auto& [length, career, said] : cases) {
        const std::string folder = folderOfLength(length);
        ASSERT_EQ(folder.size(), length);
        const auto [status, output] = runGame(fmt::format("--data-dir {} --career {}", folder, career));
        EXPECT_EQ(status, 1) << length;
        EXPECT_THAT(output, HasSubstr(said)) << length;
        if (said != startsPlaying) {
            EXPECT_THAT(output, testing::StartsWith(fmt::format("zorvane: cannot use {}", folder)));
            EXPECT_FALSE(std::filesystem::exists(folder)) << "refused before it is made";
        }
    }
}

}
