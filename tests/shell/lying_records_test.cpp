// Records that load but could never have been saved by this career: a sound backup is played in their place and is
// never replaced by them; a tournament that cannot be read ends the career at the start, and not after a match.

#include "app/launch.h"
#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/record_checks.h"
#include "career/tournament/tournament.h"
#include "career/transfers.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/storage/files.h"
#include "engine/storage/zip.h"
#include "engine/system/config.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/export.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/record_checks.h"
#include "squad/tactic.h"
#include "squad/team.h"
#include "support/drive.h"
#include "support/log_capture.h"
#include "support/reopening.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>

using Football::Formation;
using Football::Game_State;
using Game_GlobalVar::saveFile;

namespace {

using Slots = std::vector<Position>;
using Tactics = std::vector<TacticPtr>;
using Members = std::vector<MemberPtr>;

/// An id that no member of the user's squad has.
int idOfNobody()
{
    int id = 1;
    for (const MemberPtr& member : Soccer::teamPlayer->squad)
        id = std::max(id, member->ID + 1);
    return id;
}

/// A slot of the eleven handed to a member whom the squad lacks.
void namingNobody(Slots& slots)
{
    slots.at(3).memberID = idOfNobody();
}

/// The member whom the eleven's fifth slot names, sold: the squad and the eleven are saved without him.
int sellStarter()
{
    const int id = Soccer::positionsList.at(4).memberID;
    const auto starter =
        std::ranges::find(Soccer::teamPlayer->squad, id, [](const MemberPtr& each) { return each->ID; });
    EXPECT_NE(starter, Soccer::teamPlayer->squad.end());
    Transfers::playerSell(*starter);
    return id;
}

bool isInSquad(int id)
{
    return std::ranges::find(Soccer::teamPlayer->squad, id, [](const MemberPtr& each) { return each->ID; }) !=
           Soccer::teamPlayer->squad.end();
}

/// A record of its own, written where the history is kept.
struct NotAHistory {
    int season = 1;
    XML_RECORD(NotAHistory, season);
};

/// A new tournament career, in its second week and backed up there.
class LyingRecords : public testing::Test {
protected:
    void SetUp() override
    {
        driver::staging::openHub(1);
        playFirstWeek();
    }

    /// The eleven placed as a formation puts its slots.
    static std::function<void(Slots&)> placedAs(Formation formation)
    {
        return [formation](Slots& slots) {
            for (int k = 0; k < std::ssize(slots); ++k)
                slots[k].pitchPosition = Tactic::of(formation).place(k);
        };
    }

    /// A formation with a tactic that is neither the one picked nor the club's own.
    static Formation anotherFormation()
    {
        Formation other = Formation::FOUR_FOUR_TWO;
        const auto placesAlike = [&other](Formation formation) {
            return other == formation || Tactic::of(other).place(5) == Tactic::of(formation).place(5);
        };
        while (placesAlike(Soccer::saveData.formation) || placesAlike(Soccer::teamPlayer->formation))
            other = static_cast<Formation>(static_cast<int>(other) + 1);
        return other;
    }

