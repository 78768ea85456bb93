// Records that parse but break what the career relies on, and the lesser records that never end a career.

#include "app/launch.h"
#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/record_checks.h"
#include "career/transfers.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"
#include "support/drive.h"
#include "support/log_capture.h"
#include "support/reopening.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>

using Football::Game_State;
using Game_GlobalVar::saveFile;

namespace {

using Squad = std::vector<MemberPtr>;

/// The whole game, on the practice hub of a new tournament career.
class DamagedRecords : public testing::Test {
protected:
    void SetUp() override { driver::staging::openHub(1); }

    LogCapture log;
};

// An edit that appends a list to itself, so that 23 members become 46. It copies the list first,
// because a vector's insert may not take a range of its own elements.
template <class T>
std::function<void(T&)> listedTwice()
{
    return [](T& list) {
        const T once = list;
        list.insert(list.end(), once.begin(), once.end());
    };
}

std::function<void(Save_Data&)> inWeek(int week)
{
    return [week](Save_Data& career) { career.weekNum = week; };
}

TEST_F(DamagedRecords, OneThatBreaksTheCareersRulesIsRefusedAndTheBackupTaken)
{
    // The career is then in week 2 with a backup to turn to, which each refusal below needs.
    playFirstWeek();
    const struct {
        const char* what;
        const char* entry;
        std::function<std::string()> damaged;
    } cases[] = {
        {"the group's teams twice", "LEAGUE.xml",
         [] { return changedEntry<League::Teams>("LEAGUE.xml", listedTwice<League::Teams>()); }},
        {"week 999", "SAVE_DATA.xml", [] { return changedEntry<Save_Data>("SAVE_DATA.xml", inWeek(999)); }},
        {"week 0", "SAVE_DATA.xml", [] { return changedEntry<Save_Data>("SAVE_DATA.xml", inWeek(0)); }},
        {"week -3", "SAVE_DATA.xml", [] { return changedEntry<Save_Data>("SAVE_DATA.xml", inWeek(-3)); }},
        {"each member twice", "SQUAD.xml", [] { return changedEntry<Squad>("SQUAD.xml", listedTwice<Squad>()); }},
        {"a squad of one", "SQUAD.xml",
         [] { return changedEntry<Squad>("SQUAD.xml", [](Squad& squad) { squad.resize(1); }); }},
        {"a club's squad", "SQUAD.xml",
         [] {
             return changedEntry<Squad>("SQUAD.xml", [](Squad& squad) {
                 for (const MemberPtr& member : squad)
                     member->team = "ALDERSFORD";
             });
         }},
        {"every match in week -1", "FIXTURES.xml",
         [] {
             return changedEntry<Fixtures>("FIXTURES.xml", [](Fixtures& calendar) {
                 for (Fixture& fixture : calendar.fixtureList)
                     fixture.weekNum = -1;
             });
         }},
        {"one member in two slots", "POSITIONS.xml",
         [] {
             // The list keeps its length, so it is the repeated ID, and not a missing slot, that
             // the check has to see.
             return changedEntry<std::vector<Position>>(
                 "POSITIONS.xml", [](std::vector<Position>& slots) { slots[1].memberID = slots[0].memberID; });
         }},
        {"a formation twice", "TACTICS.xml",
         [] {
             return changedEntry<std::vector<TacticPtr>>("TACTICS.xml",
                                                         [](std::vector<TacticPtr>& list) { list[1] = list[0]; });
         }},
    };
    for (const auto& [what, entry, damaged] : cases) {
        SCOPED_TRACE(what);
        expectRefusedForTheBackup(entry, damaged());
        // The squad is at 23 again after each case, so neither the doubled squad nor the squad of
        // one got into play.
        EXPECT_EQ(Soccer::teamPlayer->squad.size(), 23u);
    }
}

TEST_F(DamagedRecords, ARecordWrittenThatWouldBeRefusedNeverReplacesTheBackup)
{
    playFirstWeek();
    // Each is held to its load's check as it stands in memory, and not read back.
    const struct {
        const char* entry;
        // Saves a value that the load would refuse when lying, and the true value otherwise, so
        // that each case leaves memory and file sound for the next.
        std::function<void(bool isLying)> save;
        const char* refusal;
    } cases[] = {
        {"SAVE_DATA.xml",
         [](bool isLying) {
             Soccer::saveData.weekNum = isLying ? 999 : 2;
             Soccer::saveData.Save();
         },
         "Save_Data.Save: error the record written does not load! = the week is 999"},
        {"FIXTURES.xml",
         [](bool isLying) {
             // Set once, on the first call, before the line below overwrites the name; that is how
             // the later sound save can put the true opponent back.
             static const std::string opponent = Soccer::fixtures.fixtureList.front().teamAway;
             Soccer::fixtures.fixtureList.front().teamAway = isLying ? "Atlantis" : opponent;
             Fixtures::Save();
         },
         "Fixtures.Save: error the record written does not load! = a match names Atlantis, which is no team of this "
         "career"},
        {"SQUAD.xml",
         [](bool isLying) {
             Soccer::teamPlayer->squad.front()->team = isLying ? "Atlantis" : Soccer::teamPlayer->team;
             Soccer::teamPlayer->Save();
         },
         "Team.Save: error the record written does not load! = a member names Atlantis, which is no team of this "
         "career"},
        {"POSITIONS.xml",
         [](bool isLying) {
             // Kept from the first call in the same way, so the slot gets its own member back and
             // not the -1.
             static const int starter = Soccer::positionsList.at(3).memberID;
             Soccer::positionsList.at(3).memberID = isLying ? -1 : starter;
             Position::Save();
         },
         "Position.Save: error the record written does not load! = a slot names member -1, who is not in the squad"},
    };
    for (const auto& [entry, save, refusal] : cases) {
        SCOPED_TRACE(entry);
        const std::string backedUp = inBackup(entry);
        save(true);
        Soccer::backUpSoundArchives();
        EXPECT_TRUE(inBackup(entry) == backedUp);
        EXPECT_EQ(log.count(refusal), 1);
        // The same entry saved sound does reach the backup, which shows that the copying works and
        // that only the refusal held it back.
        save(false);
        Soccer::backUpSoundArchives();
        EXPECT_TRUE(inBackup(entry) == saveFile.read(entry));
    }
}

TEST_F(DamagedRecords, LesserRecordsAreRemadeAndTheSquadKeepsItsSize)
{
    // With no backup left, the load has to mend these records itself.
    std::filesystem::remove(saveFile.backupPath());
    saveFile.write("SAVE_CHANGES.xml", "<broken");
    saveFile.write("POSITIONS.xml",
                   changedEntry<std::vector<Position>>("POSITIONS.xml", [](std::vector<Position>& slots) {
                       // The IDs run 7, 8, 9 and on, so none is repeated and the rule against one
                       // member in two slots is not what fails here.
                       for (int k = 0; k < std::ssize(slots); ++k)
                           slots[k].memberID = 7 + k;
                   }));
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(log.count("Soccer.OnStart: save changes error! Recreating file!"), 1);
    EXPECT_EQ(log.count("Soccer.OnStart: positions load error! Recreating file"), 1);
    EXPECT_EQ(Soccer::teamPlayer->squad.size(), 23u);
    EXPECT_EQ(Position::Load().size(), 11u);
    for (const Position& slot : Soccer::positionsList)
        EXPECT_FALSE(slot.member->dummy);
    // Reading the entry back proves that the broken text in the archive was replaced, not merely
    // passed over in memory.
    EXPECT_NO_THROW(xml::fromText<std::vector<Save_Changes>>(saveFile.read("SAVE_CHANGES.xml")));
}

TEST_F(DamagedRecords, CountersAtTheEndOfTheirRangeAreNotBelieved)
{
    Analytics full;
    // Adding one to INT_MAX overflows a signed int, which is undefined, so no count can go on from
    // there.
    full.numberAppStarted = full.numberSessions = full.gameWeeks = INT_MAX;
    full.timePlayed = 100;
    storage::write(save::analytics.path(), xml::toText(full));
    // The backup is spoilt too, so it cannot give back sound counters; the two files account for
    // the two warnings expected below.
    storage::write(save::analytics.path_backup(), xml::toText(full));

    Achievement_Manager achieved = Soccer::achievements;
    achieved.achievementList->front().times_completed = INT_MAX;
    storage::write(save::achievements.path(), xml::toText(achieved));

    Save_Settings titled = Soccer::saveSettings;
    titled.setting_TournamentsWon = INT_MAX;
    Game_GlobalVar::saveSettingsFile.write("SAVE_SETTINGS.xml", xml::toText(titled));

    ASSERT_TRUE(reopenCareer());
    EXPECT_GE(Soccer::analytics.numberAppStarted, 0);
    EXPECT_LT(Soccer::analytics.numberAppStarted, INT_MAX);
    EXPECT_EQ(log.count("Analytics.Load: warning could not be loaded! = a counter is 2147483647"), 2);
    EXPECT_EQ(Soccer::achievements.achievementList->front().times_completed, 0);
    EXPECT_EQ(Soccer::saveSettings.setting_TournamentsWon, 0);
}

TEST_F(DamagedRecords, ALoadErrorInPlayTurnsOnceToTheBackup)
{
    playFirstWeek();
    // Makes a step of play fail and gives what awaitCareer finds: true the first time, when the
    // backup is taken, false the second.
    const auto failQualifying = [] {
        // The finals hold no group for a team of that name.
        Soccer::saveData.TournamentState = Football::TournamentState::QUALIFY_CUP_INIT;
        Soccer::saveData.playerTeam = "NOWHERE";
        Soccer::post(Game_State::END_QUALIFYING_INIT_ZN);
        return awaitCareer();
    };
    // Clears the news told during the first week, since the whole list is compared below.
    save::forgetNews();
    // Week 3 goes to the career's file while the backup still holds week 2, so the 2 found
    // afterwards can only have come from the backup.
    Soccer::saveData.weekNum = 3;
    Soccer::saveData.Save();

    ASSERT_TRUE(failQualifying());
    EXPECT_EQ(Soccer::saveData.weekNum, 2);
    EXPECT_EQ(log.count("Soccer.EndQualifyingInitZN: save game refused!!! replacing with backup: "), 1);
    using testing::Field;
    EXPECT_THAT(save::toldThisRun(),
                testing::ElementsAre(testing::AllOf(Field(&save::Tidings::news, save::News::CareerFromBackup),
                                                    Field(&save::Tidings::week, 2))));

    // A second failure in the same run does not go back to the backup, which could otherwise fail
    // and be reloaded without end; a new career is begun instead.
    EXPECT_FALSE(failQualifying());
    // This shorter text also matches the line of the first failure, so a count of 1 means that no
    // second replacement was made.
    EXPECT_EQ(log.count("replacing with backup: "), 1);
    EXPECT_THAT(save::toldThisRun(), testing::Contains(Field(&save::Tidings::news, save::News::CareerBegunAnew)));
}

}

