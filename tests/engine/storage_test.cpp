/*
 * Checks the XML text format, the calendar arithmetic of DateTime and the encrypted zip archives.
 * The XML tests send small records through toText and fromText and compare the results as whole
 * values. The zip tests build archives in memory, put them in the data folder and let the zip and
 * unzip commands judge or make them, so those commands must be installed.
 */
#include "engine/storage/xml.h"
#include "engine/storage/zip.h"
#include "engine/system/host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

NAMED_ENUM(Foot, LEFT, RIGHT);

struct Boot {
    int size = 42;

    bool operator==(const Boot&) const = default;
    XML_RECORD(Boot, size);
};

// An unset text or optional leaves no element when written, as absent and spare show, while an
// empty list such as numbers still leaves an empty one.
struct Kit {
    std::string name;
    std::string absent;
    float wear = 1;
    bool isClean = false;
    DateTime bought;
    Color color;
    std::vector<Foot> feet;
    std::vector<int> numbers;
    std::array<Boot, 1> boots;
    std::optional<Boot> spare;

    bool operator==(const Kit&) const = default;
    XML_RECORD(Kit, name, absent, wear, isClean, bought, color, feet, numbers, boots, spare);
};

// Runs the command inside the data folder with its output thrown away; 0 means success. The
// parentheses make the redirection cover the whole command.
int shell(const std::string& command)
{
    return std::system(fmt::format("cd '{}' && ({}) >/dev/null 2>&1", host::dataFolder().string(), command).c_str());
}

TEST(Xml, WritesTheSaveFormatAndReadsItBack)
{
    const std::vector<Kit> kits{{.name = "Rø & <Co>",
                                 .wear = 0.1f,
                                 .isClean = true,
                                 .bought = {2018, 8, 8},
                                 .color = {0.75f, 0, 1, 1},
                                 .feet = {Foot::RIGHT}}};
    const std::string text = xml::toText(kits);

    EXPECT_EQ(text, "\xEF\xBB\xBF"
                    R"(<?xml version="1.0" encoding="utf-8"?>
<ArrayOfKit xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Kit>
    <name>Rø &amp; &lt;Co&gt;</name>
    <wear>0.1</wear>
    <isClean>true</isClean>
    <bought>2018-08-08T00:00:00</bought>
    <color>
      <r>0.75</r>
      <g>0</g>
      <b>1</b>
      <a>1</a>
    </color>
    <feet>
      <Foot>RIGHT</Foot>
    </feet>
    <numbers />
    <boots>
      <Boot>
        <size>42</size>
      </Boot>
    </boots>
  </Kit>
</ArrayOfKit>
)");
    EXPECT_EQ(xml::fromText<std::vector<Kit>>(text), kits);
}

TEST(Xml, KeepsBlanksAndTabsInTexts)
{
    const std::vector<std::string> lines{" ", "5\t10\tprize ", "", "a\nb"};
    EXPECT_EQ(xml::fromText<std::vector<std::string>>(xml::toText(lines)), lines);
}

TEST(Xml, TakesOddButHarmlessContentCalmly)
{
    // The unreadable byte becomes U+FFFD, NaN leaves wear at its default of 1, and the blanks
    // around 7 are dropped. The empty spare yields a default Boot, and the second Boot is ignored
    // because the array holds one.
    const Kit kit = xml::fromText<Kit>("<Kit><unknown/><name>a\xFF</name><wear>NaN</wear><spare/>"
                                       "<boots><Boot><size> 7 </size></Boot><Boot/></boots></Kit>");
    EXPECT_EQ(kit, (Kit{.name = "a\uFFFD", .boots = {Boot{7}}, .spare = Boot{}}));
    // An entry marked nil is left out rather than read as a null pointer, so two elements give one
    // boot.
    EXPECT_THAT(xml::fromText<std::vector<std::shared_ptr<Boot>>>(
                    R"(<ArrayOfBoot><Boot xsi:nil="true"/><Boot/></ArrayOfBoot>)"),
                testing::ElementsAre(testing::NotNull()));
}

TEST(Xml, RejectsWhatDoesNotFit)
{
    // Each text breaks one rule: among them a wrong root, a decimal comma, an int one above
    // 2147483647, an enum name in the wrong case and a day that February lacks.
    for (const char* text :
         {"", "<Kit>", "<Boot/>", "<Kit><isClean>yes</isClean></Kit>", "<Kit><wear>1,5</wear></Kit>",
          "<Kit><numbers><int>2147483648</int></numbers></Kit>", "<Kit><feet><Foot>left</Foot></feet></Kit>",
          "<Kit><bought>2018-02-30T00:00:00</bought></Kit>"})
        EXPECT_THROW(xml::fromText<Kit>(text), xml::Error) << text;
}

