/*
 * Checks the club's money and the records behind it: cash, the transfer list, sales and purchases,
 * and achievement rewards with their saved file and its backup. The tests act on the shared
 * `saveData`, `transferList` and `achievements`, and read results from the log, the weekly totals
 * or a fresh load from disk.
 */
#include "career/economy.h"
#include "career/transfers.h"
#include "shell/save/record.h"
#include "support/achievements.h"
#include "support/club_fixture.h"
#include "support/log_capture.h"

#include <climits>
#include <fstream>

namespace {

using AccountsTest = ClubFixture;
using Soccer::saveData;
using enum AchievementID;

TEST_F(AccountsTest, CashGoesIntoDebtButNeverWrapsRound)
{
    saveData.cash = 300;
    Game_GlobalFunc::Cash(-500, "Wages");
    // The log holds the change, the new balance and the reason, divided by tabs: 300 - 500 = -200.
    EXPECT_EQ(saveData.scoreLog.back(), "-500\t-200\tWages");

    saveData.cash = INT_MAX - 5;
    Game_GlobalFunc::Cash(100, "Match Bonus");
    // Only 5 of the 100 fit below the largest int, and the log shows the 5 that were really added.
    EXPECT_EQ(saveData.scoreLog.back(), "5\t2147483647\tMatch Bonus");
}

TEST_F(AccountsTest, ListingsExpireAndTheMarketNeverOverflows)
{
    Transfers::CreateTransferList();
    const Transfers::Members first = Soccer::transferList;
    EXPECT_GE(first.size(), 15u);

    for (int week = 0; week < 20; ++week) {
        Transfers::WeeklyTransferList();
        EXPECT_LE(Soccer::transferList.size(), 30u);
        // Someone from the first list is still on offer after three weekly updates, and nobody
        // after the fourth.
        EXPECT_EQ(std::ranges::find_first_of(first, Soccer::transferList) == first.end(), week >= 3);
    }

    Transfers::sort(Football::Player_SortBy::VALUE);
    EXPECT_TRUE(std::ranges::is_sorted(Soccer::transferList, std::greater(), &Member::value));
}

TEST_F(AccountsTest, APlayerIsPaidForOnceAndASoldStarterLeavesAPlaceholder)
{
    Achievement_Manager::InitAchievementList(true);
    Transfers::CreateTransferList();
    const MemberPtr signing = Soccer::transferList.front();
    signing->value = 50'000'000;
    const std::size_t squadSize = club().squad.size();

    Transfers::playerPurchase(signing);
    // The second purchase has to change nothing, or the fees would be 100,000,000. The same goes
    // for the second sale below.
    Transfers::playerPurchase(signing);
    EXPECT_EQ(saveData.weekly_FeesOut, 50'000'000);
    EXPECT_EQ(Team::Load().back()->ID, signing->ID);
    EXPECT_TRUE(isEarned(MARQUEE_SIGNING));

    Transfers::playerSell(signing);
    Transfers::playerSell(signing);
    EXPECT_EQ(saveData.weekly_FeesIn, 50'000'000);
    const LogCapture log;
    Transfers::playerSell(Soccer::positionsList.at(4).member);
    EXPECT_TRUE(Soccer::positionsList.at(4).member->dummy);
    // The signing came and went, and the starter's place in the squad went to the placeholder, so
    // the size is back where it began.
    EXPECT_EQ(club().squad.size(), squadSize);
    // The eleven saved with the placeholder names a member of the squad.
    EXPECT_EQ(log.count("Position.Save: error the record written does not load!"), 0);
}

TEST_F(AccountsTest, AnAchievementPaysOnceAMatchAndTenfoldTheFirstTime)
{
    Achievement_Manager::InitAchievementList(true);
    const auto playMatchWithSaves = [](int saves) {
        const int before = saveData.cash;
        for (int save = 0; save < saves; ++save)
            Achievement_Manager::updateAchievementCounter(SAVE, false, true);
        Achievement_Manager::resetAchievementCounterUnsavedAll();
        return saveData.cash - before;
    };

    EXPECT_EQ(playMatchWithSaves(4), 0);
    // Four and four would make eight, enough for the award at five, but the count starts again
    // with each match.
    EXPECT_EQ(playMatchWithSaves(4), 0);
    // Twelve saves hold two fives yet pay once. This match has to come before the one with five,
    // since only the first award is tenfold; the margin of 10 allows for rounding.
    const int firstTime = playMatchWithSaves(12);
    EXPECT_NEAR(firstTime, 10 * playMatchWithSaves(5), 10);
    EXPECT_EQ(timesEarned(SAVE), 2);
}

TEST_F(AccountsTest, RecoveringDamagedAchievementsSparesTheBackup)
{
    Achievement_Manager::LoadOrCreate();
    Achievement_Manager::CompleteAchievement(FAR_OUT, true, false);
    Achievement_Manager::Save();

    for (const char* damaged :
         {"<Achievement_Man", "<Achievement_Manager><Won_USA>true</Won_USA></Achievement_Manager>"}) {
        // The second launch shows whether the first recovery copied the damaged file over the
        // backup. The two damaged texts are a file cut off in mid-tag and a well-formed one
        // without the list.
        for (int launch = 0; launch < 2; ++launch) {
            std::ofstream(save::achievements.path()) << damaged;
            // Memory is emptied so that the award can only come from disk.
            Soccer::achievements = {};
            Achievement_Manager::LoadOrCreate();
            EXPECT_EQ(timesEarned(FAR_OUT), 1) << damaged;
        }
    }
}

TEST_F(AccountsTest, AFileWithoutTheListNeverReplacesTheBackup)
{
    Achievement_Manager::LoadOrCreate();
    Achievement_Manager::CompleteAchievement(FAR_OUT, true, false);
    Achievement_Manager::Save();

    std::ofstream(save::achievements.path()) << "<Achievement_Manager><Won_USA>true</Won_USA></Achievement_Manager>";
    // This save finds a file without the list and must not keep it as the backup, because the next
    // load has nothing else to recover from.
    Achievement_Manager::Save();
    std::ofstream(save::achievements.path()) << "<Achievement_Man";
    Soccer::achievements = {};
    Achievement_Manager::LoadOrCreate();
    EXPECT_EQ(timesEarned(FAR_OUT), 1);
}

}