namespace {

// Opens a league career at the hub. The configuration is set before the launch, and the club is
// from England's second tier, which leaves a tier above for clubs to move to and from.
void openLeagueHub()
{
    app::configure({.isLeagueCareer = true});
    app::launch();
    drive({"skip-lessons"});
    driver::staging::chooseClub("England", 2);
}

}

TEST(DamagedMarket, AListingWithoutEndIsRefusedAndTheMarketMadeAnew)
{
    openLeagueHub();
    auto market = Transfers::Load();
    ASSERT_FALSE(market.empty());
    // A negative number of weeks left is refused; INT_MIN is the farthest case and would overflow
    // if one were taken from it.
    market.front()->transfer_weeksLeft = INT_MIN;
    saveFile.write("TRANSFERS.xml", xml::toText(market));
    // Without a backup the refused list cannot be replaced by an older one, so the market found
    // after the restart was made anew.
    std::filesystem::remove(saveFile.backupPath());

    Soccer::Restart("", true);
    ASSERT_TRUE(driver::staging::reaches(Game_State::PRACTICE, 5));
    EXPECT_FALSE(Soccer::transferList.empty());
    for (const MemberPtr& member : Soccer::transferList)
        EXPECT_GE(member->transfer_weeksLeft, 0);
}

TEST(DamagedClubMoves, AreToldAgainFromTheSavedLeague)
{
    openLeagueHub();

    // A club of the top tier has come down in the place of one that went up.
    const std::shared_ptr<League> top = League::getLeague(s_Country::ENGLAND, 1);
    League& own = *Soccer::currentLeague;
    const TeamPtr cameDown = top->teams.back();
    // The player's own club is passed over, because replacing it would take the player out of the
    // league under test.
    const auto wentUp =
        std::ranges::find_if(own.teams, [](const TeamPtr& team) { return team->team != Soccer::saveData.playerTeam; });
    // The name is copied before the next line puts the other club in this place.
    const std::string wentUpName = (*wentUp)->team;
    *wentUp = cameDown;
    // Only this league is saved after the exchange; the top tier is not, so its teams after the
    // restart must be worked out from this one.
    own.Save();
    const std::size_t topSize = top->teams.size();
    const std::size_t ownSize = own.teams.size();
    // The record of the moves is made unreadable and the backup removed, which leaves the saved
    // league to tell them from.
    saveFile.write("SAVE_CHANGES.xml", "<broken");
    std::filesystem::remove(saveFile.backupPath());

    Soccer::Restart("", true);
    ASSERT_TRUE(driver::staging::reaches(Game_State::PRACTICE, 5));
    const auto holds = [](const League& league, const std::string& club) {
        return std::ranges::find(league.teams, club, &Team::team) != league.teams.end();
    };
    const std::shared_ptr<League> topNow = League::getLeague(s_Country::ENGLAND, 1);
    EXPECT_TRUE(holds(*Soccer::currentLeague, cameDown->team));
    EXPECT_FALSE(holds(*topNow, cameDown->team));
    EXPECT_TRUE(holds(*topNow, wentUpName));
    // One club in and one out leaves each league at its size; a club added without the other's
    // removal would show here.
    EXPECT_EQ(topNow->teams.size(), topSize);
    EXPECT_EQ(Soccer::currentLeague->teams.size(), ownSize);
    // One exchange makes two moves: a club down and a club up.
    EXPECT_EQ(xml::fromText<std::vector<Save_Changes>>(saveFile.read("SAVE_CHANGES.xml")).size(), 2u);
}