    LogCapture log;
};

TEST_F(LyingRecords, OneThisCareerCouldNotHaveSavedGivesWayToTheBackup)
{
    const Formation other = anotherFormation();
    const struct {
        const char* what;
        const char* entry;
        std::function<std::string()> damaged;
    } cases[] = {
        {"each match twice", "FIXTURES.xml",
         [] {
             return changedEntry<Fixtures>("FIXTURES.xml", [](Fixtures& calendar) {
                 const std::vector<Fixture> once = calendar.fixtureList;
                 calendar.fixtureList.insert(calendar.fixtureList.end(), once.begin(), once.end());
             });
         }},
        {"a formation played for minus minutes", "TACTICS.xml",
         [] {
             return changedEntry<Tactics>("TACTICS.xml", [](Tactics& list) {
                 for (const TacticPtr& tactic : list)
                     tactic->achievement_timeUsed = static_cast<float>(INT_MIN);
             });
         }},
        {"an eleven placed by another formation", "POSITIONS.xml",
         [other] { return changedEntry<Slots>("POSITIONS.xml", placedAs(other)); }},
        {"a slot of a member the squad lacks", "POSITIONS.xml",
         [] { return changedEntry<Slots>("POSITIONS.xml", namingNobody); }},
    };
    for (const auto& [what, entry, damaged] : cases) {
        SCOPED_TRACE(what);
        expectRefusedForTheBackup(entry, damaged());
    }
}

TEST_F(LyingRecords, ANameOfNoTeamOfTheCareerGivesWayToTheBackup)
{
    // Replaced by a name that no record of the career has, and the teams unknown again as at a launch.
    static const std::string nobody = "Atlantis";
    const struct {
        const char* entry;
        std::function<std::string()> damaged;
    } cases[] = {
        {"FIXTURES.xml",
         [] {
             return changedEntry<Fixtures>("FIXTURES.xml", [](Fixtures& calendar) {
                 const auto played = std::ranges::find_if(
                     calendar.fixtureList, [](const Fixture& fixture) { return fixture.teamAway != byeTeam; });
                 played->teamAway = nobody;
             });
         }},
        {"SAVE_DATA.xml",
         [] {
             return changedEntry<Save_Data>("SAVE_DATA.xml", [](Save_Data& career) { career.playerTeam = nobody; });
         }},
        {"SQUAD.xml",
         [] { return changedEntry<Members>("SQUAD.xml", [](Members& squad) { squad.front()->team = nobody; }); }},
        {"LEAGUE.xml",
         [] {
             return changedEntry<League::Teams>("LEAGUE.xml",
                                                [](League::Teams& teams) { teams.front()->team = nobody; });
         }},
        {"TOURNAMENT.xml",
         [] {
             return changedEntry<Tournament>(
                 "TOURNAMENT.xml", [](Tournament& record) { record.tournamentChanges.teams_Add.push_back(nobody); });
         }},
    };
    for (const auto& [entry, damaged] : cases) {
        SCOPED_TRACE(entry);
        const std::string text = damaged();
        Soccer::allLeagues.clear();
        Soccer::tournament.teams.clear();
        expectRefusedForTheBackup(entry, text);
    }
}

TEST_F(LyingRecords, AListingOrAMoveOfNoTeamOfTheCareerDoesNotLoad)
{
    const auto listedBy = [](const std::string& team) {
        Transfers::Members market{Team::CreatePlayer(20.0f, false)};
        market.front()->team = team;
        return xml::toText(market);
    };
    const auto movedBy = [](const std::string& team) { return xml::toText(std::vector<Save_Changes>{{.team = team}}); };
    const std::string known = Soccer::teamPlayer->team;
    for (const auto& [entry, asRecord] :
         {std::pair<std::string, std::function<std::string(const std::string&)>>{"TRANSFERS.xml", listedBy},
          {"SAVE_CHANGES.xml", movedBy}}) {
        SCOPED_TRACE(entry);
        EXPECT_NO_THROW(saveFile.checkEntry(entry, asRecord(known)));
        EXPECT_THROW(saveFile.checkEntry(entry, asRecord("Atlantis")), save::Refused);
    }
}

TEST_F(LyingRecords, AnArchiveWithASlotOfNobodyInTheSquadNeverReplacesTheBackup)
{
    const std::string sound = inBackup("POSITIONS.xml");
    saveFile.write("POSITIONS.xml", changedEntry<Slots>("POSITIONS.xml", namingNobody));
    EXPECT_FALSE(Game_GlobalFunc::ValidateZip());
    Soccer::backUpSoundArchives();
    EXPECT_TRUE(inBackup("POSITIONS.xml") == sound);
}

TEST_F(LyingRecords, AnArchiveIsJudgedBesideItsOwnSquadWhateverSquadIsInPlay)
{
    // Its eleven names a starter whom the squad in play has since sold: the file is as sound as when it was written.
    ASSERT_EQ(save::inspectCareer(saveFile.backupPath()), save::Soundness::Sound);
    const int sold = sellStarter();
    ASSERT_FALSE(isInSquad(sold));
    EXPECT_EQ(save::inspectCareer(saveFile.backupPath()), save::Soundness::Sound);
    EXPECT_TRUE(Game_GlobalFunc::ValidateZip());

    // A squad that lacks a member its eleven names is refused, though the squad in play has him and the eleven alone
    // passed before beside the squad it was written with.
    ASSERT_TRUE(reopenCareer());
    ASSERT_TRUE(Game_GlobalFunc::ValidateZip());
    const int starter = Soccer::positionsList.at(4).memberID;
    saveFile.write("SQUAD.xml", changedEntry<Members>("SQUAD.xml", [starter](Members& squad) {
                       std::erase_if(squad, [starter](const MemberPtr& each) { return each->ID == starter; });
                   }));
    ASSERT_TRUE(isInSquad(starter));
    EXPECT_FALSE(Game_GlobalFunc::ValidateZip());
}

TEST_F(LyingRecords, AnExportWhoseElevenNamesAMemberSinceSoldIsImportedWhole)
{
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    const std::filesystem::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    std::filesystem::rename(std::filesystem::directory_iterator(downloads)->path(), downloads / "SAVE_GAME.sav");
    const int sold = sellStarter();

    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    EXPECT_EQ(log.count("save game not imported"), 0);
    ASSERT_EQ(log.count("save game imported from download folder"), 1);
    ASSERT_TRUE(awaitCareer());
    EXPECT_TRUE(isInSquad(sold));
    EXPECT_EQ(Soccer::positionsList.at(4).memberID, sold);
    EXPECT_EQ(log.count("positions load error!"), 0);
}

TEST_F(LyingRecords, ASoundBackupWithAnotherSquadThanTheRefusedArchiveIsPlayedAndKept)
{
    const std::string soundEleven = inBackup("POSITIONS.xml");
    const std::string soundSquad = inBackup("SQUAD.xml");
    const int sold = sellStarter();
    saveFile.write("POSITIONS.xml", changedEntry<Slots>("POSITIONS.xml", namingNobody));

    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(log.count("replacing with backup: "), 1);
    EXPECT_EQ(log.count("positions load error!"), 0);
    EXPECT_TRUE(isInSquad(sold));
    EXPECT_EQ(Soccer::positionsList.at(4).memberID, sold);
    EXPECT_TRUE(saveFile.read("POSITIONS.xml") == soundEleven);
    EXPECT_TRUE(inBackup("POSITIONS.xml") == soundEleven);
    EXPECT_TRUE(inBackup("SQUAD.xml") == soundSquad);
}

TEST_F(LyingRecords, AListWithAnEmptyPlaceIsJudgedAsItsTextReadsBack)
{
    // The writer leaves an empty place out, so it neither crashes the check nor counts towards a full squad.
    const struct {
        const char* entry;
        void (*save)(const Members&);
    } cases[] = {
        {"SQUAD.xml", [](const Members& squad) { save::squad.write(squad, {}, record_check::squad); }},
        {"TRANSFERS.xml", [](const Members& market) { save::transfers.write(market, {}, record_check::market); }},
    };
    const Members squad = Soccer::teamPlayer->squad;
    ASSERT_GE(std::ssize(squad), Team::firstEleven);
    for (const auto& [entry, saveList] : cases) {
        SCOPED_TRACE(entry);
        Members gapped(squad.begin(), squad.begin() + Team::firstEleven);
        gapped.insert(gapped.begin() + 2, nullptr);
        saveList(gapped);
        EXPECT_TRUE(saveFile.read(entry) == xml::toText(Members(squad.begin(), squad.begin() + Team::firstEleven)));
        EXPECT_NO_THROW(saveFile.checkEntry(entry, saveFile.read(entry)));
    }

    // Ten members and an empty place are no first eleven.
    Members tenAndAGap(squad.begin(), squad.begin() + Team::firstEleven - 1);
    tenAndAGap.push_back(nullptr);
    save::squad.write(tenAndAGap, {}, record_check::squad);
    EXPECT_THROW(saveFile.checkEntry("SQUAD.xml", saveFile.read("SQUAD.xml")), save::Refused);
    EXPECT_FALSE(Game_GlobalFunc::ValidateZip());
}

TEST_F(LyingRecords, ARecordWithoutACheckIsJudgedByWhatItsTextLoadsAs)
{
    save::history.write(NotAHistory{});
    EXPECT_THROW(saveFile.checkEntry("HISTORY.xml", saveFile.read("HISTORY.xml")), std::exception);
}

TEST_F(LyingRecords, AnElevenOfTheClubsFormationOrOfANewPickIsKept)
{
    // A first eleven made anew stands as the club's formation has it, whatever the user picked; a pick places it anew.
    const Formation other = anotherFormation();
    saveFile.write("SAVE_DATA.xml",
                   changedEntry<Save_Data>("SAVE_DATA.xml", [other](Save_Data& career) { career.formation = other; }));
    ASSERT_TRUE(reopenCareer());
    saveFile.write("POSITIONS.xml", changedEntry<Slots>("POSITIONS.xml", placedAs(other)));
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::saveData.formation, other);
    EXPECT_EQ(Soccer::saveData.weekNum, 2);
    EXPECT_EQ(log.count("replacing with backup: "), 0);
    EXPECT_EQ(log.count("positions load error!"), 0);
}

