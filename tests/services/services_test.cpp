// The outside services with their local providers, in the running game.

#include "app/launch.h"
#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/calendar/season.h"
#include "career/economy.h"
#include "career/leagues/league.h"
#include "career/transfers.h"
#include "driver/eyes.h"
#include "driver/monkey.h"
#include "driver/process.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/render/picture.h"
#include "engine/storage/files.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/system/screen.h"
#include "match/match.h"
#include "screens/career/stage_screens.h"
#include "services/game_service.h"
#include "services/local/analytics_file.h"
#include "services/local/house_adverts.h"
#include "services/local/local_game_service.h"
#include "services/sharing.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

#include <gmock/gmock.h>

#include <map>
#include <regex>

namespace {

using Football::Game_State;
using Football::TournamentState;
using Soccer::saveData;
using testing::ElementsAre;

// Shared steps for the tests of adverts, events and sharing. Both helpers leave something for the
// caller: winMatch stops at the advert, and takeEvents empties the event file.
class Services : public HubTest {
protected:
    /// Wins this week's match at once, and reads the ratings and the results.
    static void winMatch()
    {
        driver::staging::kickOff();
        Soccer::matchCurrent->score_teamPlayer = 20; // More than the simulated rest of the match can undo.
        // Ends the match through the game's own state, so the ratings, results and advert follow
        // as after a match played out. The drive stops at SHOW_ADS, and what happens to the offer
        // is up to the caller.
        Soccer::post(Game_State::MATCH_OVER_INIT);
        drive({"until SHOW_RATINGS", "tap Button_Continue", "until SHOW_RESULTS", "tap Button_Continue",
               "until SHOW_ADS"});
    }

