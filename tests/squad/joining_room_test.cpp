// However many join a squad whose eleven has lost its men, the squad screen shows every one of them.

#include "career/transfers.h"
#include "driver/eyes.h"
#include "screens/squad/squad_screen.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

#include <algorithm>
#include <set>

namespace {

// Players are bought for a position the eleven does not use, so no empty slot suits them and each
// has to find room elsewhere in the squad.
class JoiningRoom : public HubTest {
protected:
    void SetUp() override { openLeagueHub(); }

    static Team& club() { return *Soccer::teamPlayer; }

    /// The whole eleven retires at a season's start, leaving an empty place in each of its slots.
    static void retireTheEleven()
    {
        // Everyone is put out of reach of retirement first; the eleven are then set to 1, so they
        // alone leave. In the other order the 99 would overwrite their 1.
        for (const MemberPtr& member : club().squad)
            member->age_retire = 99;
        for (const Position& slot : Soccer::positionsList)
            slot.member->age_retire = 1;
        club().updatePlayerAge(true);
    }

    /// A position that no slot of the eleven asks for.
    static Football::Position unwanted()
    {
        // Steps through the enum by value, so it relies on the positions from LB up to NONE being
        // consecutive. NONE as the result means that the eleven uses all of them, which the caller
        // must check.
        for (auto position = Football::Position::LB; position != Football::Position::NONE;
             position = Football::Position(static_cast<int>(position) + 1))
            if (std::ranges::none_of(Soccer::positionsList,
                                     [&](const Position& slot) { return slot.member->position_primary == position; }))
                return position;
        return Football::Position::NONE;
    }

    /// Buys the market's first player, made a player of that position.
    static void buyOutOfPosition(Football::Position position)
    {
        // front() needs an entry, and so does the first row that the script taps.
        if (Soccer::transferList.empty())
            Soccer::transferList.push_back(Team::CreatePlayer(0));
        // The position is changed before the market opens, so the purchase is made with it already
        // in place.
        Soccer::transferList.front()->position_primary = position;
        // Starting from home lets the helper run again from whatever screen the last purchase left
        // open.
        drive({"home", "tap Button_Bottom_Transfers", "wait 1", "tap Row_01/Button", "until screen PLAYER",
               "tap Button_Player_Transfer", "wait 1", "tap Button_TransferYes", "wait 1"});
    }
};

TEST_F(JoiningRoom, PlayersBoughtIntoASquadWhoseElevenRetiredAllHaveARowOnTheSquadScreen)
{
    // Enough money that no purchase fails for lack of cash.
    Soccer::saveData.cash = 1'000'000'000;
    retireTheEleven();
    // Those outside the eleven are left; the placeholders in its slots do not count as valid
    // players.
    ASSERT_EQ(club().NumberValidPlayers(), 9);
    const Football::Position position = unwanted();
    ASSERT_NE(position, Football::Position::NONE);

    // Each purchase must add exactly one real player. The assertion also ends the loop: were a
    // deal refused, the count would stand still and the loop would never finish.
    while (club().NumberValidPlayers() < Team::maxSquad) {
        const int before = club().NumberValidPlayers();
        buyOutOfPosition(position);
        ASSERT_EQ(club().NumberValidPlayers(), before + 1) << "the market refused a squad of " << before;
    }

    drive({"home", "tap Button_Bottom_Squad", "wait 1"});
    ASSERT_EQ(Game_GlobalVar::currentGameState, g_GameState::SQUAD);
    // Rows are matched to members by address, so a player shown in two rows counts once.
    std::set<const Member*> shown;
    for (const auto& row : GUI_Manager::gui_Screen_Squad_PlayerSelectRow)
        if (row.player)
            shown.insert(row.player.get());
    for (const MemberPtr& member : club().squad)
        EXPECT_TRUE(member->dummy || shown.contains(member.get()))
            << member->getName() << " has no row among the " << shown.size() << " of a squad list of "
            << club().squad.size();
    // Placeholders still in the list may take it beyond maxSquad, but by no more than the size of
    // a bench.
    EXPECT_LE(club().squad.size(), std::size_t{Team::maxSquad + Team::benchSize});
}

}
