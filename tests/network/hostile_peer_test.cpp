// What a peer sends is handed straight to the handlers, so these need no second process.

#include "ai/player.h"
#include "career/calendar/fixtures.h"
#include "driver/hands.h"
#include "driver/process.h"
#include "driver/staging.h"
#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/net/link.h"
#include "engine/system/config.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "match/match_day.h"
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
#include "squad/tactic.h"
#include "squad/team.h"
#include "support/listening_host.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

namespace {

using Football::Game_State;
using net::Bytes;

// Takes the id from the message's own type, so that a frame cannot pair one message's id with
// another's body.
template <class Message>
Bytes frameOf(const Message& message)
{
    return net::framed(Message::id, bodyOf(message));
}

const Bytes teamMessage = frameOf(MP_Message_ClientTeamData{"Visitors", 20});

// Every slot gets the same figures, so the messages for the eleven differ in nothing but the slot.
Bytes memberMessage(int slot)
{
    return frameOf(MP_Message_ClientMemberData{slot, {35, 12, 20, 9, 14, 18, 11, 16}, 24.5f});
}

/// Delivers many spoilt copies of the messages, with frames of the game in between.
void fuzz(const std::vector<Bytes>& messages)
{
    // The seed is constant, so that a run that fails can be repeated with the same spoilt
    // messages.
    rng::Stream random(5);
    // Gives 0 up to limit - 1: the result is used directly as an index, so the limit itself must
    // not come up.
    const auto below = [&](std::size_t limit) { return random.whole(0, static_cast<int>(limit)); };
    for (int round = 0; round < 6000; ++round) {
        Bytes bytes = messages[below(messages.size())];
        // Makes 0 to 3 changes, a third of them to 255, which fills sign and exponent bits and so
        // turns up negative numbers and NaN far more often than even chance would. With no change
        // and no resize, about 3 copies in 16 stay whole, and these carry the handshake forward.
        for (int changes = below(4); changes > 0; --changes)
            bytes[below(bytes.size())] = below(3) == 0 ? 255 : below(256);
        if (below(4) == 0) {
            // Keeps the 4 header bytes and cuts or pads the rest: a message of 20 bytes ends up
            // with 4 to 27.
            bytes.resize(4 + below(bytes.size() + 4));
            // The length in the header is made to agree with the new size, 23 for a frame of 27
            // bytes. Otherwise the frame would be wrong at its header, and the handlers would
            // seldom meet a body that is too short or too long.
            bytes[0] = static_cast<std::uint8_t>(bytes.size() - 4);
        }
        net::receive(bytes);
        // Up to 20 messages fall between two frames, so handlers also run on what earlier messages
        // left behind before the game has stepped.
        if (round % 20 == 0)
            driver::step();
    }
}

struct NetworkHost : testing::Test {
    NetworkHost() { hostAndListen(); }

    // The wait gives the game frames in which to act on the message, so that the next one meets
    // the state this one led to.
    static void deliver(const Bytes& message)
    {
        net::receive(message);
        driver::wait(0.1f);
    }

    // The whole handshake in the order the host takes it: the team, its eleven members, then the
    // word that the guest is ready. A host still waiting in MP_MATCH_SPAWN ends up IN_PROGRESS.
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
    // A member and a ready message before any team: both are dropped and the host goes on waiting,
    // so the full handshake below still succeeds.
    deliver(memberMessage(0));
    deliver(frameOf(MP_Message_ClientReady{}));
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_SPAWN);
    EXPECT_EQ(log.count("dropped"), 2);

    shakeHands();
    ASSERT_EQ(Soccer::State, Game_State::IN_PROGRESS);
    // Once the match is on, a second team and a further member are dropped too. The count goes
    // from 2 to 4, which also shows that the handshake itself lost nothing.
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

TEST_F(NetworkHost, BuildsAFriendlyAtHomeOnceTheGuestsTeamHasCome)
{
    driver::wait(0.2f);
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_SPAWN) << "it waits for the guest's team";

