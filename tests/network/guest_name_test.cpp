// The names that come from the other device are held to the rules of a name typed on this one.

#include "driver/hands.h"
#include "driver/process.h"
#include "driver/staging.h"
#include "engine/net/link.h"
#include "engine/ui/graphics/text.h"
#include "network/handshake.h"
#include "network/messages.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "network/spawner.h"
#include "screens/hud/scoreboard.h"
#include "shell/game_state.h"
#include "shell/save/club_names.h"
#include "squad/team.h"
#include "support/listening_host.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using Football::Game_State;

// Each test starts as a host that listens, and team messages are handed in as if a guest had sent
// them.
struct GuestName : testing::Test {
    GuestName() { hostAndListen(); }

    static void sendTeamNamed(const std::string& name)
    {
        net::receive(net::framed(MP_Message_ClientTeamData::id, bodyOf(MP_Message_ClientTeamData{name, 20})));
        driver::wait(0.1f);
    }
};

TEST_F(GuestName, IsCleanedAndCutAsATypedOne)
{
    // Two leading spaces, a control character, U+FFFE and the line separator U+2028 must all go,
    // and the 200 letters run past the limit.
    sendTeamNamed("  Ghost\x01\xef\xbf\xbe\xe2\x80\xa8" + std::string(200, 'x'));
    ASSERT_EQ(Soccer::State, Game_State::MP_MATCH_GET_DATA);
    // The cut comes after the cleaning: "Ghost" takes 5 of the longestName places and x fills the
    // rest, so the removed characters use up none.
    const std::string wanted = "Ghost" + std::string(Save_EditClubName::longestName - 5, 'x');
    EXPECT_EQ(Soccer::teamClient->name, wanted);
    EXPECT_EQ(Soccer::match_MP->Name_Client, wanted);
}

TEST_F(GuestName, OfNothingThatMayBeTypedIsRefused)
{
    const LogCapture log;
    // Blanks, a control character and U+FFFF leave nothing once cleaned. The refusal must not use
    // up the team's turn, so the second message is still taken.
    sendTeamNamed(" \x01\xef\xbf\xbf ");
    EXPECT_EQ(log.count("dropped"), 1);
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_SPAWN) << "it waits for a team with a name";
    sendTeamNamed("Visitors");
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_GET_DATA);
    EXPECT_EQ(Soccer::match_MP->Name_Client, "Visitors");
}

}

namespace {

TEST(HostsNames, AreShownOnTheGuestAsTypedOnes)
{
    openTheJoin();
    net::followHost();

    MP_Match hosts;
    hosts.Game_State = Game_State::MP_MATCH_GET_DATA;
    // The direction override U+202E, a control character, two noncharacters and a newline surround
    // and split the name; only "Host" may reach the scoreboard.
    hosts.Name_Server = "\xe2\x80\xaeHo\x01st\xef\xbf\xbf\xef\xbf\xbe\n";
    hosts.Name_Client = "Renamed by the host";
    net::Writer spawn;
    hosts.OnSerialize(spawn.packed(1).packed(0), true);
    net::receive(net::framed(1, spawn));
    driver::wait(0.2f);

    ASSERT_TRUE(Soccer::match_MP);
    EXPECT_EQ(Soccer::match_MP->Name_Server, "Host");
    EXPECT_EQ(GUI_Manager::Score_TeamHome_text->text, "Host");
    EXPECT_EQ(GUI_Manager::Score_TeamAway_text->text, Soccer::teamPlayer->name) << "the guest's name is its own";
}

}