TEST_F(LyingRecords, AnElevenOfAnotherFormationIsMadeAnewWithoutABackup)
{
    std::filesystem::remove(saveFile.backupPath());
    saveFile.write("POSITIONS.xml", changedEntry<Slots>("POSITIONS.xml", placedAs(anotherFormation())));
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(log.count("Soccer.OnStart: positions load error! Recreating file"), 1);
    EXPECT_EQ(Soccer::saveData.weekNum, 2);
    const Slots saved = xml::fromText<Slots>(saveFile.read("POSITIONS.xml"));
    ASSERT_EQ(std::ssize(saved), Tactic::slots);
    EXPECT_EQ(saved[5].pitchPosition, Tactic::of(Soccer::teamPlayer->formation).place(5));
}

TEST_F(LyingRecords, ATournamentThatCannotBeReadEndsTheCareerAtTheStart)
{
    std::filesystem::remove(saveFile.backupPath());
    saveFile.write("TOURNAMENT.xml", "<broken");
    save::forgetNews();
    EXPECT_FALSE(reopenCareer());
    EXPECT_TRUE(Soccer::isChoosingNation());
    EXPECT_EQ(log.count("Soccer.OnStart: tournament load error! - RESTARTING"), 1);
    const std::vector<save::Tidings>& told = save::toldThisRun();
    EXPECT_TRUE(
        std::ranges::any_of(told, [](const save::Tidings& one) { return one.news == save::News::CareerBegunAnew; }));
}

}

