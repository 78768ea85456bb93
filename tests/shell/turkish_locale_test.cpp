#include "engine/core/string_edits.h"
#include "engine/render/texture.h"
#include "engine/system/host.h"
#include "shell/flags/flags.h"
#include "shell/globals/global_colors.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

/// Sets the C library's character classes to Turkish, in which "i" and "I" are not each other's capital and small
/// letter. Whether it could: the machine needs localedef and the locale's sources.
bool isTurkishSet()
{
    const std::string locales = (host::dataFolder() / "locales").string();
    std::filesystem::create_directories(locales);
    const std::string make = "localedef -i tr_TR -f ISO-8859-9 " + locales + "/tr_TR.ISO-8859-9 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0)
        return false;
    setenv("LOCPATH", locales.c_str(), 1);
    return std::setlocale(LC_CTYPE, "tr_TR.ISO-8859-9") != nullptr;
}

TEST(TurkishCLocale, LeavesCountriesTheirFlagsAndNamesTheirCase)
{
    if (!isTurkishSet())
        GTEST_SKIP() << "localedef or the Turkish locale's sources are missing";
    ASSERT_NE(std::toupper('i'), 'I') << "the locale set changes nothing";

    EXPECT_EQ(asciiUpper("Belgium"), "BELGIUM");
    EXPECT_TRUE(equalsIgnoringAsciiCase("squad.xml", "SQUAD.XML"));
    EXPECT_FALSE(equalsIgnoringAsciiCase("SQUAD.xml", "SQUAD.xm"));

    Game_GlobalFunc::flag_init();
    const gfx::SpriteRef fallback = Game_GlobalFunc::getFlag(g_Nationality::CAN);
    for (const char* country : {"BELGIUM", "TUNISIA", "FINLAND", "ITALY"})
        EXPECT_NE(Game_GlobalFunc::getFlag(country), fallback) << country;
    std::setlocale(LC_CTYPE, "C");
}

}
