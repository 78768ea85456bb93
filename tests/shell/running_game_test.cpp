/*
 * Drives the whole game from outside: each test starts a career on the hub, damages records or
 * presses input, and then checks globals, the log and the files on disk. Tests of saving write
 * into the career archive through saveFile, call reopenCareer, and look at whether the career
 * survived, came from its backup or was given up. The tests of draw quality instead feed frames of
 * a chosen length and count the measuring runs in the log. The game's state lives in globals and
 * in the host's data folder, so the order of steps within a test matters.
 */
#include "career/calendar/fixtures.h"
#include "driver/bot.h"
#include "driver/commands.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "screens/hud/scoreboard.h"
#include "shell/diagnostics/notification_components.h"
#include "shell/game_quality.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/export.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"
#include "shell/startup/loading_screen.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"
#include "support/log_capture.h"
#include "support/reopening.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using Football::Game_State;
using Game_GlobalVar::saveFile;
using Soccer::saveSettings;

namespace {

/// The whole game, on the practice hub of a new tournament career.
class RunningGame : public testing::Test {
protected:
    void SetUp() override { driver::staging::openHub(1); }

    // Constructed with the fixture, and so before SetUp opens the hub.
    LogCapture log;
};

TEST_F(RunningGame, ANewCareerIsTenEncryptedRecordsThatAnotherReaderOpens)
{
    // Gives the exit status of unzip, where 0 means that the entries came out. The change of
    // folder puts "out" beside the archive, and -o overwrites without a prompt that would hang the
    // test.
    const auto unzip = [](std::string_view password) {
        return std::system(fmt::format("cd '{}' && unzip -o -P '{}' SAVE_GAME.sav -d out >/dev/null 2>&1",
                                       host::dataFolder().string(), password)
                               .c_str());
    };
    // A default-made directory_iterator is the end, so the distance is the number of entries
    // directly in "out".
    const auto extracted = [] {
        return std::distance(std::filesystem::directory_iterator(host::dataFolder() / "out"), {});
    };

    EXPECT_NE(unzip("!4182067593!"), 0);
    ASSERT_EQ(unzip("!7305918264!"), 0);
    EXPECT_EQ(extracted(), 10);
    // Compares text with text, so the record must survive loading and writing again without a
    // changed character.
    EXPECT_EQ(storage::read(host::dataFolder() / "out/SQUAD.xml"), xml::toText(Team::Load()));

    EXPECT_FALSE(stage::tryFind(loadingCoverName));
    EXPECT_GT(Game_GlobalVar::screenSize_inches, 4);
    const std::string logged = storage::read(host::dataFolder() / "Debug.log");
    for (const char* secret : {"saves.career_password", "saves.settings_password", "codes.debug", "codes.creator"})
        EXPECT_THAT(logged, testing::Not(testing::HasSubstr(config::text(secret)))) << secret;
}

TEST_F(RunningGame, LesserRecordsAreMadeAnewAndAnEssentialOneEndsTheCareer)
{
    const std::string team = Soccer::saveData.playerTeam;
    // An unclosed tag cannot be parsed, but the archive around it stays readable: the failure
    // belongs to the single record. The analytics are broken separately below, through a path of
    // their own.
    for (const char* entry : {"POSITIONS.xml", "TACTICS.xml", "HISTORY.xml", "TRANSFERS.xml"})
        saveFile.write(entry, "<broken");
    storage::write(save::analytics.path(), "<broken");
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::teamPlayer->team, team);
    EXPECT_EQ(Position::Load().size(), 11u);
    // Reads the file from disk again, which shows that the broken text was replaced and not just
    // ignored in memory.
    EXPECT_NO_THROW(xml::fromText<Analytics>(storage::read(save::analytics.path())));

    saveFile.write("SQUAD.xml", "<broken");
    EXPECT_FALSE(reopenCareer());
    EXPECT_EQ(log.count("squad load error! - RESTARTING"), 1);
    // Both files must be gone; either one left behind fails this.
    EXPECT_FALSE(storage::exists(saveFile.path()) || storage::exists(saveFile.backupPath()));
}