    /// The events since the last call, each as its name followed by the names of its values.
    static std::vector<std::string> takeEvents()
    {
        const std::filesystem::path file = services::AnalyticsFile::path();
        // A file that does not exist counts as no events. Removing it after the read is what
        // limits the next call to newer events; the text has already been copied into the stream.
        std::istringstream lines(storage::exists(file) ? storage::read(file) : "");
        std::filesystem::remove(file);

        std::vector<std::string> events;
        for (std::string line; std::getline(lines, line);) {
            // Drops the first cell and then cuts each value from its equals sign up to the next
            // tab. A line of time, OnMostGoals, goals=20 and league=1, parted by tabs, becomes
            // "OnMostGoals goals league". A line without a tab is kept from its start, as npos + 1
            // is 0.
            line = std::regex_replace(line.substr(line.find('\t') + 1), std::regex("=[^\t]*"), "");
            std::ranges::replace(line, '\t', ' ');
            events.push_back(line);
        }
        return events;
    }
};

/// The same, for a test that sets something up before the game starts.
class ServicesAtStart : public Services {
protected:
    // Left empty so that nothing has started yet; the test itself calls openLeagueHub() or
    // HubTest::SetUp() once its preparations are made.
    void SetUp() override {}
};

TEST_F(Services, AWatchedVideoPaysOneDrinkAndASkippedOneNothing)
{
    const int drinks = saveData.drinks;
    winMatch();
    // After five seconds the video must still hold the screen. The drink is then looked for in the
    // loaded save, so it has to be written and not just counted.
    drive({"tap Button_AdsYes", "wait 5", "expect state SHOW_ADS", "expect fits", "until PRACTICE 2",
           "until text drinks received"});
    EXPECT_EQ(Save_Data::Load().drinks, drinks + 1);

    winMatch();
    // Skipping leads back to the hub and to a message, but the drinks stay where the first video
    // left them. The count of videos stays at 1, so a skipped one does not add to it.
    drive({"tap Button_AdsYes", "tap Button_AdvertSkip", "until PRACTICE 1", "until shown Message_NoClear", "wait 7"});
    EXPECT_EQ(saveData.drinks, drinks + 1);
    EXPECT_EQ(saveData.ads_video, 1);
}

TEST_F(ServicesAtStart, InTheLeagueAVideoPaysTheCashThatWasOffered)
{
    openLeagueHub();
    winMatch();
    const int offered = Game_GlobalFunc::Ad_GetCash();
    // The match bonus is not in the cash yet at this point but will be when the hub is reached, so
    // it belongs to the expected sum beside the advert's offer.
    const int cash = saveData.cash + Soccer::teamPlayer->match_Var.bonus;
    ASSERT_GT(offered, 0);

    // The offer has to be on the screen with the very amount read above before it is accepted.
    drive({"until text " + Game_GlobalFunc::convertToCurrency(offered, false, false), "tap Button_AdsYes",
           "until PRACTICE"});
    EXPECT_EQ(Save_Data::Load().cash, cash + offered);
    EXPECT_EQ(Save_Data::Load().weekly_AdBonus, offered);
}

TEST_F(ServicesAtStart, WithAdvertsOffThereIsNoOfferAndNoWait)
{
    // Has to come before the start, so that the services are set up with the changed setting.
    config::overrideFromText("adverts.game_id = ''", "test");
    HubTest::SetUp();
    winMatch();
    // The short limit is the point of the test: without adverts the game must pass on to the hub
    // almost at once, with the week already moved on.
    drive({"expect not shown Button_AdsYes", "until PRACTICE 0.2", "expect week 2"});
}

TEST_F(Services, ATournamentsEventsComeAtTheirMoments)
{
    // The expected names are spelled out in order, so a value added, dropped or moved in an event
    // makes the comparison fail.
    const std::string match = "OnMatchComplete playerTeam playerFormation playerQuality opponentTeam "
                              "opponentFormation opponentQuality league playerGoals opponentGoals";
    const std::string other = "OnMatchComplete_Other versionNumber camera drawQuality language";

    // Opening and closing the settings gives one event, not two. Taking the events here also
    // clears the file before the match.
    drive({"tap Button_Top_Settings", "wait 1", "tap Button_Top_Settings", "until paused false"});
    EXPECT_THAT(takeEvents(), ElementsAre("OnSettingsOpened"));

    winMatch();
    EXPECT_THAT(takeEvents(), ElementsAre("OnFirstMatchStarted", "OnFirstMatchCompleted", match, other,
                                          "OnMostGoals goals playerTeam league"));
    driver::goHome();
    // A second win sends just the two match events: the firsts are over, and no new goal record is
    // reported.
    winMatch();
    EXPECT_THAT(takeEvents(), ElementsAre(match, other));
    driver::goHome();

    saveData.TournamentState = TournamentState::CUP_GROUP;
    // The state waits for gameContinue, which the test sets in place of the player's tap.
    Soccer::post(Game_State::END_QUALIFYING_ZN);
    Game_GlobalVar::gameContinue = true;
    drive({"until PRACTICE"});
    EXPECT_THAT(takeEvents(), ElementsAre("OnEndQualifyingZN state playerTeam weekNum"));

    saveData.TournamentState = TournamentState::CUP_WON;
    Soccer::post(Game_State::END_FINALS_ZN);
    // Called directly, so that the high score's event can be taken by itself before the end of the
    // finals sends its own two.
    GUI_Manager::Screen_Tournament_Message();
    EXPECT_THAT(takeEvents(),
                ElementsAre("OnHighScore highScore playerTeam league weekNum seasonNum seasonYear drinks"));
    Game_GlobalVar::gameContinue = true;
    driver::step();
    EXPECT_THAT(takeEvents(),
                ElementsAre("OnEndFinalsZN state playerTeam weekNum", "OnTournamentsWon tournamentsWon playerTeam"));

    // The tab and the line break in the message are the characters that part cells and lines in
    // the event file. Written as they are, they would split this into more than one event or add
    // cells to it.
    logging::write(logging::Type::Error, "A mishap\tover\nthree cells");
    EXPECT_THAT(takeEvents(), ElementsAre("OnError stateAndPrevMessage dateTime type log stackTrace"));
}

TEST_F(ServicesAtStart, ALeaguesEventsComeAtTheirMoments)
{
    openLeagueHub();
    // The first purchase of the career is the most expensive one so far, so it is reported.
    Transfers::playerPurchase(Soccer::transferList.front());
    EXPECT_THAT(takeEvents(), ElementsAre("OnExpensivePlayer expensivePlayer playerTeam league quality"));

    // The points are meant to put the club at the head of the table when the season is declared
    // over. The match sends events of its own as well, hence Contains and not a full list.
    Soccer::teamPlayer->points = 50;
    Soccer::endSeason = true;
    winMatch();
    EXPECT_THAT(takeEvents(), testing::Contains("OnLeaguesWon leaguesWon playerTeam league"));

    Soccer::post(Game_State::END_SEASON_INIT);
    driver::step();
    EXPECT_THAT(takeEvents(), ElementsAre("OnSeasonComplete playerTeam quality year position league goalsScored "
                                          "goalsConceded points cash_start cash_end"));
}

TEST(AnalyticsFile, StaysWithinItsBounds)
{
    services::AnalyticsFile file;
    // The texts alone come to 400 times 5000, or 2,000,000 characters, to press against the limits
    // checked below.
    for (int event = 0; event < 400; ++event)
        file.send("Flood", {{"text", std::string(5000, 'x')}});

    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(host::dataFolder()))
        total += entry.file_size();
    // Everything in the data folder is added up, and the total may reach twice the size of one
    // file.
    EXPECT_LE(total, 2 * file.largestFile);
    // A total above one file's size shows that the flood did fill more than one, so the upper
    // bound was really tested.
    EXPECT_GT(total, file.largestFile);
}

