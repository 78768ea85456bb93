#include "soak/trials.h"

#include "career/leagues/league.h"
#include "career/transfers.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/render/graphics.h"
#include "engine/system/screen.h"
#include "engine/text/font.h"
#include "engine/text/typed_text.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspect.h"
#include "match/match.h"
#include "menus/rows/fixture_row.h"
#include "menus/rows/table_row.h"
#include "menus/widgets/button.h"
#include "screens/all_screens.h"
#include "screens/career/fixtures_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/club_names.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/team.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdio>
#include <fstream>

namespace soak {
namespace {

namespace fs = std::filesystem;

// What players, damaged keyboards and pasted text put into a name. A seed types the text of its number, counted round
// from the second: the suite's share types each once, the first last. The scripts whose marks and dots reach out of
// the lines come early: a right-to-left name with Latin and digits as a surname and as a club's name, and a letter
// under fifteen marks, as many as the field takes, in Latin and in Thai.
const std::string hostileTexts[] = {
    "<color=#00000000>Ghost",
    "علي 7 Ali",
    "نادي Zorvane 99",
    "<color=white>Qx",
    "a\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301\u0301",
    "\u0e01\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49\u0e49",
    "<b><i>Bold</i></b>",
    "\u3000\u00a0 \u2003",
    "Ctrl\x01\x07\x1b[31mRed\x7f",
    "Line\u2028Break\u2029",
    "مرحبا بالعالم",
    "&amp;<![CDATA[x]]>&#1;",
    "\xff\xfe\xc0\x80"
    "Broken",
    "שלום עולם",
    "नमस्ते दुनिया",
    "😀👍🏽👨‍👩‍👧",
    "   ",
    "  Padded  ",
    "\xef\xbf\xbe\xef\xbf\xbf",
    "\xed\xa0\x80Surrogate",
    "Zoë Ñúñez-Łukasz",
    std::string(200, 'W'),
    "{}{0}%n%s",
};

enum class Field { FirstName, Surname, ClubName, MarketFirstName };
constexpr Field fields[] = {Field::FirstName, Field::Surname, Field::ClubName, Field::MarketFirstName};
constexpr std::size_t textCount = std::size(hostileTexts);

constexpr Size upright{720, 1280}, turned{1280, 720};

struct Plan {
    std::string typed;
    Field field;
    bool isTurned;
};

/// Any eight seeds in a row try every field both ways up; the whole count tries every text in each of those.
Plan planOf(std::uint64_t seed)
{
    return {hostileTexts[seed % textCount], fields[seed % std::size(fields)], seed / std::size(fields) % 2 == 1};
}

std::size_t limitOf(Field field)
{
    return field == Field::ClubName ? Save_EditClubName::longestName : Member::longestNameEdit;
}

/// What the field should keep of the typing, as it is committed.
std::string expectedName(const Plan& plan)
{
    const std::size_t limit = limitOf(plan.field);
    std::u32string taken;
    for (const char32_t character : unicode::decode(plan.typed)) {
        if (typing::isAllowed(character) && fonts::anyDraws(character) && taken.size() < limit)
            taken += character;
    }
    return typing::cleaned(unicode::encode(taken), limit);
}

void expect(bool holds, const std::string& what)
{
    if (!holds)
        throw driver::Failure(what);
}

/// Types the text in two halves, with a turn of the device between them.
void typeAcrossATurn(const Plan& plan)
{
    const std::u32string characters = unicode::decode(plan.typed);
    const std::size_t half = characters.size() / 2;
    driver::type(unicode::encode(characters.substr(0, half)));
    driver::wait(0.2f);
    driver::resize(plan.isTurned ? upright : turned);
    driver::wait(1);
    driver::type(unicode::encode(characters.substr(half)));
    driver::wait(0.2f);
}

fs::path idFile(const fs::path& scratch)
{
    return scratch.parent_path() / (scratch.filename().string() + ".typed");
}

void openCard(Field field)
{
    driver::tap(field == Field::MarketFirstName ? "Button_Bottom_Transfers" : "Button_Bottom_Squad");
    driver::wait(1);
    driver::tap("Row_02/Button");
    expect(driver::waitUntil([] { return Game_GlobalVar::currentGameState == g_GameState::PLAYER; }, 10),
           "the player card does not open");
    driver::wait(1);
}

std::size_t ownRow()
{
    const auto own = std::ranges::find(GUI_Manager::leagueTable, Soccer::saveData.playerTeam, &Team::team);
    expect(own != GUI_Manager::leagueTable.end(), "the user's club is not in the table");
    return static_cast<std::size_t>(own - GUI_Manager::leagueTable.begin()) + 1;
}

void openTable()
{
    driver::tap("Button_Top_Side");
    driver::tap("Button_Table");
    driver::wait(1);
}

/// Drags a list, as a player does, until the row is shown whole and at rest: on towards the list's end first, then
/// back towards its start.
void showWhole(const std::string& row, const std::string& list)
{
    const auto isWhole = [&row] {
        const std::optional<ui::ShownObject> shown = driver::tryAwait(row, 1);
        return shown && shown->visibleRect.height >= shown->rect.height - 1 &&
               shown->visibleRect.width >= shown->rect.width - 1;
    };
    const Vec2 middle = Vec2(screen::size()) / 2.0f;
    for (const float along : {160.0f, -160.0f}) {
        for (int drag = 0; drag < 12 && !isWhole(); ++drag) {
            driver::drag(middle, middle + Vec2(0, along));
            driver::wait(1);
        }
    }
    expect(isWhole(), "the " + list + " never showed " + row + " whole");
}

/// Scrolls the table until the club's own row is shown whole.
void showOwnRow()
{
    showWhole(fmt::format("Row_{:02}", ownRow()), "table");
}

/// Types the name into its field and commits it; returns the id of the member or the club that was renamed.
std::string typeName(const Plan& plan)
{
    if (plan.field == Field::ClubName) {
        openTable();
        driver::tap(fmt::format("Row_{:02}", ownRow()));
        typeAcrossATurn(plan);
        driver::press(input::Key::Return);
        driver::wait(1);
        showOwnRow();
        return Soccer::saveData.playerTeam;
    }
    openCard(plan.field);
    const std::string id = std::to_string(Soccer::selectedPlayer->ID);
    driver::tap("Button_Player_Name");
    driver::tap(plan.field == Field::Surname ? "InputField_Surname" : "InputField_FirstName");
    typeAcrossATurn(plan);
    driver::tap("Button_Player_Name");
    driver::wait(1);
    return id;
}

MemberPtr memberOf(const Plan& plan, const std::string& id)
{
    const auto& members = plan.field == Field::MarketFirstName ? Soccer::transferList : Soccer::teamPlayer->squad;
    const auto found = std::ranges::find(members, std::stoi(id), [](const MemberPtr& member) { return member->ID; });
    expect(found != members.end(), "member " + id + " is gone");
    return *found;
}

struct ListRow {
    std::string screen, row;
};

/// Scrolls the list that the card went back to until the member's row is shown whole, as a player looks for the name
/// typed.
ListRow showRowOf(const Plan& plan, const MemberPtr& member)
{
    // The list holds row k at k - 1.
    const auto rowOf = [&member](const auto& rows) -> std::optional<int> {
        const auto found = std::ranges::find(rows, member, [](const auto& shown) { return shown.player; });
        return found == rows.end() ? std::nullopt : std::optional(static_cast<int>(found - rows.begin()) + 1);
    };
    const bool isMarket = plan.field == Field::MarketFirstName;
    const std::optional<int> number = isMarket ? rowOf(GUI_Manager::gui_Screen_Transfers_PlayerSelectRow)
                                               : rowOf(GUI_Manager::gui_Screen_Squad_PlayerSelectRow);
    const std::string list = isMarket ? "market" : "squad";
    expect(number.has_value(), fmt::format("the {} lists no row for {}", list, member->ID));
    const std::string screenName = isMarket ? "Screen_Transfers" : "Screen_Squad";
    const std::string row = fmt::format("Row_{:02}", *number);
    showWhole(screenName + "/" + row, list);
    return {screenName, row};
}

/// Whether a shown text holds the name, in its case or in capitals. A text cut to an ellipsis shows all of it only to
/// the trial, not to the player, so it holds no name here.
bool holdsName(const ui::ShownObject& shown, const std::string& wanted)
{
    const std::string upper = unicode::toUpper(wanted);
    return !shown.isTextCut && !wanted.empty() &&
           (shown.text.find(wanted) != std::string::npos || shown.text.find(upper) != std::string::npos);
}

/// Whether a shown text of the screen's row holds the name whole.
bool rowShows(const ListRow& shown, const std::string& wanted)
{
    return std::ranges::any_of(ui::shownObjects(), [&](const ui::ShownObject& text) {
        const std::string path = text.object->path();
        return path.find("/" + shown.screen + "/") != std::string::npos &&
               path.find("/" + shown.row + "/") != std::string::npos && holdsName(text, wanted);
    });
}

/// Opens the week's fixtures and scrolls them until the club's match is shown whole.
ListRow showOwnFixture(const std::string& name)
{
    driver::tap("Button_Top_Side");
    driver::tap("Button_Fixtures");
    driver::wait(1);
    const auto& rows = GUI_Manager::gui_Screen_FixturesRow;
    const auto own = std::ranges::find_if(rows, [&name](const Ref<Row_Fixture_Script>& row) {
        return GUI_Manager::isShown(row) && (row->column_02->text == name || row->column_06->text == name);
    });
    expect(own != rows.end(), fmt::format("the fixtures show no match of \"{}\"", name));
    const ListRow shown{"Screen_Fixture", (*own)->object().name};
    showWhole(shown.screen + "/" + shown.row, "fixtures");
    return shown;
}

/// The label is on the screen and its text is not cut to an ellipsis.
void expectShownWhole(const ui::Text& label, const std::string& what)
{
    const std::vector<ui::ShownObject> all = ui::shownObjects();
    const auto shown =
        std::ranges::find(all, &label.object(), [](const ui::ShownObject& one) { return one.object.get(); });
    expect(shown != all.end(), what + " is not shown");
    expect(!shown->isTextCut, fmt::format("{} cuts \"{}\" to an ellipsis", what, shown->text));
}

/// What is shown and what is kept in memory must be the name as it was typed.
void judgeShown(const Plan& plan, const std::string& id, const std::string& wanted)
{
    if (plan.field == Field::ClubName) {
        const TeamPtr club = Team::findTeam(id);
        expect(club != nullptr, "the club " + id + " is gone");
        const std::string name = wanted.empty() ? club->name_default : wanted;
        expect(club->name == name, fmt::format("the club is called \"{}\", not \"{}\"", club->name, name));
        const Ref<ui::Text> cell = GUI_Manager::gui_Screen_TableRow.at(ownRow())->columns[1];
        expect(cell->text == name && !cell->style.hasMarkup,
               fmt::format("the table shows \"{}\" for \"{}\"", cell->text, name));
        expectShownWhole(*cell, "the table's row");
        return;
    }
    const MemberPtr member = memberOf(plan, id);
    const std::string& edit = plan.field == Field::Surname ? member->nameSurnameUserEdit : member->nameFirstUserEdit;
    expect(edit == wanted, fmt::format("the name kept is \"{}\", not \"{}\"", edit, wanted));
    const std::string name = member->getName();
    expect(plan.field == Field::Surname ? name.ends_with(wanted) : name.starts_with(wanted),
           fmt::format("he is called \"{}\" after \"{}\" was typed", name, wanted));
    expect(!unicode::decode(name).empty() && unicode::decode(name).front() != U' ', "he shows with no name");
    if (Game_GlobalVar::currentGameState == g_GameState::PLAYER) {
        const ui::Text& shown = *GUI_Manager::gui_Screen_Player_Name_Text;
        expect(shown.text == unicode::toUpper(name) && !shown.style.hasMarkup,
               fmt::format("the card shows \"{}\" for \"{}\"", shown.text, name));
        expectShownWhole(shown, "the card");
    }
}

/// Nothing that a shown text draws may leave its box: not the marks stacked on a letter, nor the dots below one. The
/// fit check judges every text by the ink it measures; the texts that show the name are judged by what the screen
/// shows too, drawn with them and without, and a typed name must be among them, none of them cutting it.
void judgeInk(const std::string& when, const std::string& wanted)
{
    const std::string upper = unicode::toUpper(wanted);
    std::vector<std::string> outside, cut;
    std::optional<gfx::Picture> drawn;
    int judged = 0;
    for (const ui::ShownObject& shown : ui::shownObjects()) {
        if (shown.textOverflows)
            outside.push_back(fmt::format("\"{}\" in {}", shown.text, shown.object->path()));
        if (shown.isTextCut && !wanted.empty() &&
            (shown.text.find(wanted) != std::string::npos || shown.text.find(upper) != std::string::npos))
            cut.push_back(fmt::format("\"{}\" in {}", shown.text, shown.object->path()));
        if (!holdsName(shown, wanted))
            continue;
        if (!drawn)
            drawn = gfx::capture();
        ++judged;
        if (const int pixels = driver::pixelsInkedOutside(shown, *drawn); pixels > 0)
            outside.push_back(
                fmt::format("\"{}\" in {}, by {} pixels drawn", shown.text, shown.object->path(), pixels));
    }
    expect(cut.empty(), fmt::format("{}, these cut \"{}\" to an ellipsis: {}", when, wanted, fmt::join(cut, "; ")));
    expect(wanted.empty() || judged > 0, fmt::format("{}, no shown text holds \"{}\"", when, wanted));
    expect(outside.empty(), fmt::format("{}, these reach out of their boxes: {}", when, fmt::join(outside, "; ")));
}

/// The label's box, where its ink must lie, leaves room for what is shown beside it.
void expectClearOf(const ui::Text& label, const std::string& neighbour, const std::string& what)
{
    const std::vector<ui::ShownObject> all = ui::shownObjects();
    const auto shown =
        std::ranges::find(all, &label.object(), [](const ui::ShownObject& one) { return one.object.get(); });
    expect(shown != all.end(), what + " is not shown");
    const std::vector<ui::ShownObject> besides = driver::findShown(neighbour);
    expect(!besides.empty(), fmt::format("{} is not shown beside {}", neighbour, what));
    for (const ui::ShownObject& beside : besides) {
        const Rect a = shown->rect, b = beside.rect;
        expect(a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin(),
               fmt::format("{} lies over {}", what, beside.object->path()));
    }
}

/// The club's match, by taps: the scoreboard shows its name, and so does the title of the ratings after it, which the
/// trial brings on by ending the match at once. Then a new career, which keeps the names given to the clubs, shows it
/// on its button among the league's clubs.
void judgeInMatch(const std::string& name, const std::string& wanted)
{
    driver::tap("Button_Bottom_Match");
    driver::tap("Button_MatchProceed");
    expect(driver::waitUntil([] { return Soccer::State == Football::Game_State::IN_PROGRESS; }, 30),
           "the match does not begin");
    driver::wait(2);
    judgeInk("on the scoreboard", wanted);

    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Football::Game_State::MATCH_OVER_INIT);
    expect(driver::waitUntil([] { return Game_GlobalVar::currentGameState == g_GameState::RATINGS; }, 30),
           "the ratings do not show after the match");
    driver::wait(1);
    judgeInk("in the ratings' title", wanted);
    expectClearOf(*GUI_Manager::gui_Screen_Squad_Ratings_Title, "Image_SubsRemaining", "the ratings' title");