// Well-formed XML for a squad without members: it parses, unlike "<broken", and is refused only
// when the start looks at what it holds.
const std::string noSquad = xml::toText(std::vector<MemberPtr>{});

TEST_F(RunningGame, ACareerThatTheStartRefusesComesBackFromItsBackup)
{
    playFirstWeek();
    std::string otherGame = saveFile.read("SAVE_DATA.xml");
    const std::string_view tournament = "<tournament>true<";
    // The length replaced is that of the old text, so "<tournament>true</tournament>" becomes
    // "<tournament>false</tournament>" with its closing tag whole. Were the text missing, find
    // would give npos and replace would throw, so the test cannot go on with an unchanged record.
    otherGame.replace(otherGame.find(tournament), tournament.size(), "<tournament>false<");

    // Every record loads, and so the archive is sound; but the start cannot go on with it.
    const struct {
        const char* entry;
        std::string content;
        const char* reason;
        const char* turn;
    } refusals[] = {
        {"SQUAD.xml", noSquad, "Soccer.OnStart: squad load error! - RESTARTING",
         "Soccer.OnStart: save game refused!!!"},
        {"FIXTURES.xml", xml::toText(Fixtures{}), "Fixtures.InitFixtureList: fixtures load error! - RESTARTING",
         "Soccer.OnStart: save game refused!!!"},
        {"SAVE_DATA.xml", otherGame, "Save_Data.Load: SAVE DATA does not match GAME!",
         "Soccer.OnBeginEnd: save game does not match!!!"},
    };
    // The rounds share one career: each damages the archive that the round before brought back, so
    // the backup has to outlast all three.
    for (const auto& [entry, content, reason, turn] : refusals) {
        SCOPED_TRACE(entry);
        // A capture for this round alone; the fixture's log would add up the replacements of
        // earlier rounds.
        const LogCapture logged;
        saveFile.write(entry, content);
        ASSERT_TRUE(reopenCareer());
        EXPECT_EQ(Soccer::saveData.weekNum, 2);
        EXPECT_FALSE(Soccer::teamPlayer->squad.empty());
        EXPECT_EQ(logged.count(reason), 1);
        EXPECT_EQ(logged.count(fmt::format("{} replacing with backup: ", turn)), 1);
        // Together with the line above, this rules out a second replacement announced under
        // another prefix.
        EXPECT_EQ(logged.count("replacing with backup: "), 1);
        // The backup must still hold members, so the refused archive was not copied over it.
        const std::string backedUp = saveFile.open(saveFile.backupPath()).extract("SQUAD.xml");
        EXPECT_FALSE(xml::fromText<std::vector<MemberPtr>>(backedUp).empty());
    }
}

TEST_F(RunningGame, ACareerWhoseBackupTheStartRefusesTooIsBegunAnew)
{
    playFirstWeek();
    const std::string fixtures = saveFile.read("FIXTURES.xml");
    // The backup is taken while the fixtures are empty; then the fixtures are put back and the
    // squad is emptied. Archive and backup are thus refused for different reasons, and the log can
    // tell which of them was tried.
    saveFile.write("FIXTURES.xml", xml::toText(Fixtures{}));
    Soccer::BackupSave();
    saveFile.write("FIXTURES.xml", fixtures);
    saveFile.write("SQUAD.xml", noSquad);

    EXPECT_FALSE(reopenCareer());
    EXPECT_EQ(log.count("squad load error! - RESTARTING"), 1);
    // One replacement only: a refused backup must not be tried again without end.
    EXPECT_EQ(log.count("replacing with backup: "), 1);
    EXPECT_EQ(log.count("fixtures load error! - RESTARTING"), 1);
    EXPECT_FALSE(storage::exists(saveFile.path()) || storage::exists(saveFile.backupPath()));
}

