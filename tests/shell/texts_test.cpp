/*
 * Runs small hand-made tables through the string lookups, then walks whole enums and lists to see
 * that the shipped texts and flags cover them. The row helper makes lines for Strings::load, and
 * teamOf makes the bare teams that the flag lookups take. Lookups read the language from the
 * global save settings, so a test sets it just before it asks. Failures show up in two places, the
 * captured log and the list of defects, and a test reads these after the lookups they are to
 * judge.
 */
#include "engine/render/texture.h"
#include "shell/flags/flags.h"
#include "shell/globals/global_colors.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/football_texts.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/tactic.h"
#include "squad/team.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

// The count of languages includes English, which fills column 1. Each later text carries its own
// column number, so the default row ends in "text 21" and a result tells which column was read.
std::string row(const std::string& key, const std::string& english, int languages = 21)
{
    std::string line = key + '\t' + english;
    for (int column = 2; column <= languages; ++column)
        line += fmt::format("\ttext {}", column);
    return line + "\r\n";
}

Team teamOf(const std::string& id, const std::string& name = {})
{
    Team team;
    team.team = id;
    team.name = name;
    return team;
}

TEST(Strings, SkipsBadRowsAndLooksUpTheCurrentLanguage)
{
    const LogCapture log;
    // The odd rows are the blank line, the second "A" and "Short", which ends at column 20. The
    // break tag is written once with a plain and once with a full-width number sign, and both must
    // become a line break.
    Strings::load(row("A", "one<#NEWLINE>two<＃NEWLINE>three") + "\n" + row("A", "again") + row("Short", "s", 20));
    EXPECT_EQ(log.count("Exception caught"), 2);
    EXPECT_EQ(Strings::getString("A"), "one\ntwo\nthree");

    // Vietnamese is the last column, so this also proves that the carriage return of the line's
    // end is not left on the text.
    Soccer::saveSettings.setting_Language = g_Localization::VIETNAMESE;
    EXPECT_EQ(Strings::getString("A"), "text 21");
    EXPECT_EQ(Strings::getString(""), "");
    EXPECT_EQ(Strings::getString("Short"), "");
    EXPECT_EQ(log.count("Missing string = Short, language = VIETNAMESE"), 1);
    // One defect for all the lookups so far: asking for an empty key is no missing text.
    EXPECT_EQ(logging::takeDefects().size(), 1u);

    // The lookup itself turns US English into plain English in the settings, so the setting is
    // compared only after getString has run.
    Soccer::saveSettings.setting_Language = g_Localization::ENGLISH_US;
    EXPECT_EQ(Strings::getString("A"), "one\ntwo\nthree");
    EXPECT_EQ(Soccer::saveSettings.setting_Language, g_Localization::ENGLISH);
}

TEST(Strings, KeepsTheFirstNameOfAnId)
{
    const LogCapture log;
    // The name is the second cell and a third is ignored. The two failures are "b", which has no
    // name, and the repeated "a", which must not replace Ana.
    Strings_Name::load("a,Ana,Jr\r\nb\na,Other\n");
    EXPECT_EQ(Strings_Name::getString("a"), "Ana");
    EXPECT_EQ(Strings_Name::getString("b"), "");
    EXPECT_EQ(log.count("could not be loaded"), 2);
}

TEST(Strings, MapsDeviceLanguages)
{
    using enum g_Localization;
    // Chinese needs its region to choose a script, while Brazilian Portuguese falls to the one
    // Portuguese. An unsupported or empty tag gives English.
    const std::pair<const char*, g_Localization> cases[] = {{"pt_BR", PORTUGUESE},
                                                            {"zh_CN", CHINESE_SIMPLIFIED},
                                                            {"zh_TW", CHINESE_TRADITIONAL},
                                                            {"nb", NORWEGIAN},
                                                            {"pl", ENGLISH},
                                                            {"", ENGLISH}};
    for (const auto& [tag, language] : cases)
        EXPECT_EQ(Game_GlobalFunc::getLanguage(tag), language) << tag;
}