namespace {

/// A club of the English second tier, in its second week.
void openEnglishLeagueCareer()
{
    app::configure({.isLeagueCareer = true});
    app::launch();
    drive({"skip-lessons"});
    driver::staging::chooseClub("England", 2);
    playFirstWeek();
}

/// The career exported and laid where an import takes it from.
std::filesystem::path exportForImport()
{
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    const std::filesystem::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    const std::filesystem::path exported = downloads / "SAVE_GAME.sav";
    std::filesystem::rename(std::filesystem::directory_iterator(downloads)->path(), exported);
    EXPECT_TRUE(Game_GlobalFunc::ValidateZip(exported));
    return exported;
}

/// Imports the save that waits in the download folder: it is refused and told, and the career played stays as it was.
void expectImportRefused()
{
    const std::string played = storage::read(saveFile.path());
    const LogCapture log;
    save::forgetNews();
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    EXPECT_EQ(log.count("save game imported from download folder"), 0);
    EXPECT_EQ(log.count("save game not imported"), 1);
    EXPECT_TRUE(std::ranges::any_of(save::toldThisRun(),
                                    [](const save::Tidings& one) { return one.news == save::News::ImportFailed; }));
    EXPECT_TRUE(storage::read(saveFile.path()) == played);
}

/// Moves the club into another league of the career in memory, as a season's end may have since the export.
void moveInMemory(const std::string& club)
{
    const auto other = std::ranges::find_if(Soccer::allLeagues, [](const auto& league) {
        return league != Soccer::currentLeague && league->isTier() && !league->teams.empty();
    });
    ASSERT_NE(other, Soccer::allLeagues.end());
    const TeamPtr moved = Soccer::currentLeague->find(club);
    ASSERT_NE(moved, nullptr);
    std::erase(Soccer::currentLeague->teams, moved);
    (*other)->teams.push_back(moved);
}

}

TEST(LyingLeague, ASoundBackupIsJudgedBesideItsOwnLeagueWhateverLeagueIsInPlay)
{
    openEnglishLeagueCareer();

    // The archive's league keeps the user's club alone. The start puts it in play, then refuses the calendar that
    // names the other clubs; the backup names them too, and so does the league saved beside its calendar.
    const std::string alone = changedEntry<League::Teams>("LEAGUE.xml", [](League::Teams& teams) {
        std::erase_if(teams, [](const TeamPtr& team) { return team->team != Soccer::saveData.playerTeam; });
    });
    const std::string soundCalendar = inBackup("FIXTURES.xml");
    const LogCapture log;
    expectRefusedForTheBackup("LEAGUE.xml", alone);
    EXPECT_EQ(log.count("delete save file backup"), 0);
    EXPECT_GT(Soccer::currentLeague->teams.size(), 1u);
    EXPECT_TRUE(saveFile.read("FIXTURES.xml") == soundCalendar);
    EXPECT_TRUE(inBackup("FIXTURES.xml") == soundCalendar);
}