    driver::goHome();
    driver::tap("Button_Top_Settings");
    driver::tap("Button_Restart");
    driver::tap("Button_RestartYes");
    expect(driver::waitUntil([] { return Soccer::State == Football::Game_State::CHOOSE_COUNTRY; }, 30),
           "a new career does not begin");
    driver::tap("Button_ChooseCountry_England");
    driver::tap("Button_Continue");
    driver::tap("Button_ChooseLeague_2");
    driver::tap("Button_Continue");
    expect(driver::waitUntil([] { return Soccer::State == Football::Game_State::CHOOSE_TEAM; }, 30),
           "the clubs to choose from do not show");
    driver::wait(1);
    const auto& buttons = GUI_Manager::gui_Screen_ChooseTeam_Team_Buttons;
    const auto own = std::ranges::find_if(buttons, [&name](const Ref<GUIButton_Script>& button) {
        return button->object().isActive() && button->textMesh->text == name;
    });
    expect(own != buttons.end(), fmt::format("no club to choose is called \"{}\"", name));
    showWhole("Screen_ChooseTeam/" + (*own)->object().name, "choice of clubs");
    judgeInk("in the choice of clubs", wanted);
}

/// What a standard parser makes of a saved document: empty when it reads it.
std::string complaintsOf(const std::string& document, const fs::path& scratch)
{
    const fs::path file = scratch / "checked.xml";
    std::ofstream(file, std::ios::binary) << document;
    FILE* pipe = popen(fmt::format("xmllint --noout '{}' 2>&1", file.string()).c_str(), "r");
    std::string said;
    char block[512];
    for (std::size_t count; pipe && (count = std::fread(block, 1, sizeof block, pipe)) > 0;)
        said.append(block, count);
    const int status = pipe ? pclose(pipe) : -1;
    fs::remove(file);
    return status == 0 ? "" : fmt::format("xmllint ended with {}: {}", status, said);
}

void judgeSaved(const fs::path& scratch)
{
    for (const save::Record* record : {&save::squad, &save::league, &save::transfers}) {
        const std::string entry = record->saveFile();
        if (!Game_GlobalVar::saveFile.contains(entry))
            continue;
        const std::string complaints = complaintsOf(Game_GlobalVar::saveFile.read(entry), scratch);
        expect(complaints.empty(), entry + " is no XML: " + complaints);
    }
    if (fs::exists(save::clubNames.path())) {
        std::ifstream file(save::clubNames.path(), std::ios::binary);
        const std::string document{std::istreambuf_iterator<char>(file), {}};
        const std::string complaints = complaintsOf(document, scratch);
        expect(complaints.empty(), save::clubNames.saveFile() + " is no XML: " + complaints);
    }
}

}

void typingTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>&)
{
    const Plan plan = planOf(seed);
    const std::string wanted = expectedName(plan);
    fs::remove_all(scratch);
    fs::create_directories(scratch);

    inNewProcess([&] {
        resume(scratch, true, seed, plan.isTurned);
        driver::staging::chooseClub("England", 2);
        driver::resize(plan.isTurned ? turned : upright);
        driver::wait(1);
        const std::string id = typeName(plan);
        std::ofstream(idFile(scratch)) << id;
        judgeShown(plan, id, wanted);
        judgeInk("as typed", wanted);
        judgeSaved(scratch);
        stage::quit();
    });

    // After a relaunch, in the other orientation: the same name, shown the same way.
    inNewProcess([&] {
        resume(scratch, true, seed + 1, !plan.isTurned);
        std::ifstream file(idFile(scratch));
        std::string id;
        file >> id;
        if (plan.field == Field::ClubName) {
            openTable();
            showOwnRow();
        } else {
            // The lists are in the order of the names, so his row may have moved.
            openCard(plan.field);
            Soccer::selectedPlayer = memberOf(plan, id);
            GUI_Manager::screen_Player();
            driver::wait(1);
        }
        judgeShown(plan, id, wanted);
        judgeInk("after a relaunch", wanted);
        if (plan.field == Field::ClubName) {
            // The squad's header and the card's club line show the club's name too.
            driver::tap("Button_Table_Close");
            driver::wait(1);
            driver::tap("Button_Bottom_Squad");
            driver::wait(1);
            judgeInk("in the squad's header", wanted);
            driver::tap("Row_02/Button");
            expect(driver::waitUntil([] { return Game_GlobalVar::currentGameState == g_GameState::PLAYER; }, 10),
                   "the player card does not open");
            driver::wait(1);
            judgeInk("on the card", wanted);
            // And so does the club's match in the fixtures.
            driver::tap("Button_PlayerBack");
            driver::wait(1);
            const TeamPtr club = Team::findTeam(id);
            expect(club != nullptr, "the club " + id + " is gone");
            const ListRow fixture = showOwnFixture(club->name);
            judgeInk("in the fixtures", wanted);
            expect(wanted.empty() || rowShows(fixture, wanted),
                   fmt::format("in the fixtures, {} does not show \"{}\"", fixture.row, wanted));
            driver::tap("Button_Fixtures_Close");
            driver::wait(1);
            judgeInMatch(club->name, wanted);
        } else {
            // The squad's row and the list's header show the name and the club too.
            driver::tap("Button_PlayerBack");
            driver::wait(1);
            const ListRow row = showRowOf(plan, memberOf(plan, id));
            judgeInk("in the list", wanted);
            expect(wanted.empty() || rowShows(row, wanted),
                   fmt::format("in the list, {} does not show \"{}\"", row.row, wanted));
        }
        stage::quit();
    });
    fs::remove(idFile(scratch));
}

}
