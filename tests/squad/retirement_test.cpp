/*
 * Makes a starter due to retire, then expects a dummy of his position in his place and the squad
 * screen when the match is asked for.
 */
#include "squad/member.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

using Retirement = HubTest;

TEST_F(Retirement, AStarterWhoRetiresLeavesAnEmptyPlaceThatHoldsUpTheMatch)
{
    Team& team = *Soccer::teamPlayer;
    // Kept by its own pointer, since place 3 is read afresh after the ageing.
    const MemberPtr veteran = team.squad.at(3);
    veteran->age_retire = veteran->ageYears;
    team.updatePlayerAge(true);

    EXPECT_TRUE(team.squad.at(3)->dummy);
    EXPECT_EQ(team.squad.at(3)->position_primary, veteran->position_primary);
    drive({"tap Button_Bottom_Match", "wait 0.6", "expect screen SQUAD", "expect text empty place"});
}