TEST(FootballTexts, EveryKeyTheyBuildIsInTheShippedTable)
{
    const LogCapture log;
    Tactic::Init();
    for (const TacticPtr& tactic : Soccer::tacticsList) {
        Soccer::saveData.formation = tactic->formation;
        for (int slot = 0; slot < Tactic::slots; ++slot)
            EXPECT_NE(Football::getPositionInFormation(slot), "");
    }
    // The three texts are joined, so a position passes if one of them is there. That lets the
    // goalkeeper have no side, while NONE must have none of the three.
    for (const Football::Position position : enumMembers<Football::Position>())
        EXPECT_EQ(
            (Football::getPosition(position) + Football::getPositionShort(position) + Football::getSide(position, true))
                .empty(),
            position == Football::Position::NONE);
    for (const Football::Morale morale : enumMembers<Football::Morale>())
        EXPECT_EQ(Football::getMorale({.morale = morale}, true).empty(),
                  Football::getMorale({.morale = morale}, false).empty());
    // The result is dropped on purpose: a language without a name would show as a defect or a
    // logged exception below.
    for (const g_Localization language : enumMembers<g_Localization>())
        Game_GlobalFunc::convertLanguageToString(language);

    EXPECT_THAT(logging::takeDefects(), testing::IsEmpty());
    EXPECT_EQ(log.count("Exception caught"), 0);
    EXPECT_EQ(Football::getSide(Football::Position::GK, true), "");
    EXPECT_EQ(Football::getSide(Football::Position::LWB, true), "(Left)");
}

TEST(FootballTexts, QualityGoesByBandAgeAndAbilities)
{
    Soccer::saveSettings.setting_Language = g_Localization::NONE; // Shows the keys themselves.
    // A band starts at its lower bound: 6.99 is still 01 and 7 is 02. Age counts only from 25 on:
    // at 21 that is a Wonderkid, at 22 plain 05, and 24.99 at 18 stays 04.
    const std::tuple<float, int, const char*> cases[] = {{6.99f, 30, "01"},     {7, 30, "02"},  {24.99f, 18, "04"},
                                                         {25, 21, "Wonderkid"}, {25, 22, "05"}, {29, 22, "06"}};
    for (const auto& [quality, age, band] : cases)
        EXPECT_EQ(Football::getQuality({.ageYears = age, .quality = quality}, false), std::string("S_Quality_") + band);

    const Abilities ability{.ability = Football::Special::CURLY};
    EXPECT_EQ(Football::getQualityColor({.special_01 = ability, .special_03 = ability}, true),
              Game_GlobalVar::ColorQuality_03);
}

TEST(Flags, EveryCountryHasItsPictureAndName)
{
    using namespace Game_GlobalFunc;
    flag_init();
    ASSERT_EQ(Soccer::flagDataList.size(), 109u);
    for (const TournamentFlags& country : Soccer::flagDataList) {
        EXPECT_TRUE(country.flag) << country.ID;
        // The team has an id but no name, so the text can only come from the country's id.
        EXPECT_NE(getClubOrCountry(teamOf(country.ID)), "") << country.ID;
    }

    // Canada's picture doubles as the one for unknown ids, so differing from it proves that an id
    // was found. Ids are matched by case, hence "England" gets the fallback.
    const gfx::SpriteRef fallback = getFlag(g_Nationality::CAN);
    EXPECT_EQ(getFlag("DR_CONGO"), getFlag(g_Nationality::COD));
    EXPECT_NE(getFlag("ENGLAND"), fallback);
    EXPECT_EQ(getFlag("England"), fallback);
    EXPECT_EQ(getFlagClub(teamOf("IN_NO_LEAGUE")), fallback);
    EXPECT_EQ(getClubOrCountry(teamOf("CLUB", "Harbour Town")), "Harbour Town");
}

}
