/*
 * Checks the shipped text and name tables in every language, partly on the raw rows and partly
 * through the game's own lookups. The helpers split a table into cells and reduce a text to its
 * missing glyphs, its markup or its places, so that tests compare short strings and sets. A
 * language is known by its column: the tests on raw rows count along languageTags, the others cast
 * the column to g_Localization, and the two orders must agree. The last test goes further and
 * builds a squad for each nation to see the names in use.
 */
#include "career/tournament/tournament.h"
#include "engine/system/assets.h"
#include "engine/text/font.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"
#include "screens/squad/ability_icons.h"
#include "shell/flags/flags.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "squad/name_pools.h"
#include "support/club_fixture.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>
#include <span>
#include <sstream>

namespace {

using Row = std::vector<std::string>;
using Translations = ClubFixture;

// The order is that of the columns in texts.tsv, where column 0 is the key: "en" at index 0 reads
// column 1 and "vi" at index 20 reads column 21. A new language must go in at the same place here,
// in the table and in the enum.
constexpr std::array languageTags{"en", "es", "zh", "zh_TW", "de", "it", "fr", "pt", "ja", "da", "nl",
                                  "fi", "el", "id", "ko",    "nb", "ru", "sv", "th", "tr", "vi"};

// Splits at every separator, with no quoting. An empty cell at the very end of a line is not
// returned, so a row whose last translation is blank comes out short and the at() of a caller
// throws. A blank line gives an empty row.
std::vector<Row> rowsOf(std::string_view asset, char separator)
{
    std::vector<Row> rows;
    std::istringstream lines(assets::read(asset));
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with('#'))
            continue;
        std::istringstream cells(line);
        Row& row = rows.emplace_back();
        for (std::string cell; std::getline(cells, cell, separator);)
            row.push_back(cell);
    }
    return rows;
}

/// The characters of the text, or of its capitals, that some font has in none of its typefaces.
std::string withoutGlyphs(const std::string& text)
{
    const std::u32string used = unicode::decode(text + unicode::toUpper(text));
    const std::set<char32_t> characters(used.begin(), used.end());

    std::u32string missing;
    // Each font must manage alone, since a glyph in one font is no help to another. Within a font
    // one face that has the character is enough. A character that two fonts lack is listed twice.
    for (const Row& row : rowsOf("fonts.tsv", '\t')) {
        std::vector<const Typeface*> faces;
        for (const std::string& pattern : fonts::find(row.at(0))->faces)
            faces.push_back(&Typeface::named(pattern));
        for (const char32_t character : characters)
            if (std::ranges::none_of(faces, [=](const Typeface* face) { return face->has(character); }))
                missing += character;
    }
    return unicode::encode(missing);
}

// Joins the matches in their order, so two texts agree only if they have the same tags, equally
// often and in the same sequence: "a<b>c</b>" gives "<b></b>".
std::string matchesOf(const std::string& text, const std::regex& pattern)
{
    std::string found;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        found += match->str();
    return found;
}

// A set forgets order and repeats: "{1} of {0}, {1}" gives {0} and {1}. That is what leaves a
// translation free to move its places about.
std::set<std::string> placesOf(const std::string& text)
{
    static const std::regex place("\\{[0-9]+\\}");
    std::set<std::string> places;
    for (std::sregex_iterator match(text.begin(), text.end(), place), end; match != end; ++match)
        places.insert(match->str());
    return places;
}

TEST_F(Translations, EveryCharacterOfEveryTextAndNameHasAGlyph)
{
    const std::vector<Row> table = rowsOf("texts.tsv", '\t');
    // The names are the same in every language, so they are added to each language's texts and
    // tested along with them.
    std::string names;
    for (const Row& row : rowsOf("player_names.txt", ','))
        names += row.at(1);

    for (std::size_t language = 0; language < languageTags.size(); ++language) {
        // Must come before withoutGlyphs, which also takes capitals, and these can depend on the
        // language: Turkish has a dotted capital for "i".
        unicode::setLanguage(languageTags[language]);
        std::string texts;
        for (const Row& row : table)
            texts += row.at(language + 1);
        EXPECT_EQ(withoutGlyphs(texts + names), "") << languageTags[language];
    }
}

// A translation keeps the English markup and its first place ({0}). It may reorder or leave out the other places
// that the code fills, but asks for none that the English lacks, since formatting would throw.
TEST_F(Translations, KeepTheMarkupAndPlacesOfTheEnglish)
{
    static const std::regex tag("<[^>]*>");
    for (const Row& row : rowsOf("texts.tsv", '\t'))
        for (const std::string& text : std::span(row).subspan(2)) {
            EXPECT_EQ(matchesOf(text, tag), matchesOf(row.at(1), tag)) << row[0] << ": " << text;
            EXPECT_THAT(placesOf(text), testing::IsSubsetOf(placesOf(row[1]))) << row[0] << ": " << text;
            // With the English "{0} beat {1}", a translation with "{0}" alone passes, one with
            // "{1}" alone passes the line above but fails here, and one with "{2}" fails above.
            EXPECT_FALSE(placesOf(row[1]).contains("{0}") && !placesOf(text).contains("{0}")) << row[0] << ": " << text;
        }
}