TEST(LyingLeague, AWeekWrittenFromMemoryIsNotReadAgainAtItsBackup)
{
    openEnglishLeagueCareer();

    // The league's table changes every week, and is written after the calendar that names its teams: the records
    // beside it rest on its teams alone, and none that was made from memory or judged before is parsed again.
    const LogCapture log;
    driver::staging::kickOff();
    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Game_State::MATCH_OVER_INIT);
    driver::goHome();
    ASSERT_EQ(Save_Data::Load().weekNum, 3);
    EXPECT_EQ(log.count("FileWithPassword: saveFile_name = FIXTURES.xml"), 1);
    EXPECT_EQ(log.count("FileWithPassword: saveFile_name = LEAGUE.xml"), 1);
    EXPECT_EQ(log.count("BackupSave: making backup"), 1);
    for (const save::Record* record :
         {&save::fixtures, &save::tournament, &save::squad, &save::transfers, &save::changes, &save::league}) {
        SCOPED_TRACE(record->saveFile());
        EXPECT_EQ(log.count(fmt::format("Check: saveFile_name = {}", record->saveFile())), 0);
    }
}

TEST(LyingLeague, TheRecordsBesideALeagueAreJudgedAgainWhenItsTeamsChangeAndNotForItsTable)
{
    openEnglishLeagueCareer();

    // The verdicts beside the league rest on its teams' names: a table that moved vouches for them, a team renamed
    // does not.
    const std::string calendar = saveFile.read("FIXTURES.xml");
    const std::string sound = saveFile.read("LEAGUE.xml");
    const std::string tableMoved =
        changedEntry<League::Teams>("LEAGUE.xml", [](League::Teams& teams) { teams.front()->points += 3; });
    const std::string renamed = changedEntry<League::Teams>("LEAGUE.xml", [](League::Teams& teams) {
        const auto other =
            std::ranges::find_if(teams, [](const TeamPtr& team) { return team->team != Soccer::saveData.playerTeam; });
        ASSERT_NE(other, teams.end());
        (*other)->team += "_ELSEWHERE";
    });
    ASSERT_NE(tableMoved, sound);
    ASSERT_NE(renamed, sound);
    const auto judgeBeside = [&](const std::string& league) {
        try {
            saveFile.checkEntry("FIXTURES.xml", calendar, [&](std::string_view) { return &league; });
        } catch (const std::exception&) {
        }
    };
    judgeBeside(sound);

    const LogCapture log;
    judgeBeside(tableMoved);
    EXPECT_EQ(log.count("Check: saveFile_name = FIXTURES.xml"), 0);
    judgeBeside(renamed);
    EXPECT_EQ(log.count("Check: saveFile_name = FIXTURES.xml"), 1);
}

/// Whether the club that the export's league drops has moved from the league in play since the export.
class LyingExport : public testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(LyingLeague, LyingExport, testing::Bool(),
                         [](const auto& info) { return info.param ? "ItsClubMovedSince" : "ItsClubInPlace"; });

TEST_P(LyingExport, AnExportWhoseLeagueDropsAClubItsCalendarNamesIsNotImported)
{
    // The start puts the file's league in play, in the place of the one that the game's data and the file's moves
    // give the club, and then finds the calendar's match against no club: the import is judged so, whether that club
    // stands in the league in play or has moved from it since.
    const bool isMovedSince = GetParam();
    openEnglishLeagueCareer();
    const std::filesystem::path exported = exportForImport();
    const std::string& opponent = std::ranges::find_if(Soccer::fixtures.fixtureList, [](const Fixture& fixture) {
                                      return fixture.involves(Soccer::saveData.playerTeam) && !fixture.isBye();
                                  })->opponentOf(Soccer::saveData.playerTeam);
    storage::ZipEntry league{"LEAGUE.xml", changedEntry<League::Teams>("LEAGUE.xml", [&](League::Teams& teams) {
                                 std::erase_if(teams, [&](const TeamPtr& team) { return team->team == opponent; });
                             })};
    ASSERT_NE(league.content, saveFile.read("LEAGUE.xml"));
    storage::write(exported,
                   storage::zipWith(storage::read(exported), {&league, 1}, config::text("saves.career_password")));
    if (isMovedSince)
        moveInMemory(opponent);
    expectImportRefused();
    EXPECT_TRUE(storage::exists(exported));

    // The start, given that archive all the same, refuses it as the import did.
    storage::copy(exported, saveFile.path());
    const LogCapture started;
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(started.count("replacing with backup: "), 1);
}