TEST(LocalGameService, StoredProgressNeverFallsAndAnEmptyIdIsIgnored)
{
    // Each call gives a new service that has to read its progress from the store, which is how the
    // test plays a relaunch.
    const auto signedIn = [] {
        auto service = std::make_unique<services::LocalGameService>();
        service->signIn([](bool) {});
        return service;
    };
    // The answer is returned straight after the call, so the callback has to have run by then;
    // until it does, the result is false.
    const auto report = [](services::LocalGameService& service, std::string id, double percent) {
        bool success = false;
        service.reportProgress({std::move(id), percent}, [&](bool answer) { success = answer; });
        return success;
    };
    // The map sorts by id, which gives the comparison below a fixed order whatever order the
    // service reports in.
    const auto percentOf = [](services::LocalGameService& service) {
        std::map<std::string, double> percents;
        service.loadAchievements([&](const std::vector<services::GameServiceProvider::Progress>& all) {
            for (const auto& one : all)
                percents[one.id] = one.percentCompleted;
        });
        return percents;
    };

    const auto first = signedIn();
    EXPECT_TRUE(report(*first, "a", 40));
    // A lower figure is accepted as a report but must not undo the 40, as the relaunched service
    // shows.
    EXPECT_TRUE(report(*first, "a", 10));
    EXPECT_TRUE(report(*first, "b", 100));
    EXPECT_FALSE(report(*first, "", 100));
    {
        // Opened and closed at once, between the reports and the second service, which has to find
        // them stored.
        const save::Batch step;
    }

    const auto relaunched = signedIn();
    // A report of 0 succeeds too, yet the finished achievement has to stay at 100.
    EXPECT_TRUE(report(*relaunched, "b", 0)) << "as every start does";
    EXPECT_THAT(percentOf(*relaunched), ElementsAre(std::pair("a", 40.0), std::pair("b", 100.0)));
    EXPECT_FALSE(relaunched->isCompleted("a"));
    EXPECT_TRUE(relaunched->isCompleted("b"));
}

TEST(LocalGameService, AProfilePutInPlaceAfterTheSignInIsTheOneThatIsKept)
{
    // The start finishes a save that a kill interrupted only after the sign-in, and may put a newer profile in place.
    services::LocalGameService signedIn;
    // This service signs in before the profile with the title exists, so what it read then is out
    // of date by the time it reports.
    signedIn.signIn([](bool) {});
    {
        // Plays the interrupted save: another service stores the title behind the back of the
        // first one. The batch is declared after the service and so ends before it.
        services::LocalGameService earlier;
        earlier.signIn([](bool) {});
        const save::Batch step;
        earlier.reportProgress({"title", 100}, [](bool) {});
    }
    {
        const save::Batch step;
        // Must add to what is stored now. Writing out what was read at the sign-in would lose the
        // title.
        signedIn.reportProgress({"hattrick", 100}, [](bool) {});
    }

    services::LocalGameService relaunched;
    relaunched.signIn([](bool) {});
    EXPECT_TRUE(relaunched.isCompleted("title"));
    EXPECT_TRUE(relaunched.isCompleted("hattrick"));
}

TEST_F(ServicesAtStart, TrophiesAndTheBestScoreOutliveTheLaunchThatEarnedThem)
{
    // The first launch runs in a process of its own, so none of its memory can reach the second;
    // whatever is found later has come from the disk.
    const pid_t firstLaunch = driver::spawn([this, folder = host::dataFolder()] {
        HubTest::SetUp();
        Achievement_Manager::CompleteAchievement(AchievementID::HATTRICK, true, false);
        saveData.TournamentState = TournamentState::CUP_OUT;
        // The better score comes first, so the weaker one must not replace 4321 when it is shown
        // afterwards.
        for (const int cash : {4321, 1234}) {
            saveData.cash = cash;
            GUI_Manager::Screen_Tournament_Message();
        }
        // With both career files gone, trophies and score can survive only if they are stored
        // apart from the career.
        std::filesystem::remove(folder / "SAVE_GAME.sav");
        std::filesystem::remove(folder / "SAVE_GAME.old");
        return EXIT_SUCCESS;
    });
    ASSERT_TRUE(driver::succeeded(firstLaunch));

    HubTest::SetUp();
    EXPECT_TRUE(services::gameService->isCompleted("zorvane.achievement.HATTRICK")) << "although a start reports 0";
    drive({"tap Button_Top_Side", "tap Button_AchievementOnline", "wait 1", "expect text 2018-08-08", "expect fits",
           "tap Button_Top_Side", "tap Button_Leaderboard", "until text 4,321", "expect not text 1,234",
           "resize 1280x720", "wait 1", "expect fits", "key Escape", "until paused false"});
}

