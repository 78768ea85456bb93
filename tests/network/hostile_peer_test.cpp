// What a peer sends is handed straight to the handlers, so these need no second process.

#include "ai/player.h"
#include "driver/hands.h"
#include "driver/process.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/net/link.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "menus/actions/match_flow.h"
#include "network/handshake.h"
#include "network/messages.h"
#include "network/mp_match.h"
#include "network/mp_object.h"
#include "network/mp_player.h"
#include "network/session.h"
#include "network/spawner.h"
#include "screens/hud/scoreboard.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace {

using Football::Game_State;
using net::Bytes;

template <class Message>
Bytes frameOf(const Message& message)
{
    return net::framed(Message::id, bodyOf(message));
}

const Bytes teamMessage = frameOf(MP_Message_ClientTeamData{"Visitors", 20});

Bytes memberMessage(int slot)
{
    return frameOf(MP_Message_ClientMemberData{slot, {35, 12, 20, 9, 14, 18, 11, 16}, 24.5f});
}

/// Delivers many spoilt copies of the messages, with frames of the game in between.
void fuzz(const std::vector<Bytes>& messages)
{
    rng::Stream random(5);
    const auto below = [&](std::size_t limit) { return random.whole(0, static_cast<int>(limit)); };
    for (int round = 0; round < 6000; ++round) {
        Bytes bytes = messages[below(messages.size())];
        for (int changes = below(4); changes > 0; --changes)
            bytes[below(bytes.size())] = below(3) == 0 ? 255 : below(256);
        if (below(4) == 0) {
            bytes.resize(4 + below(bytes.size() + 4));
            bytes[0] = static_cast<std::uint8_t>(bytes.size() - 4);
        }
        net::receive(bytes);
        if (round % 20 == 0)
            driver::step();
    }
}

struct NetworkHost : testing::Test {
    NetworkHost()
    {
        driver::usePrivatePorts();
        driver::staging::openHub(1);
        Soccer::post(Game_State::MP_HOST_INIT);
        driver::wait(0.2f);

        Soccer::isServer = true;
        MP_Spawner::SpawnMatch();
        MP_Manager::MP_MessageListen();
        driver::wait(0.2f);
    }

    static void deliver(const Bytes& message)
    {
        net::receive(message);
        driver::wait(0.1f);
    }

    static void shakeHands()
    {
        deliver(teamMessage);
        for (int slot = 0; slot < Team::firstEleven; ++slot)
            deliver(memberMessage(slot));
        deliver(frameOf(MP_Message_ClientReady{}));
    }
};

TEST_F(NetworkHost, TakesEachMessageOnlyInItsTurn)
{
    const LogCapture log;
    deliver(memberMessage(0));
    deliver(frameOf(MP_Message_ClientReady{}));
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_SPAWN);
    EXPECT_EQ(log.count("dropped"), 2);

    shakeHands();
    ASSERT_EQ(Soccer::State, Game_State::IN_PROGRESS);
    deliver(frameOf(MP_Message_ClientTeamData{"Impostors", 30}));
    deliver(memberMessage(0));
    EXPECT_EQ(log.count("dropped"), 4);
    EXPECT_EQ(Soccer::teamOpponent->name, "Visitors");
    ASSERT_EQ(Soccer::teamOpponent->squad.size(), 11u);
    EXPECT_GT(Soccer::teamOpponent->squad[0]->fitness, 99);
    for (const Ref<Player>& player : Team::TeamOpponent_list)
        EXPECT_EQ(player->match_Var.inPositionModifier, 1) << "the guest sends no positions";
    for (const Ref<Player>& player : Team::TeamPlayer_list)
        EXPECT_EQ(player->match_Var.inPositionModifier, player->getInPositionModifier());
}

TEST_F(NetworkHost, TheMatchButtonDoesNotEndAFinishedStageUnderIt)
{
    Soccer::saveData.weekNum = 4;
    GUI_OnClick::OnClick_Match();
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_SPAWN);
}

TEST_F(NetworkHost, SurvivesAGuestWhoSendsRubbish)
{
    // The input object leaves with its connection, and this test has none.
    auto& input = stage::create("Input").add<MP_Player>();
    input.setEnabled(false);
    Soccer::player_MP = input;

    std::vector<Bytes> messages{teamMessage,
                                frameOf(MP_Message_ClientReady{}),
                                frameOf(MP_Message_ClientTest{1, "x"}),
                                frameOf(MP_Message_ClientMemberAbilitiesData{0, 2, Football::Special::SLIDER, 0.2f}),
                                net::framed(net::commandId, input.tapCommand()),
                                net::framed(net::commandId, input.swipeCommand({0, 0, 0}, {40, -300, 0}))};
    for (int slot = 0; slot < Team::firstEleven; ++slot)
        messages.push_back(memberMessage(slot));
    fuzz(messages);

    EXPECT_EQ(Soccer::State, Game_State::IN_PROGRESS) << "the fuzz must get through the handshake";
    EXPECT_TRUE(maths::isFinite(Soccer::ball->getPos()));
}

TEST(NetworkGuest, SurvivesAHostWhoSendsRubbish)
{
    driver::usePrivatePorts();
    driver::staging::openHub(1);
    Soccer::post(Game_State::MP_JOIN_INIT);
    driver::wait(0.2f);
    net::followHost();

    constexpr int spawn = 1, change = 2, pose = 3;
    MP_Match match;
    MP_Object proxy;
    match.Game_State = Game_State::MP_MATCH_SPAWN;
    net::Writer wholeMatch, wholeProxy, matchChange;
    match.OnSerialize(wholeMatch.packed(1).packed(0), true);
    proxy.OnSerialize(wholeProxy.packed(2).packed(2), true);
    match.Game_State = Game_State::MP_MATCH_GET_DATA;
    match.index_player_controlled_client = 4;
    match.OnSerialize(matchChange.packed(1), false);

    const std::vector<Bytes> messages{
        net::framed(spawn, wholeMatch), net::framed(spawn, wholeProxy),
        net::framed(spawn, net::Writer().packed(3).packed(3)), net::framed(change, matchChange),
        net::framed(pose, net::Writer().packed(2).point({1, 1, 1}).point({2, 0, 2}).point({0, 90, 0}))};
    for (const Bytes& message : messages)
        net::receive(message);
    fuzz(messages);
    EXPECT_TRUE(Soccer::match_MP && Soccer::ball);

    Soccer::post(Game_State::MP_QUIT);
    driver::wait(1);
    EXPECT_EQ(Soccer::State, Game_State::PRACTICE);
}

TEST(NetworkGuest, ItsClockChangesOnlyWithTheHostsMinute)
{
    driver::usePrivatePorts();
    driver::staging::openHub(1);
    Soccer::post(Game_State::MP_JOIN_INIT);
    driver::wait(0.2f);

    const std::string& clock = GUI_Manager::Time_played_text->text;
    auto& shared = stage::create("Match").add<MP_Match>();
    driver::step();
    EXPECT_EQ(clock, "") << "minute 0 is the one shown last, when the app began";
    shared.match_time = 7;
    driver::step();
    EXPECT_EQ(clock, "7");
    GUI_Manager::Time_played_text->text = "?";
    driver::step();
    EXPECT_EQ(clock, "?");

    Soccer::DespawnMatchMP();
    driver::step();
    EXPECT_EQ(clock, "");
}

}
