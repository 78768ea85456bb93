// Players who join a squad that retirements have left with empty places.

#include "career/transfers.h"
#include "driver/eyes.h"
#include "menus/actions/management.h"
#include "menus/widgets/move.h"
#include "screens/squad/player_card.h"
#include "screens/squad/transfers_screen.h"
#include "screens/visibility.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

#include <algorithm>

namespace {

// Starts each test on the league hub and offers helpers that empty places in the eleven, move them
// to the bench and buy players through the real screens.
class Joining : public HubTest {
protected:
    void SetUp() override { openLeagueHub(); }

    static Team& club() { return *Soccer::teamPlayer; }

    /// The starters of slots 1 to `count` retire at a season's start; the player then swaps a substitute into the
    /// first `filled` of their places on the squad screen, which leaves those empty places on the bench.
    static void retireStarters(int count, int filled)
    {
        // Nobody is due to retire until the loop below picks out the starters who are; the order
        // of the two loops matters.
        for (const MemberPtr& member : club().squad)
            member->age_retire = 99;
        // Counting from 1 leaves the man in slot 0 alone.
        for (int slot = 1; slot <= count; ++slot)
            Soccer::positionsList.at(slot).member->age_retire = 1;
        club().updatePlayerAge(true);
        drive({"tap Button_Bottom_Squad", "wait 1"});
        for (int slot = 1; slot <= filled; ++slot) {
            // Searched again on every pass, since each swap turns a substitute into a starter and
            // puts a placeholder on the bench. The test for dummy keeps that placeholder from
            // being picked for the next slot.
            const auto substitute = std::ranges::find_if(
                club().squad, [](const MemberPtr& member) { return member->subs && !member->dummy; });
            // A failed ASSERT returns from this helper only, and needs it to be void; the test
            // that called it runs on.
            ASSERT_NE(substitute, club().squad.end());
            Position::swapMembers(*substitute, Soccer::positionsList.at(slot).member, false);
        }
        driver::wait(1); // The squad screen saves what it shows.
    }

    // Counts placeholders in the whole squad, whether they stand in the eleven or sit on the
    // bench.
    static int placeholders() { return std::ranges::count(club().squad, true, &Member::dummy); }

    /// Opens the first player of the market and presses the buy button on his card; true if the game offers the deal,
    /// which is then made.
    static bool buyFromMarket()
    {
        drive({"home", "tap Button_Bottom_Transfers", "wait 1", "tap Row_01/Button", "until screen PLAYER",
               "tap Button_Player_Transfer", "wait 1"});
        // On a refusal the screen is left as it is, so that the caller can look for the message it
        // shows.
        if (!GUI_Manager::isShown(GUI_Manager::GUIDialogBox_Transfers_Move))
            return false;
        drive({"tap Button_TransferYes", "wait 1"});
        return true;
    }
};

TEST_F(Joining, BoughtPlayersTakeTheEmptyPlacesOnTheBenchAndTwentyFiveRealOnesFillTheSquad)
{
    Soccer::saveData.cash = 1'000'000'000;
    // All five gaps move to the bench, so the eleven is complete: 15 real players and 5
    // placeholders make 20.
    retireStarters(5, 5);
    ASSERT_EQ(club().NumberValidPlayers(), 15);
    ASSERT_EQ(placeholders(), 5);
    // The IDs are noted to show later that no purchase disturbs the line-up.
    std::vector<int> eleven;
    for (const Position& slot : Soccer::positionsList)
        eleven.push_back(slot.memberID);

    // Ten purchases take the real players from 15 to 25. Five replace placeholders and five
    // lengthen the list, so it ends at 25 entries, not 30.
    for (int bought = 0; bought < 10; ++bought)
        ASSERT_TRUE(buyFromMarket()) << "after " << bought << " bought: " << club().NumberValidPlayers() << " of "
                                     << club().squad.size();

    EXPECT_EQ(club().squad.size(), 25u);
    EXPECT_EQ(placeholders(), 0);
    EXPECT_EQ(club().NumberSubs(), 6);
    for (std::size_t slot = 0; slot < eleven.size(); ++slot)
        EXPECT_EQ(Soccer::positionsList[slot].memberID, eleven[slot]);
    // The test never saves by itself, so finding 25 here shows that the purchases reached the
    // save.
    EXPECT_EQ(Team::Load().size(), 25u);

    EXPECT_FALSE(buyFromMarket());
    EXPECT_TRUE(driver::showsText("Your squad is full"));
}

TEST_F(Joining, YouthsTakeEmptyPlacesOfTheirPositionAndGrowTheSquadToTwentyFiveRealPlayers)
{
    // Two of the five gaps go to the bench and three stay in the eleven, so youths have both kinds
    // to fill.
    retireStarters(5, 2);
    ASSERT_EQ(club().NumberValidPlayers(), 15);
    // Holding the pointers keeps the old placeholders alive for the comparison below, even once
    // they have left the squad.
    std::vector<MemberPtr> eleven;
    for (const Position& slot : Soccer::positionsList)
        eleven.push_back(slot.member);

    // Only ten places for real players are open, so thirty rounds leave plenty to spare and also
    // test the limit of 25.
    for (int season = 0; season < 30; ++season)
        club().PromoteYouth();

    EXPECT_EQ(club().NumberValidPlayers(), 25);
    const auto onBench = [](const MemberPtr& member) {
        return member->dummy && !Position::containsMember(member.get(), false);
    };
    EXPECT_EQ(std::ranges::count_if(club().squad, onBench), 0);
    // 25 real players plus at most the three placeholders left in the eleven, if no youth of their
    // position came up.
    EXPECT_LE(club().squad.size(), 28u);
    const std::vector<Position> saved = Position::Load();
    ASSERT_EQ(saved.size(), eleven.size());
    for (std::size_t slot = 0; slot < eleven.size(); ++slot) {
        const MemberPtr& now = Soccer::positionsList[slot].member;
        EXPECT_EQ(saved[slot].memberID, now->ID);
        // A slot either keeps its man or, if it held a placeholder, has passed to a real player of
        // the same position.
        EXPECT_TRUE(now == eleven[slot] ||
                    (eleven[slot]->dummy && !now->dummy && now->position_primary == eleven[slot]->position_primary))
            << "slot " << slot;
    }
}

TEST_F(Joining, StopgapYouthsForASquadTooSmallToPlayTakeTheEmptyPlacesOfTheirPosition)
{
    for (const MemberPtr& member : club().squad)
        member->age_retire = 1;
    // The first eight are spared after everyone has been marked, which leaves three too few for an
    // eleven.
    for (int kept = 0; kept < 8; ++kept)
        club().squad.at(kept)->age_retire = 99;
    club().updatePlayerAge(true);
    ASSERT_EQ(club().NumberValidPlayers(), 8);
    // This copy of the list is what tells the newcomers from the old hands after the button is
    // pressed.
    const std::vector<MemberPtr> before = club().squad;

    drive({"tap Button_Bottom_Match", "wait 1"});
    EXPECT_EQ(club().NumberValidPlayers(), Team::firstEleven);
    for (const MemberPtr& youth : club().squad) {
        // Old members and youths already in the eleven are passed over. What remains is a youth
        // waiting outside, who must not have been left there while a slot of his position stood
        // empty.
        if (std::ranges::count(before, youth) > 0 || Position::containsMember(youth.get(), false))
            continue;
        for (const Position& slot : Soccer::positionsList)
            EXPECT_FALSE(slot.member->dummy && slot.member->position_primary == youth->position_primary)
                << youth->getName() << " waits outside the eleven beside an empty place of his position";
    }
}

}