TEST_F(RunningGame, AnExportedCareerComesBackByImport)
{
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    const std::filesystem::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    // Takes the first entry of the folder, so the export has to be the only file there.
    std::filesystem::rename(std::filesystem::directory_iterator(downloads)->path(), downloads / "SAVE_GAME.sav");
    // Keeps the old cash and puts -1 in its place. Saving that makes the career on disk differ
    // from the export, so the old amount can come back only through the import.
    const int cash = std::exchange(Soccer::saveData.cash, -1);
    Soccer::saveData.Save();

    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    ASSERT_TRUE(awaitCareer());
    EXPECT_EQ(Soccer::saveData.cash, cash);
}

TEST_F(RunningGame, AnImportedTournamentCareerThatTheStartWouldGiveUpIsRefusedAndPlayGoesOn)
{
    playFirstWeek();
    const std::vector<MemberPtr> squad = Soccer::teamPlayer->squad;
    // The squad is empty just long enough to be exported, and is restored before the import. The
    // exported file is then bad while the career being played is sound.
    saveFile.write("SQUAD.xml", noSquad);
    Game_GlobalFunc::ExportSaveGameToAndroidDownloadFolder();
    const std::filesystem::path downloads = Game_GlobalFunc::GetAndroidDownloadFolder();
    std::filesystem::rename(std::filesystem::directory_iterator(downloads)->path(), downloads / "SAVE_GAME.sav");
    saveFile.write("SQUAD.xml", xml::toText(squad));
    const std::string played = storage::read(saveFile.path());

    Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
    EXPECT_EQ(log.count("save game not imported"), 1);
    // Compared inside EXPECT_TRUE, so a failure does not print two binary archives.
    EXPECT_TRUE(storage::read(saveFile.path()) == played);
    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::saveData.weekNum, 2);
    EXPECT_FALSE(Soccer::teamPlayer->squad.empty());
    // The career opened from its own archive, without help from the backup.
    EXPECT_EQ(log.count("replacing with backup: "), 0);
}

TEST_F(RunningGame, PausingSavesTheCountersAndRebuildsADamagedArchive)
{
    ASSERT_TRUE(reopenCareer());
    // These bytes are no zip, so ValidateZip can pass below only if the archive was written anew.
    storage::write(saveFile.path(), "not an archive");
    stage::pause(true);
    stage::pause(false);
    EXPECT_TRUE(Game_GlobalFunc::ValidateZip());
    EXPECT_EQ(Soccer::analytics.numberSessions, 1);

    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(Soccer::analytics.numberAppStarted, 1);
}

TEST_F(RunningGame, AnExceptionIsReportedAndOfferedAndPlayGoesOn)
{
    struct Faulty : Component {
        void update() override { throw std::runtime_error("boom"); }
    };
    driver::staging::kickOff();
    Faulty& faulty = stage::create("Faulty").add<Faulty>();
    frame::runFor(0.5f);
    // Switched off once it has thrown, so that the fault does not recur while the report is
    // answered and play resumes.
    faulty.setEnabled(false);
    EXPECT_THAT(logging::takeDefects(), testing::Not(testing::IsEmpty()));

    driver::perform({"", {"tap", "Button_SendErrorReport_Yes"}});
    driver::wait(1);
    EXPECT_THAT(storage::read(host::dataFolder() / "ErrorReport_Logs/Game_1.log"), testing::HasSubstr("boom"));
    EXPECT_THAT(host::openedLinks(), testing::ElementsAre(testing::StartsWith("mailto:?subject=")));

    const float minute = Soccer::matchCurrent->match_timer;
    driver::swipeOnPitch({1, 0}, 500);
    EXPECT_TRUE(driver::waitUntil([minute] { return Soccer::matchCurrent->match_timer > minute + 1; }, 20));
}

TEST_F(RunningGame, ThePosterStartsTheGameAgainAtAnyKey)
{
    stage::create("Poster").add<Game_NotificationsPoster>();
    driver::wait(0.2f);
    // The "<" ends the state's name, so a longer name that begins with BEGIN is not counted.
    EXPECT_EQ(log.count("new game state = BEGIN<"), 0);
    driver::press(input::Key::Tab);
    EXPECT_EQ(log.count("new game state = BEGIN<"), 1);
}