TEST_F(ServicesAtStart, TheRatePromptFollowsAWinBeforeAFourthWeekUntilItIsRatedOrDeclinedForGood)
{
    // Wins the match of the week before the given one and tells whether the prompt is shown once
    // the hub is back. It also checks that the prompt does not come up while the advert is
    // offered.
    const auto winBefore = [](int week) {
        saveData.weekNum = week - 1;
        winMatch();
        drive({"expect not shown Rate_App_DialogBox", "tap Button_AdsNo", "until PRACTICE", "wait 1"});
        return !driver::findShown("Rate_App_DialogBox").empty();
    };

    openLeagueHub();
    Soccer::saveSettings.rate_Never = false;
    // Week 3 brings no prompt and week 4 does, as do 8 and 16 below; the weeks that count are
    // multiples of four.
    EXPECT_FALSE(winBefore(3));
    ASSERT_TRUE(winBefore(4));
    // Putting it off leaves the question open, so it returns four weeks later.
    drive({"tap Button_RateLater", "wait 1"});
    ASSERT_TRUE(winBefore(8));

    // No store address is set: rating opens nothing, but the build is still rated.
    drive({"tap Button_RateNow", "wait 1"});
    EXPECT_THAT(host::openedLinks(), testing::IsEmpty());
    EXPECT_EQ(Save_Settings::Load().rate_buildNumber, saveData.buildNumber);
    EXPECT_FALSE(winBefore(12)) << "this build has been rated";
    // A rating holds for the build it was given to; with a higher build number the prompt may come
    // again.
    ++saveData.buildNumber;
    ASSERT_TRUE(winBefore(16));

    drive({"tap Button_RateNever", "wait 1"});
    EXPECT_TRUE(Save_Settings::Load().rate_Never);
    // The new build would bring the prompt back after a rating. After a refusal for good it must
    // not, which is what the last check tells apart.
    ++saveData.buildNumber;
    EXPECT_FALSE(winBefore(20));
}

TEST_F(Services, SharingWritesTheScreenUprightAndEscapesItsLinks)
{
    Social_Manager::ShareToTwitter();
    Social_Manager::ShareToFacebook();
    EXPECT_THAT(host::openedLinks(), testing::IsEmpty()) << "no address is set";
    config::overrideFromText("sharing.microblog = 'https://example.org'", "test");
    // With an address set, the link carries the text percent-encoded: the three exclamation marks
    // become %21 each and the line breaks %0A.
    Social_Manager::ShareToTwitter();
    EXPECT_THAT(host::openedLinks(), ElementsAre("https://example.org/intent/tweet?text=ZORVANE%21%21%21%0A%0AGet%20the"
                                                 "%20awesome%20game%20now%3A%20%0A&lang=en"));

    // Takes the place of the platform's share sheet and keeps what it is given, so the test can
    // look at the file.
    struct ShareSheet : services::ShareProvider {
        std::vector<Share> shares;
        void send(const Share& share) override { shares.push_back(share); }
    };
    auto& sheet = stage::create("Share sheet").add<ShareSheet>();
    services::sharing = sheet;

    // The advert has a dark bar along its foot, and is light at its head.
    drive({"resize 360x640"});
    services::adverts->show("", {});
    Social_Manager::shareAndroidImage();
    // The second request in the same frame must not lead to a second share; one is expected after
    // the step.
    Social_Manager::shareAndroidImage();
    driver::step();
    ASSERT_EQ(sheet.shares.size(), 1u);
    EXPECT_EQ(sheet.shares[0].mimeType, "image/png");
    const gfx::Picture picture = gfx::Picture::load(sheet.shares[0].file).value();
    ASSERT_EQ(picture.size, screen::size());
    // Rows count from the foot of the picture, so in 360 by 640 the row 1 lies in the advert's
    // dark bar and 638 at its light head. A picture written upside down would fail both checks.
    EXPECT_LT(picture.at(350, 1).g, 100);
    EXPECT_GT(picture.at(350, 638).g, 180);
}

}