TEST_F(Translations, TextsThatAreToldApartByTheirWordingDiffer)
{
    const Row mistakes{"Lazy", "MisPass", "Missed", "Conceded", "Possession", "OwnGoal", "ControlBad"};
    const Row feats{"Pass", "ThroughBall", "Tackle", "Avoided", "Goal", "Save", "Dribble", "Speed", "CleanSheet"};

    for (std::size_t column = 1; column <= languageTags.size(); ++column) {
        SCOPED_TRACE(languageTags[column - 1]);
        Soccer::saveSettings.setting_Language = static_cast<g_Localization>(column);
        // Two missing texts would both be empty and so equal, which means that these comparisons
        // also fail when both sides lack a translation.
        for (int band = 1; band <= 6; ++band)
            EXPECT_NE(Strings::getString(fmt::format("S_Quality_{:02}", band)),
                      Strings::getString("S_Quality_Wonderkid"));
        for (const std::string& mistake : mistakes)
            for (const std::string& feat : feats)
                EXPECT_NE(Strings::getString("S_Message_" + mistake), Strings::getString("S_Message_" + feat));
    }
}

TEST_F(Translations, AbilitiesAttributesAchievementsAndTipsHaveTheirTexts)
{
    Row keys;
    for (const Football::Special special : enumMembers<Football::Special>()) {
        const Abilities made = ability(special, 1);
        keys.insert(keys.end(), {made.stringID, made.helpStringID});
    }
    for (const GUI_Manager::AttributeLook& attribute : GUI_Manager::attributeLooks)
        keys.push_back(fmt::format("S_Attribute_{}_H", attribute.name));
    // The mode is set before the list is built anew, so the keys of both the league and the
    // tournament achievements are gathered.
    for (const bool isTournament : {false, true}) {
        Game_GlobalVar::gameZenithMode = isTournament;
        Achievement_Manager::InitAchievementList(true);
        for (const auto& achievement : Achievement_Manager::achievementListData)
            keys.insert(keys.end(), {achievement.name, achievement.desc});
    }
    // Tip keys have seven digits, from S_Tip_1000001 to S_Tip_1000029. A tip added to the table is
    // not tested until this bound is raised.
    for (int tip = 1; tip <= 29; ++tip)
        keys.push_back(fmt::format("S_Tip_{}", 1'000'000 + tip));

    // Works both ways: a real key must have a text, and an empty key, which an entry without a
    // text may carry, must give none.
    for (const std::string& key : keys)
        EXPECT_EQ(Strings::getString(key).empty(), key.empty()) << key;
}

TEST_F(Translations, NamePoolsHaveTheirSizesAndFewRepeats)
{
    std::map<std::string, Row> lists;
    // Cuts the key at its last underscore, so that numbered entries of one pool gather in one list
    // under the name that is put together below.
    for (const Row& row : rowsOf("player_names.txt", ','))
        lists[row.at(0).substr(0, row[0].rfind('_'))].push_back(row.at(1));

    for (const NamePool& pool : namePools())
        for (const auto& [kind, size] : {std::pair{"First", pool.firstNames}, {"Surname", pool.surnames}}) {
            // A pool without rows gets an empty list here, so it is reported by its wrong size
            // instead of throwing.
            const Row& names = lists[fmt::format("S_Name{}_{}", kind, pool.code)];
            EXPECT_EQ(std::ssize(names), size) << pool.code << ' ' << kind;
            // At least nine names in ten must be distinct, reckoned in whole numbers: a pool of 50
            // needs 45, since 45 * 10 equals 50 * 9.
            EXPECT_GE(std::ssize(std::set(names.begin(), names.end())) * 10, size * 9) << pool.code << ' ' << kind;
        }
}

TEST_F(Translations, NoNationsSquadHasABlankName)
{
    // The mode, the flags, the tournament and the league are set up in this order before a team is
    // looked up, because the loop takes its nations from the flag list and its teams from the
    // tournament.
    Game_GlobalVar::gameZenithMode = true;
    Game_GlobalFunc::flag_init();
    Tournament::LoadTournament();
    Soccer::currentLeague = League::create(s_Country::FINALS, 1);
    ASSERT_EQ(Soccer::flagDataList.size(), 109u);
    std::set<g_Nationality> nationalities;

    for (const TournamentFlags& nation : Soccer::flagDataList) {
        SCOPED_TRACE(nation.ID);
        Soccer::saveData.playerTeam = nation.ID;
        Soccer::teamPlayer = Tournament::findTeam(nation.ID);
        ASSERT_TRUE(Soccer::teamPlayer);
        club().CreateTeamSquadTournament();
        ASSERT_EQ(club().squad.size(), 23u);
        // One man stands for his squad. The set must reach 109 at the end, so no two nations may
        // give their first man the same nationality.
        nationalities.insert(member(0).nationality);
        for (const MemberPtr& man : club().squad) {
            EXPECT_THAT(man->getNameFirst(), testing::Not(testing::AnyOf("", "---")));
            EXPECT_THAT(man->getNameSurname(), testing::Not(testing::AnyOf("", "---")));
        }
    }
    EXPECT_EQ(nationalities.size(), 109u);
}

}