TEST_F(RunningGame, DrawQualityClimbsOnAFastDeviceAndThenSettles)
{
    driver::wait(7);
    EXPECT_EQ(saveSettings.setting_DrawQuality, 5);
    driver::wait(14);
    // After 21 seconds in all the check is still open; the last wait brings it to 25, and the
    // result is then read from the stored settings.
    EXPECT_FALSE(saveSettings.setting_FPS_Check);
    driver::wait(4);
    EXPECT_TRUE(Save_Settings::Load().setting_FPS_Check);
}

TEST_F(RunningGame, DrawQualityThatFlickersStaysAtTheLowerLevel)
{
    // Levels above 3 run at 20 frames a second and the others at 30, so a climb spoils the very
    // rate that allowed it. The limit of 1000 frames ends the loop if the check never finishes.
    for (int frames = 0; frames < 1000 && !saveSettings.setting_FPS_Check; ++frames)
        frame::run(saveSettings.setting_DrawQuality > 3 ? 1.0f / 20 : 1.0f / 30);
    EXPECT_EQ(Save_Settings::Load().setting_DrawQuality, 3);
    EXPECT_EQ(log.count(": valid timeRun"), 4);
}

TEST_F(RunningGame, DrawQualityOnASlowDeviceStaysAtThreeAndIsNotCheckedAgain)
{
    int frames = 0;
    for (; frames < 1000 && !saveSettings.setting_FPS_Check; ++frames)
        frame::run(1.0f / 22);
    // Frames divided by the rate give seconds: 12 seconds are 264 frames, and the tolerance allows
    // about 253 to 275.
    EXPECT_NEAR(static_cast<float>(frames) / 22, 12, 0.5f);
    EXPECT_EQ(Save_Settings::Load().setting_DrawQuality, 3);
    EXPECT_EQ(log.count(": valid timeRun"), 4);

    // A later run of the game, which finds the check done, measures nothing.
    stage::create("Later Run").add<Game_Quality>();
    for (frames = 0; frames < 400; ++frames)
        frame::run(1.0f / 60);
    EXPECT_EQ(saveSettings.setting_DrawQuality, 3);
    // The shorter text also matches runs not marked valid, so a count still at 4 means that no
    // further run of either kind was logged.
    EXPECT_EQ(log.count("timeRun"), 4);
}

TEST_F(RunningGame, DebugKeysActOnlyInTheDebugMode)
{
    using input::Key;
    driver::staging::kickOff();
    driver::press(Key::F10);
    EXPECT_EQ(Soccer::matchCurrent->score_teamPlayer, 0);

    Game_GlobalVar::debug = Game_GlobalVar::debugInfo = true;
    driver::staging::reaches(Game_State::IN_PROGRESS, 10);
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F5, Key::F6, Key::F9, Key::F10, Key::F11, Key::F11, Key::F12})
        driver::press(key);
    // Looks at the joint result of the whole row of keys, not at each press.
    EXPECT_EQ(Soccer::matchCurrent->score_teamPlayer, 1);
    // The user's goals stand in the home or the away label, depending on the side played.
    const auto& usersScore =
        Soccer::matchCurrent->isUserAtHome() ? GUI_Manager::Score_Home_text : GUI_Manager::Score_Away_text;
    EXPECT_EQ(usersScore->text, "1");
    EXPECT_EQ(Soccer::matchCurrent->deadBall, Football::DeadBall::CORNER);
    EXPECT_GT(Soccer::teamPlayer->SolvariBonus(), 1);

    // No expectation follows: the keys are pressed again after a restart, outside the match, and
    // need only be handled without failing.
    Soccer::Restart("");
    for (const Key key : {Key::F1, Key::F2, Key::F3, Key::F4, Key::F7, Key::F12})
        driver::press(key);
}

}