TEST(DateTime, FollowsTheCalendarAndStopsAtItsEnds)
{
    // Going back 6735 days crosses the leap days of 2016, 2012, 2008 and 2004 and lands on that of
    // 2000. Adding 18 years to it falls back to 28 February, as 2018 has no 29th.
    EXPECT_EQ(DateTime(2018, 8, 8).addDays(-6735).iso(), "2000-02-29T00:00:00");
    EXPECT_EQ(DateTime(2000, 2, 29).addYears(18), DateTime(2018, 2, 28));
    // Steps beyond either end stop there instead of overflowing; the upper end is the last second
    // of the day, not its midnight.
    EXPECT_EQ(DateTime().addDays(-7).iso(), "0001-01-01T00:00:00");
    EXPECT_EQ(DateTime(9999, 12, 30).addDays(7).iso(), "9999-12-31T23:59:59");
}

TEST(Zip, IsReadByUnzipAlsoAfterAnEntryWasReplaced)
{
    const std::vector<storage::ZipEntry> first{{"A.xml", std::string(5000, 'a')}, {"B.xml", "old"}},
        second{{"B.xml", "new"}};
    const std::string archive = storage::zipWith(storage::zipWith({}, first, "!1!"), second, "!1!");
    storage::write(host::dataFolder() / "t.zip", archive);

    // The wrong password has to fail first, or the success below would not show that the entries
    // are encrypted.
    EXPECT_NE(shell("unzip -t -P wrong t.zip"), 0);
    ASSERT_EQ(shell("unzip -P '!1!' t.zip"), 0);
    EXPECT_EQ(storage::read(host::dataFolder() / "A.xml"), first[0].content);
    EXPECT_EQ(storage::read(host::dataFolder() / "B.xml"), "new");
    EXPECT_THAT(storage::ZipReader(archive, "!1!").names(), testing::ElementsAre("A.xml", "B.xml"));
}

TEST(Zip, CarriesAnotherWritersEntriesOverWithoutOpeningThem)
{
    storage::write(host::dataFolder() / "A.xml", std::string(5000, 'a'));
    ASSERT_EQ(shell("zip -P theirs t.zip A.xml"), 0);

    const std::vector<storage::ZipEntry> added{{"B.xml", "b"}};
    // Only "ours" is passed in, so A.xml can survive only if its encrypted bytes are copied as
    // they are. The archive then holds entries under two passwords, which is why unzip is asked to
    // test A.xml alone.
    const std::string archive = storage::zipWith(storage::read(host::dataFolder() / "t.zip"), added, "ours");
    storage::write(host::dataFolder() / "t.zip", archive);

    EXPECT_EQ(storage::ZipReader(archive, "theirs").extract("a.XML"), std::string(5000, 'a'));
    EXPECT_EQ(shell("unzip -t -P theirs t.zip A.xml"), 0);
    EXPECT_THROW(storage::ZipReader(archive, "ours").extract("A.xml"), storage::Error);
}

// As a zip tool makes them by hand: two entries whose names differ only in case, which the game's lookup takes for
// one name.
TEST(Zip, CountsEntriesTwinnedInCaseAsOneNameAndWritesOverThemAsOne)
{
    storage::write(host::dataFolder() / "A.xml", "first");
    storage::write(host::dataFolder() / "a.xml", "second");
    storage::write(host::dataFolder() / "B.xml", "b");
    // Needs a file system that tells case apart; otherwise the second write would have replaced
    // the first file.
    ASSERT_EQ(shell("zip -P p t.zip A.xml a.xml B.xml"), 0);
    const std::string twinned = storage::read(host::dataFolder() / "t.zip");
    const storage::ZipReader reader(twinned, "p");
    EXPECT_EQ(reader.countOf("a.XML"), 2);
    EXPECT_EQ(reader.countOf("B.xml"), 1);
    EXPECT_EQ(reader.countOf("C.xml"), 0);
    // The first twin in the archive wins, even when the name asked for matches the second one
    // exactly.
    EXPECT_EQ(reader.extract("a.xml"), "first");

    const std::vector<storage::ZipEntry> replaced{{"A.xml", "new"}};
    const std::string written = storage::zipWith(twinned, replaced, "p");
    const storage::ZipReader rewritten(written, "p");
    EXPECT_THAT(rewritten.names(), testing::ElementsAre("A.xml", "B.xml"));
    EXPECT_EQ(rewritten.extract("A.xml"), "new");
    EXPECT_EQ(rewritten.extract("B.xml"), "b");
}

TEST(Zip, NeverHandsOutDamagedOrBoundlessContent)
{
    const std::vector<storage::ZipEntry> entries{{"A.xml", "<record>some words</record>"}};
    const std::string sound = storage::zipWith({}, entries, "p");
    for (std::size_t at = 0; at < sound.size(); ++at) {
        std::string damaged = sound;
        // The XOR always changes the byte. A change that does not touch the content may still give
        // the right text, so each round accepts either that text or a storage::Error, and nothing
        // else.
        damaged[at] ^= 0x55;
        try {
            EXPECT_EQ(storage::ZipReader(damaged, "p").extract("A.xml"), entries[0].content) << at;
        } catch (const storage::Error&) {
        }
    }

    // This archive is undamaged: its content is refused just for being 100'000 bytes over the
    // limit.
    const std::vector<storage::ZipEntry> bomb{{"A.xml", std::string(storage::largestRead + 100'000, ' ')}};
    EXPECT_THROW(storage::ZipReader(storage::zipWith({}, bomb, "p"), "p").extract("A.xml"), storage::Error);
}

}
