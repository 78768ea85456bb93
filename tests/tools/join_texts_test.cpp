/*
 * Runs the join-texts tool as a separate process over small files in the data folder, then checks
 * its exit status, the table it writes and the faults it prints. Each test first joins sound files
 * and then adds spoilt ones beside those left from the first run. The language table is also
 * loaded through Strings, so the tool's format is checked against its reader.
 */
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/text/unicode.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;

namespace {

/// Runs the tool, which is built beside this program, in the data folder.
bool join(std::string_view arguments)
{
    const auto tool = std::filesystem::canonical("/proc/self/exe").replace_filename("join-texts");
    // The redirect comes after the cd, so faults lands in the data folder and holds the latest run
    // alone.
    return std::system(fmt::format("cd '{}' && '{}' {} 2>faults", host::dataFolder().string(), tool.string(), arguments)
                           .c_str()) == 0;
}

TEST(JoinTexts, GivesEachLanguageItsColumnOrNamesWhatIsWrong)
{
    const std::filesystem::path in = host::dataFolder() / "in";
    for (const g_Localization language : enumMembers<g_Localization>())
        storage::write(in / (unicode::toLower(enumName(language)) + ".tsv"),
                       fmt::format("# note\nA\tin\\n{}\r\n", language));
    ASSERT_TRUE(join("table in out"));
    Strings::load(storage::read(host::dataFolder() / "out"));
    for (int column = 1; column <= static_cast<int>(g_Localization::VIETNAMESE); ++column) {
        Soccer::saveSettings.setting_Language = static_cast<g_Localization>(column);
        // The file held a backslash and an n, then a CR LF ending; the text that comes back has a
        // real line feed and no CR.
        EXPECT_EQ(Strings::getString("A"), fmt::format("in\n{}", Soccer::saveSettings.setting_Language));
    }

    // Keys the code builds from a beginning, and player names, are not asked for whole.
    storage::write(host::dataFolder() / "code/screen.cpp", R"(text("S_Unwritten"); text("A"); key("S_C_", "S_Name");)");
    // A second A, an empty C, and a B that german.tsv lacks: one run has to report them all, not
    // stop at the first.
    storage::write(in / "english.tsv", "A\tone\nB\tbee\nA\tagain\nC\t\n");
    std::filesystem::remove(in / "thai.tsv");
    EXPECT_FALSE(join("table in out code"));
    const std::string faults = storage::read(host::dataFolder() / "faults");
    EXPECT_THAT(faults, testing::AllOf(HasSubstr("english.tsv: A is repeated"), HasSubstr("english.tsv: C is empty"),
                                       HasSubstr("german.tsv: B is missing"), HasSubstr("thai.tsv is missing"),
                                       HasSubstr("S_Unwritten is asked for by the code")));
    EXPECT_THAT(faults, testing::Not(testing::AnyOf(HasSubstr("S_C_ is"), HasSubstr("S_Name is"))));
}

TEST(JoinTexts, NumbersEachHalfOfAPoolFromOneOrNamesWhatIsWrong)
{
    // The empty line parts first names from surnames, and the count restarts there: Cole is
    // 1000001 again, not 1000003.
    storage::write(host::dataFolder() / "pools/ENG.txt", "Al\nBo\n\nCole\n");
    ASSERT_TRUE(join("names pools out"));
    EXPECT_EQ(storage::read(host::dataFolder() / "out"), "S_NameFirst_NULL,---\nS_NameFirst_ENG_1000001,Al\nS_"
                                                         "NameFirst_ENG_1000002,Bo\nS_NameSurname_ENG_1000001,Cole\n");

    storage::write(host::dataFolder() / "pools/ESP.txt", "Juan\nJosé, hijo\n\nPérez\n\nGómez\n");
    storage::write(host::dataFolder() / "pools/ITA.txt", "Luca\nRossi \n");
    EXPECT_FALSE(join("names pools out"));
    EXPECT_THAT(storage::read(host::dataFolder() / "faults"),
                testing::AllOf(HasSubstr("ESP.txt: José, hijo has a comma"),
                               HasSubstr("ESP.txt has more than one empty line"),
                               HasSubstr("ITA.txt: Rossi  has a blank"), HasSubstr("ITA.txt has no empty line")));
}

}