TEST_F(DamagedRecords, ACalendarThatBreaksItsRulesIsRefusedWhereverTheBreakStands)
{
    // Each break is put at the first match and again at the last, so that the one pass over the calendar meets it
    // before and after every other match.
    const Fixtures sound = Soccer::fixtures;
    ASSERT_GE(sound.fixtureList.size(), 2u);
    // The untouched calendar passes, so a throw below comes from the break put in.
    EXPECT_NO_THROW(record_check::fixtures(sound));
    // Puts one side into two matches of a week: with matches in weeks 1 and 4, the one in week 1
    // moves to 4. If the home side is the bye, the away side is taken, so that a real team has the
    // clash.
    const auto inWeekOfAnother = [](std::vector<Fixture>& list, std::size_t at) {
        // The match moved to the week of another of its side's.
        const std::string& side = list[at].teamHome == byeTeam ? list[at].teamAway : list[at].teamHome;
        const auto other = std::ranges::find_if(list, [&](const Fixture& each) {
            // A match already in the same week would leave the calendar unchanged and so unbroken.
            return &each != &list[at] && each.involves(side) && each.weekNum != list[at].weekNum;
        });
        ASSERT_NE(other, list.end());
        list[at].weekNum = other->weekNum;
    };
    const std::vector<std::pair<std::string, std::function<void(std::vector<Fixture>&, std::size_t)>>> breaks = {
        {"a side twice in a week", inWeekOfAnother},
        {"a side against itself",
         [](std::vector<Fixture>& list, std::size_t at) { list[at].teamAway = list[at].teamHome; }},
        {"a side missing", [](std::vector<Fixture>& list, std::size_t at) { list[at].teamHome.clear(); }},
        {"week 0", [](std::vector<Fixture>& list, std::size_t at) { list[at].weekNum = 0; }},
        {"a week past the last",
         [](std::vector<Fixture>& list, std::size_t at) { list[at].weekNum = Save_Data::weekLimit + 1; }},
        {"a team of no league", [](std::vector<Fixture>& list, std::size_t at) { list[at].teamAway = "NOBODY_FC"; }},
    };
    for (const auto& [name, breakAt] : breaks)
        for (const std::size_t at : {std::size_t{0}, sound.fixtureList.size() - 1}) {
            SCOPED_TRACE(fmt::format("{} at match {}", name, at));
            // A fresh copy for each break, so that a throw is never owed to the damage of the case
            // before.
            Fixtures broken = sound;
            breakAt(broken.fixtureList, at);
            EXPECT_THROW(record_check::fixtures(broken), save::Refused);
        }
}
