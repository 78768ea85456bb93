/*
 * Feeds settings texts and files to the configuration and checks both the values it takes and the
 * exact messages it refuses with. The refusals cover keys of too many parts, files that are too
 * long, paths that are no files and names that are not known. The texts are given under a file
 * name of their own, which the messages have to repeat.
 */
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/system/startup_error.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

// dotted(3) gives "a.a.a".
std::string dotted(int parts, std::string_view part = "a")
{
    std::string key(part);
    for (int i = 1; i < parts; ++i)
        key += fmt::format(".{}", part);
    return key;
}

TEST(SettingsFile, AKeyOfManyPartsIsRefusedAsNoSettingBeforeItCanExhaustTheStack)
{
    // Forty inline tables, each under a key of 8 parts, make 320 levels although no single key is
    // long. The message names x and 15 more parts, 16 in all.
    std::string nested = "x = ";
    for (int i = 0; i < 40; ++i)
        nested += fmt::format("{{ {} = ", dotted(8));
    nested += "1" + std::string(40, '}');

    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("[{}]\n", dotted(100000)),
         "mine.toml: there is no setting at line 1, whose name has 100000 parts"},
        {fmt::format("[saves]\n\n{} = 1\n", dotted(30000)),
         "mine.toml: there is no setting at line 3, whose name has 30000 parts"},
        {fmt::format("[[{}]]\n", dotted(17, "\"a.b\"")), "mine.toml: there is no setting at line 1, whose name has 17 "
                                                         "parts"},
        {fmt::format("a = \"\"\"\n{}\"\"\"\n[ {} ]", dotted(20), dotted(20, "'q'")),
         "mine.toml: there is no setting at line 3, whose name has 20 parts"},
        // Each key is short, but inline tables nest them.
        {nested, "mine.toml: there is no setting x." + dotted(15)},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { config::overrideFromText(entry.first, "mine.toml"); },
                    testing::ThrowsMessage<StartupError>(testing::StrEq(entry.second)))
            << entry.first.substr(0, 80);
    }
}

TEST(SettingsFile, DotsInTextsAndCommentsAreNoKeys)
{
    const std::string many = dotted(200);
    config::overrideFromText(
        fmt::format("# {}\n[saves] # {}\ncareer_password = \"{}\"\nsettings_password = '''\n{}\n'''", many, many, many,
                    many),
        "mine.toml");
    EXPECT_EQ(config::text("saves.career_password"), many);
    // TOML drops a line break right after the opening quotes but keeps the one before the closing
    // quotes.
    EXPECT_EQ(config::text("saves.settings_password"), many + "\n");
    // The escaped quote belongs to the text and must not end it.
    config::overrideFromText(fmt::format("network.discovery_address = \"{}\\\"\"", many), "mine.toml");
    EXPECT_EQ(config::text("network.discovery_address"), many + "\"");
}

TEST(SettingsFile, AFileTooLongForSettingsIsRefusedUnread)
{
    const std::filesystem::path huge = host::dataFolder() / "huge.toml";
    std::filesystem::create_directories(huge.parent_path());
    std::ofstream(huge).close();
    // Sets the length to 2 MiB without writing any content.
    std::filesystem::resize_file(huge, 2 << 20);
    EXPECT_THAT([&] { config::overrideFromFile(huge); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("huge.toml is longer than any settings")));
    // What is no file is not read at all: a device would give for ever, a pipe that nobody writes to would wait.
    EXPECT_THAT([] { config::overrideFromFile("/dev/zero"); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("/dev/zero: it is not a file")));

    // A long name is cut in the message, between two characters.
    std::string name = "x";
    for (int i = 0; i < 100; ++i)
        name += "é";
    EXPECT_THAT([&] { config::overrideFromText(fmt::format("[saves]\n\"{}\" = 1", name), "mine.toml"); },
                testing::ThrowsMessage<StartupError>(
                    testing::StrEq(fmt::format("mine.toml: there is no setting saves.{}…", name.substr(0, 53)))));
}

}