    using enum Football::Formation;
    // A copy, so that the checks at the end can tell whether the guest's own version of this
    // formation has written over the shared one.
    const Tactic hostsOwn = Tactic::of(FOUR_THREE_THREE);
    MP_Message_ClientTeamData team{"Visitors", 20, FOUR_THREE_THREE, hostsOwn.formation_length_attack,
                                   hostsOwn.formation_across_attack};
    // Picks whichever value the host's tactic does not have in this place, so the two tactics
    // differ however the formation is laid out.
    team.formation_length_attack[9] = hostsOwn.formation_length_attack[9] == Football::Pitch_Length::F
                                          ? Football::Pitch_Length::AM
                                          : Football::Pitch_Length::F;
    team.formation_across_attack[9] = Football::Pitch_Across::CC;
    deliver(frameOf(team));
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_GET_DATA);

    for (int slot = 0; slot < Team::firstEleven; ++slot)
        deliver(memberMessage(slot));
    // Places count from 1: place 2 is the second of the member's five specials and place 4 the
    // fourth, and the places not sent must stay empty.
    for (const auto& [place, ability] : {std::pair(2, Football::Special::SLIDER), {4, Football::Special::TACKLER}})
        deliver(frameOf(MP_Message_ClientMemberAbilitiesData{5, place, ability, 0.2f}));
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_GET_DATA) << "it waits for the guest's word that it is ready";
    deliver(frameOf(MP_Message_ClientReady{}));
    ASSERT_EQ(Soccer::State, Game_State::IN_PROGRESS);

    const Match& match = *Soccer::matchCurrent;
    EXPECT_EQ(match.type, Football::Match_Type::FRIENDLY);
    EXPECT_TRUE(match.homeTeam == Soccer::teamPlayer && match.kickingOff == Soccer::teamPlayer);
    EXPECT_EQ(Soccer::teamPlayer->match_Var.pitchHalf, Football::Pitch_Half::UP);
    EXPECT_EQ(Soccer::SubsRemaining, 3);
    EXPECT_EQ(Soccer::nextFixture.weekNum, -1);

    std::vector<Football::Special> specials;
    for (const std::optional<Abilities>* special : Soccer::teamOpponent->squad.at(5)->specials())
        specials.push_back(*special ? (*special)->ability : Football::Special::NONE);
    EXPECT_THAT(specials,
                testing::ElementsAre(Football::Special::NONE, Football::Special::SLIDER, Football::Special::NONE,
                                     Football::Special::TACKLER, Football::Special::NONE));

    // The guest's changed places belong to the match's Tactic_Client alone; the formation that the
    // host's side uses keeps its values.
    EXPECT_EQ(Tactic::of(FOUR_THREE_THREE).formation_length_attack, hostsOwn.formation_length_attack);
    EXPECT_EQ(Tactic::of(FOUR_THREE_THREE).formation_across_attack, hostsOwn.formation_across_attack);
    EXPECT_EQ(Soccer::match_MP->Tactic_Client->formation_length_attack, team.formation_length_attack);
    EXPECT_EQ(Soccer::match_MP->Tactic_Client->formation_across_attack, team.formation_across_attack);

    // The lists count from 0 and the names from 1: slot 0 holds "MP_Object TeamPlayer 1".
    for (int slot = 0; slot < Team::firstEleven; ++slot) {
        EXPECT_EQ(Team::TeamPlayer_MPObjects_list[slot]->object().name,
                  fmt::format("MP_Object TeamPlayer {}", slot + 1));
        EXPECT_EQ(Team::TeamOpponent_MPObjects_list[slot]->object().name,
                  fmt::format("MP_Object TeamOpponent {}", slot + 1));
    }
}