TEST(LyingLeague, ASoundExportOfTheSeasonBeforeIsImportedWhateverClubsHaveMovedSince)
{
    openEnglishLeagueCareer();
    const std::filesystem::path exported = exportForImport();
    const std::string exportedLeague = saveFile.read("LEAGUE.xml");
    const int week = Soccer::saveData.weekNum;

    // The leagues rebuilt for a new season, as its end does: clubs the export's league and market name play
    // elsewhere now.
    Save_Changes::PromotionRelegation();
    League::LoadAllLeagues();
    Save_Changes::RemoveUnchanged();
    Save_Changes::InitChangesToClubs();
    Soccer::currentLeague = League::findLeague(Soccer::saveData.playerTeam, false);
    ASSERT_NE(Soccer::currentLeague, nullptr);
    const League::Teams saved = xml::fromText<League::Teams>(exportedLeague);
    ASSERT_TRUE(std::ranges::any_of(
        saved, [](const TeamPtr& team) { return Soccer::currentLeague->find(team->team) == nullptr; }));

    const LogCapture log;
    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    EXPECT_EQ(log.count("save game not imported"), 0);
    ASSERT_EQ(log.count("save game imported from download folder"), 1);
    ASSERT_TRUE(awaitCareer());
    EXPECT_EQ(log.count("replacing with backup: "), 0);
    EXPECT_EQ(Soccer::saveData.weekNum, week);
    EXPECT_TRUE(saveFile.read("LEAGUE.xml") == exportedLeague);
}

/// An export that breaks one of the start's own conditions on the calendar or the squad that it loads.
struct BrokenStart {
    const char* what;
    const char* entry;
    std::function<std::string()> broken;
};

TEST(LyingLeague, AnExportThatTheStartWouldGiveUpIsNotImported)
{
    openEnglishLeagueCareer();
    const std::string club = Soccer::saveData.playerTeam;
    const int lastWeek = std::ranges::max(Soccer::fixtures.fixtureList, {}, &Fixture::weekNum).weekNum;
    ASSERT_LE(lastWeek + 2, Save_Data::weekLimit);
    const std::vector<BrokenStart> cases = {
        {"an empty calendar", "FIXTURES.xml",
         [] {
             return changedEntry<Fixtures>("FIXTURES.xml", [](Fixtures& calendar) { calendar.fixtureList.clear(); });
         }},
        {"a calendar without a match of the club", "FIXTURES.xml",
         [&] {
             return changedEntry<Fixtures>("FIXTURES.xml", [&](Fixtures& calendar) {
                 std::erase_if(calendar.fixtureList, [&](const Fixture& fixture) { return fixture.involves(club); });
             });
         }},
        {"a week past the calendar's end", "SAVE_DATA.xml",
         [&] {
             return changedEntry<Save_Data>("SAVE_DATA.xml", [&](Save_Data& career) { career.weekNum = lastWeek + 2; });
         }},
        {"an empty squad", "SQUAD.xml",
         [] { return changedEntry<Members>("SQUAD.xml", [](Members& squad) { squad.clear(); }); }},
        {"a member of another club", "SQUAD.xml",
         [&] {
             const std::string other = Soccer::currentLeague->teams.at(0)->team == club
                                           ? Soccer::currentLeague->teams.at(1)->team
                                           : Soccer::currentLeague->teams.at(0)->team;
             return changedEntry<Members>("SQUAD.xml", [&](Members& squad) {
                 const auto member = std::ranges::find_if(squad, [](const MemberPtr& each) { return !each->dummy; });
                 ASSERT_NE(member, squad.end());
                 (*member)->team = other;
             });
         }},
    };
    const std::filesystem::path exported = exportForImport();
    const std::string sound = storage::read(exported);
    for (const auto& [what, name, broken] : cases) {
        SCOPED_TRACE(what);
        storage::ZipEntry entry{name, broken()};
        ASSERT_NE(entry.content, saveFile.read(name));
        storage::write(exported, storage::zipWith(sound, {&entry, 1}, config::text("saves.career_password")));
        expectImportRefused();
    }

    // The start, given such an archive all the same, gives it up for the backup as the import foresaw.
    storage::copy(exported, saveFile.path());
    const LogCapture started;
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(started.count("replacing with backup: "), 1);
}