TEST_F(NetworkHost, TheGuestsGesturesActOnlyForTheGuestsSide)
{
    shakeHands();
    // The guest's commands need an input object to arrive at, and no connection has made one here.
    // It is disabled so that only the commands below act through it.
    auto& input = stage::create("Input").add<MP_Player>();
    input.setEnabled(false);
    Soccer::player_MP = input;
    // No frame runs after a command, so the checks see what the handler itself did and not what
    // play made of it later.
    const auto command = [](const net::Writer& body) { net::receive(net::framed(net::commandId, body)); };
    // A footballer sprints as long as its timer lies ahead of the clock, so this counts the
    // guest's side only.
    const auto sprinters = [] {
        return std::ranges::count_if(Team::TeamOpponent_list, [](const Ref<Player>& player) {
            return player->match_Var.sprint_Timer > clocks::now();
        });
    };

    Match& match = *Soccer::matchCurrent;
    match.ballInPlay = true;
    match.playerInPossession = Team::TeamPlayer_list[9];
    match.playerControl_Client = nullptr;
    command(input.tapCommand());
    command(input.swipeCommand({0, 0, 0}, {40, -300, 0}));
    EXPECT_EQ(sprinters(), 0) << "the host's side has the ball, and the guest controls nobody";
    EXPECT_EQ(Soccer::ball->power, 0);

    // The same swipe now finds a footballer under the guest's control whose side lacks the ball:
    // it becomes a slide, and the ball is not kicked.
    Player& tackler = *Team::TeamOpponent_list[4];
    match.playerControl_Client = tackler;
    command(input.swipeCommand({0, 0, 0}, {40, -300, 0}));
    EXPECT_TRUE(tackler.match_Var.slide);
    // The direction has length 1: 40 across and 300 along give 40 / 302.65, about 0.132.
    EXPECT_NEAR(tackler.match_Var.slide_direction.x, 40 / std::hypot(40.0f, 300.0f), 0.001f);
    EXPECT_EQ(Soccer::ball->power, 0);

    // With the ball on the guest's side the same two gestures change their meaning: the tap sets
    // one footballer sprinting and the swipe kicks.
    match.playerInPossession = Team::TeamOpponent_list[9];
    command(input.tapCommand());
    command(input.swipeCommand({0, 0, 0}, {40, -300, 0}));
    EXPECT_EQ(sprinters(), 1);
    EXPECT_GT(Soccer::ball->power, 0) << "the guest's carrier kicks";
}

TEST_F(NetworkHost, TheMatchButtonDoesNotEndAFinishedStageUnderIt)
{
    Soccer::saveData.weekNum = 4;
    // The click comes while the host still waits for the guest's team, and must leave that wait as
    // it was.
    GUI_OnClick::OnClick_Match();
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_SPAWN);
}

TEST_F(NetworkHost, SurvivesAGuestWhoSendsRubbish)
{
    // The input object leaves with its connection, and this test has none.
    auto& input = stage::create("Input").add<MP_Player>();
    input.setEnabled(false);
    Soccer::player_MP = input;

    // The list holds all that a handshake needs, since the fuzz has to get into the match by its
    // whole copies. With 17 messages, each is picked about 350 times in 6000 rounds, and some 66
    // of those copies are unspoilt.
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
    // A spoilt swipe can carry NaN or infinity, which would spread from the kick into the ball's
    // position and stay there.
    EXPECT_TRUE(maths::isFinite(Soccer::ball->getPos()));
}

TEST(NetworkGuest, SurvivesAHostWhoSendsRubbish)
{
    openTheJoin();
    net::followHost();

    constexpr int spawn = 1, change = 2, pose = 3;
    MP_Match match;
    MP_Object proxy;
    match.Game_State = Game_State::MP_MATCH_SPAWN;
    net::Writer wholeMatch, wholeProxy, matchChange;
    // A spawn holds the object's id, its kind and then its whole state: the match is object 1 of
    // kind 0, the proxy object 2 of kind 2.
    match.OnSerialize(wholeMatch.packed(1).packed(0), true);
    proxy.OnSerialize(wholeProxy.packed(2).packed(2), true);
    // The fields change after the whole state has been written, and the next call passes false, so
    // this message is an update to object 1 and no second spawn.
    match.Game_State = Game_State::MP_MATCH_GET_DATA;
    match.index_player_controlled_client = 4;
    match.OnSerialize(matchChange.packed(1), false);

    const std::vector<Bytes> messages{
        net::framed(spawn, wholeMatch), net::framed(spawn, wholeProxy),
        net::framed(spawn, net::Writer().packed(3).packed(3)), net::framed(change, matchChange),
        net::framed(pose, net::Writer().packed(2).point({1, 1, 1}).point({2, 0, 2}).point({0, 90, 0}))};
    // The whole messages go first and in order, so that the objects exist and the spoilt updates
    // and poses have something to hit.
    for (const Bytes& message : messages)
        net::receive(message);
    fuzz(messages);
    EXPECT_TRUE(Soccer::match_MP && Soccer::ball);

    // After all the rubbish the guest must still be able to leave and get back to its hub.
    Soccer::post(Game_State::MP_QUIT);
    driver::wait(1);
    EXPECT_EQ(Soccer::State, Game_State::PRACTICE);
}

TEST(NetworkGuest, ItsFootballersEaseTowardsTheProxiesOfTheirMirroredSides)
{
    openTheJoin();
    ASSERT_TRUE(net::startClient("127.0.0.1", config::number("network.game_port"))); // Objects move on a client.
    net::followHost();

    constexpr int spawn = 1, change = 2, pose = 3;
    constexpr std::uint32_t matchId = 1, hostsId = 2, guestsId = 3;
    // Writes the id and the kind ahead of the state, the order in which the guest reads a spawn.
    const auto spawnMessage = [](std::uint32_t id, int kind, net::Replica& replica) {
        net::Writer message;
        replica.OnSerialize(message.packed(id).packed(kind), true);
        return net::framed(spawn, message);
    };
    MP_Match match;
    match.Game_State = Game_State::MP_MATCH_SPAWN; // The guest sends its team, and lines all 22 up.
    MP_Object hosts, guests;
    // Both proxies have index 3, and player_num alone tells the sides apart: 1 marks the guest's,
    // the default the host's.
    hosts.index = guests.index = 3;
    guests.player_num = 1;
    net::receive(spawnMessage(matchId, 0, match));
    net::receive(spawnMessage(hostsId, 2, hosts));
    net::receive(spawnMessage(guestsId, 2, guests));
    driver::step();
    ASSERT_TRUE(Team::TeamOpponent_MPObjects_list[3] && Team::TeamPlayer_MPObjects_list[3]);
    EXPECT_EQ(Team::TeamOpponent_MPObjects_list[3]->id, hostsId) << "the host's side is the guest's opponent";
    EXPECT_EQ(Team::TeamPlayer_MPObjects_list[3]->id, guestsId);

    // A tenth of the remaining way each frame.
    Player& footballer = *Team::TeamOpponent_list[3];
    const Vec3 target = footballer.position() + Vec3(10, 0, 0);
    // The pose names the host's proxy by its id; only the first of its three points, the position,
    // matters here.
    net::receive(net::framed(pose, net::Writer().packed(hostsId).point(target).point({}).point({})));
    driver::step();
    for (int frame = 0; frame < 2; ++frame) {
        // Measured afresh each frame, so it does not matter how far the step before the loop has
        // moved the footballer: with 9 left before a frame, 8.1 are left after it.
        const float before = target.x - footballer.position().x;
        driver::step();
        EXPECT_NEAR(target.x - footballer.position().x, 0.9f * before, 0.01f);
    }

    // Sent while the footballer is still several units short of its target, so standing still can
    // only come from the switch and not from having arrived.
    match.interpolate_players = false;
    net::Writer stop;
    match.OnSerialize(stop.packed(matchId), false);
    net::receive(net::framed(change, stop));
    const Vec3 stopped = footballer.position();
    driver::wait(0.5f);
    EXPECT_EQ(footballer.position(), stopped);
}

TEST(NetworkGuest, ItsClockChangesOnlyWithTheHostsMinute)
{
    openTheJoin();

    // A reference, so each check reads the text as it is at that moment.
    const std::string& clock = GUI_Manager::Time_played_text->text;
    auto& shared = stage::create("Match").add<MP_Match>();
    driver::step();
    EXPECT_EQ(clock, "") << "minute 0 is the one shown last, when the app began";
    shared.match_time = 7;
    driver::step();
    EXPECT_EQ(clock, "7");
    // A mark that the game would not write: if the clock were set every frame and not just on a
    // new minute, the "?" would turn back into 7.
    GUI_Manager::Time_played_text->text = "?";
    driver::step();
    EXPECT_EQ(clock, "?");

    // When the match object goes, the clock is emptied, even though no new minute has come.
    Soccer::DespawnMatchMP();
    driver::step();
    EXPECT_EQ(clock, "");
}

}
