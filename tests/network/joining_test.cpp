// The game as host or guest, in real time, against a peer on loopback that speaks the wire by hand and does not see
// the join through.

#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/raw_peer.h"
#include "engine/net/discovery.h"
#include "engine/net/link.h"
#include "engine/net/sockets.h"
#include "engine/system/config.h"
#include "network/messages.h"
#include "network/mp_match.h"
#include "shell/game_state.h"
#include "support/listening_host.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

using driver::RawPeer;
using Football::Game_State;

constexpr std::string_view partnerGone = "The other player has gone";
constexpr std::string_view unavailable = "The network is not available";

/// What a peer has heard since it began.
struct Heard {
    std::vector<RawPeer::Event> events;

    void add(std::vector<RawPeer::Event> more) { std::ranges::move(more, std::back_inserter(events)); }

    std::optional<std::uint64_t> challenge(ENetPeer* peer) const
    {
        for (const RawPeer::Event& event : events) {
            if (event.peer == peer && event.type == ENET_EVENT_TYPE_RECEIVE)
                return driver::challengeOf(event.message);
        }
        return std::nullopt;
    }

    bool isSentAway(ENetPeer* peer) const
    {
        return std::ranges::any_of(events, [&](const RawPeer::Event& event) {
            return event.peer == peer && event.type == ENET_EVENT_TYPE_DISCONNECT;
        });
    }

    /// The host's match object has reached that peer: the friendly is being made for it.
    bool hasMatch(ENetPeer* peer) const
    {
        return std::ranges::any_of(events, [&](const RawPeer::Event& event) {
            if (event.peer != peer || event.type != ENET_EVENT_TYPE_RECEIVE)
                return false;
            try {
                net::Reader frame(event.message);
                frame.uint16();
                constexpr int spawn = 1, matchKind = 0;
                return frame.uint16() == spawn && (frame.packed(), frame.packed() == matchKind);
            } catch (const net::BadMessage&) {
                return false;
            }
        });
    }
};

struct Hosting : testing::Test {
    RawPeer peers;
    Heard heard;
    int port = 0;

    Hosting()
    {
        driver::usePrivatePorts();
        port = config::number("network.game_port");
        driver::staging::openHub(1);
        driver::setPace(1); // The link is patient for real seconds.
        Soccer::post(Game_State::MP_HOST_INIT);
        driver::wait(0.2f);
    }

    bool runUntil(const std::function<bool()>& done, float seconds)
    {
        return driver::waitUntil(
            [&] {
                heard.add(peers.service());
                return done();
            },
            seconds);
    }

    ENetPeer* challenged()
    {
        ENetPeer* const peer = peers.connect(port);
        EXPECT_TRUE(runUntil([&] { return heard.challenge(peer).has_value(); }, 3));
        return peer;
    }

    void answer(ENetPeer* peer)
    {
        peers.send(peer, driver::challengeMessage(driver::answerId, heard.challenge(peer).value_or(0)));
    }

    /// A peer that answers its challenge and is let in: it holds the place.
    ENetPeer* letIn()
    {
        ENetPeer* const peer = challenged();
        answer(peer);
        EXPECT_TRUE(runUntil([&] { return heard.hasMatch(peer); }, 3)) << "the peer that answered is not let in";
        return peer;
    }

    /// A guest that comes after: it is let in, and the host begins a friendly with it.
    void expectTheNextGuestLetIn()
    {
        heard.events.clear(); // The place of the one before may be handed out again.
        ENetPeer* const guest = challenged();
        answer(guest);
        EXPECT_TRUE(runUntil([&] { return heard.hasMatch(guest); }, 3)) << "the next guest is not let in";
        EXPECT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_SPAWN; }, 1));
    }
};

TEST_F(Hosting, AGuestThatAnswersAndThenKeepsSilentGivesItsPlaceUpToTheNext)
{
    ENetPeer* const silent = letIn();
    // It sends nothing of the game, though its transport keeps the link alive; nobody else waits for the place.
    ASSERT_TRUE(runUntil([&] { return heard.isSentAway(silent); }, 8)) << "it holds the host to the join's deadline";
    EXPECT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_HOST; }, 1));
    EXPECT_FALSE(driver::showsText(partnerGone)) << "a stranger is no partner lost";
    expectTheNextGuestLetIn();
}

TEST_F(Hosting, GreetsNobodyWhileAGuestHoldsThePlaceAndGreetsAgainOnceItIsFree)
{
    net::Discovery secondGuest;
    ASSERT_TRUE(secondGuest.startListening(config::number("network.discovery_port")));
    const auto hearsTheHost = [&] { return secondGuest.poll().has_value(); };
    ASSERT_TRUE(runUntil(hearsTheHost, 3)) << "a waiting host does not greet";

    ENetPeer* const holder = challenged();
    answer(holder);
    ASSERT_TRUE(runUntil([&] { return heard.hasMatch(holder); }, 3));
    secondGuest.poll(); // What was on its way.
    EXPECT_FALSE(runUntil(hearsTheHost, 2.5f)) << "the second guest hears a host that is taken";

    peers.disconnect(holder); // Before it has sent anything of the game: a stranger.
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_HOST && !Soccer::isServer; }, 3));
    EXPECT_TRUE(runUntil(hearsTheHost, 3)) << "hosting on, the host does not greet again";
    expectTheNextGuestLetIn();
}

TEST_F(Hosting, AFloodOfRequestsToConnectThatAreNeverFollowedUpDoesNotKeepTheGuestOut)
{
    // From one port, a request for each of its places every second, whose answers are never read.
    const std::unique_ptr<ENetHost, void (*)(ENetHost*)> flood(enet_host_create(nullptr, 8, 1, 0, 0),
                                                               enet_host_destroy);
    ENetAddress host = net::localAddress(port);
    enet_address_set_host_ip(&host, "127.0.0.1");
    const auto burst = [&] {
        for (ENetPeer* peer = flood->peers; peer != flood->peers + flood->peerCount; ++peer)
            enet_peer_reset(peer);
        for (std::size_t count = 0; count < flood->peerCount; ++count)
            enet_host_connect(flood.get(), &host, 1, driver::linkKey);
        enet_host_flush(flood.get());
    };
    auto nextBurst = std::chrono::steady_clock::now();
    const auto flooding = [&] {
        if (std::chrono::steady_clock::now() >= nextBurst) {
            burst();
            nextBurst += std::chrono::seconds(1);
        }
    };
    runUntil([&] { return flooding(), false; }, 1); // The host's places are all taken.

    ENetPeer* const guest = peers.connect(port);
    ASSERT_TRUE(runUntil([&] { return flooding(), heard.challenge(guest).has_value(); }, 4))
        << "the guest finds no place";
    answer(guest);
    EXPECT_TRUE(runUntil([&] { return flooding(), heard.hasMatch(guest); }, 3)) << "the guest is not let in";
}

TEST_F(Hosting, LeavingJustAfterAStrangerIsSentAwayTellsTheGuestThatWaitedAtOnce)
{
    letIn(); // A stranger, which keeps quiet.
    ENetPeer* const guest = challenged();
    answer(guest);
    // The stranger keeps quiet and is sent away; the user leaves in the frame before the host would host again.
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_HOST_INIT; }, 10));
    Soccer::post(Game_State::MP_QUIT);
    EXPECT_TRUE(runUntil([&] { return heard.isSentAway(guest); }, 1)) << "the guest that waited is left untold";
    EXPECT_TRUE(runUntil([] { return Soccer::State == Game_State::PRACTICE; }, 3));
}

TEST_F(Hosting, AStrangerThatAnswersAndKeepsSilentAgainAndAgainDoesNotKeepARealGuestOut)
{
    ENetPeer* const silent = letIn();

    // The real guest comes while the stranger holds the place, and is heard.
    ENetPeer* const guest = challenged();
    answer(guest);
    ASSERT_TRUE(runUntil([&] { return heard.isSentAway(silent); }, 10)) << "the quiet stranger keeps the place";
    ASSERT_TRUE(runUntil([&] { return heard.hasMatch(guest); }, 3)) << "the guest that waited is not let in";
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_SPAWN; }, 1));
    EXPECT_FALSE(heard.isSentAway(guest));
    EXPECT_FALSE(driver::showsText(partnerGone)) << "a stranger is no partner lost";

    // The stranger comes back and answers again while the guest makes its friendly; the guest keeps its place.
    heard.events.clear(); // The stranger's place may be handed out again.
    ENetPeer* const again = challenged();
    answer(again);
    peers.send(guest, net::framed(MP_Message_ClientTeamData::id, bodyOf(MP_Message_ClientTeamData{"Guests", 20})));
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_GET_DATA; }, 5));
    EXPECT_EQ(Soccer::match_MP->Name_Client, "Guests");
    EXPECT_FALSE(heard.isSentAway(guest));
    EXPECT_FALSE(heard.hasMatch(again));
}

TEST_F(Hosting, AGuestThatGoesInTheFrameThatLetsItInLeavesTheHostHosting)
{
    ENetPeer* const fleeting = challenged();
    answer(fleeting);
    // Enough datagrams of nothing after the answer that the host's transport hands it over before it reads the goodbye,
    // which would otherwise drop it; both in the host's next frame.
    const int junk = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in to{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const char byte = 0;
    for (int count = 0; count < 300; ++count)
        sendto(junk, &byte, 1, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    close(junk);
    peers.disconnect(fleeting);
    runUntil([] { return Soccer::State != Game_State::MP_HOST; }, 1);
    EXPECT_EQ(Soccer::State, Game_State::MP_HOST);
    EXPECT_FALSE(driver::showsText(partnerGone));
    expectTheNextGuestLetIn();
}

TEST_F(Hosting, AGuestThatGoesWhileItsFriendlyIsMadeIsAPartnerLost)
{
    ENetPeer* const guest = challenged();
    answer(guest);
    ASSERT_TRUE(runUntil([&] { return heard.hasMatch(guest); }, 3));
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_SPAWN; }, 1));
    peers.send(guest, net::framed(MP_Message_ClientTeamData::id, bodyOf(MP_Message_ClientTeamData{"Guests", 20})));
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_GET_DATA; }, 3));
    peers.disconnect(guest);
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::PRACTICE; }, 3)) << "the host waits for it";
    EXPECT_TRUE(driver::showsText(partnerGone));
    // As after leaving: it may host again, and the next guest joins.
    Soccer::post(Game_State::MP_HOST_INIT);
    driver::wait(0.2f);
    expectTheNextGuestLetIn();
}

/// How often a stranger let in sends a message that the game takes but that is nothing of a friendly.
struct Greeting {
    const char* name;
    float everySeconds; ///< Zero: once.
};

void PrintTo(const Greeting& row, std::ostream* out)
{
    *out << row.name;
}

struct HostingAStrangerThatGreets : Hosting, testing::WithParamInterface<Greeting> {};

TEST_P(HostingAStrangerThatGreets, IsSentAwayUntoldAndTheHostHostsOn)
{
    ENetPeer* const stranger = letIn();
    const net::Bytes hello = net::framed(MP_Message_ClientTest::id, bodyOf(MP_Message_ClientTest{1, "hello", true}));
    auto next = std::chrono::steady_clock::now();
    const auto greet = [&] {
        if (heard.isSentAway(stranger) || std::chrono::steady_clock::now() < next)
            return false;
        peers.send(stranger, hello);
        next = GetParam().everySeconds > 0 ? next + std::chrono::milliseconds(int(GetParam().everySeconds * 1000))
                                           : std::chrono::steady_clock::time_point::max();
        return false;
    };
    ASSERT_TRUE(runUntil([&] { return greet() || heard.isSentAway(stranger); }, 8))
        << "what means nothing to the friendly holds the place";
    EXPECT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_HOST; }, 1));
    EXPECT_FALSE(driver::showsText(partnerGone)) << "a stranger is no partner lost";
    expectTheNextGuestLetIn();
}

INSTANTIATE_TEST_SUITE_P(Greetings, HostingAStrangerThatGreets,
                         testing::Values(Greeting{"Once", 0}, Greeting{"EveryThreeSeconds", 3}),
                         [](const testing::TestParamInfo<Greeting>& info) { return info.param.name; });

/// A real guest let in, whose team the host has taken: the host is making their friendly.
struct HostingAPartner : Hosting {
    ENetPeer* guest = nullptr;

    void letInAndSendTeam(bool isHostStalled)
    {
        guest = challenged();
        answer(guest);
        ASSERT_TRUE(runUntil([&] { return heard.hasMatch(guest); }, 3));
        ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_SPAWN; }, 1));
        peers.send(guest, net::framed(MP_Message_ClientTeamData::id, bodyOf(MP_Message_ClientTeamData{"Guests", 20})));
        heard.add(peers.service()); // On its way.
        // The host's frame takes longer than the quiet a guest is allowed, the team waiting for it meanwhile.
        if (isHostStalled)
            std::this_thread::sleep_for(std::chrono::milliseconds(6000));
    }
};

TEST_F(HostingAPartner, KeepsAGuestWhoseMachinePausesAfterSendingItsTeam)
{
    letInAndSendTeam(false);
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_GET_DATA; }, 3));
    // Nothing at all of it for longer than the quiet of a stranger, shorter than the transport's silence.
    driver::wait(6.5f);
    runUntil([] { return false; }, 1.5f);
    EXPECT_FALSE(heard.isSentAway(guest));
    EXPECT_EQ(Soccer::State, Game_State::MP_MATCH_GET_DATA);
    EXPECT_FALSE(driver::showsText(partnerGone));
}

TEST_F(HostingAPartner, KeepsAGuestWhoseTeamCameWhileTheHostStalled)
{
    letInAndSendTeam(true);
    EXPECT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_GET_DATA; }, 3));
    EXPECT_FALSE(heard.isSentAway(guest)) << "the host's own stall sent the guest away";
    EXPECT_FALSE(driver::showsText(partnerGone));
}

/// What a stranger let in does, once a real guest waits for its place, to keep that place.
enum class Holder { Goes, SendsWhatTheGameDrops };

void PrintTo(Holder holder, std::ostream* out)
{
    *out << (holder == Holder::Goes ? "goes" : "sends what the game drops");
}

struct HostingWhileAStrangerHoldsThePlace : Hosting, testing::WithParamInterface<Holder> {};

TEST_P(HostingWhileAStrangerHoldsThePlace, HandsItToTheGuestThatWaitsAndTheHostSaysNothing)
{
    ENetPeer* const stranger = letIn();
    ENetPeer* const guest = challenged();
    answer(guest);
    runUntil([] { return false; }, 0.5f);
    if (GetParam() == Holder::Goes)
        peers.disconnect(stranger);
    // An id that nothing expects, every second: heard by the transport, dropped by the game.
    const auto junk = [&] {
        if (GetParam() == Holder::SendsWhatTheGameDrops && !heard.isSentAway(stranger))
            peers.send(stranger, net::framed(31, net::Writer().int32(7)));
        return heard.hasMatch(guest);
    };
    for (int second = 0; second < 12 && !junk(); ++second)
        runUntil([&] { return heard.hasMatch(guest); }, 1);
    ASSERT_TRUE(heard.hasMatch(guest)) << "the guest that waited is not let in";
    EXPECT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_SPAWN; }, 1));
    EXPECT_FALSE(heard.isSentAway(guest));
    EXPECT_FALSE(driver::showsText(partnerGone)) << "a stranger is no partner lost";
    // The guest that took the place makes its friendly.
    peers.send(guest, net::framed(MP_Message_ClientTeamData::id, bodyOf(MP_Message_ClientTeamData{"Guests", 20})));
    ASSERT_TRUE(runUntil([] { return Soccer::State == Game_State::MP_MATCH_GET_DATA; }, 5));
    EXPECT_FALSE(heard.isSentAway(guest));
}

INSTANTIATE_TEST_SUITE_P(Holders, HostingWhileAStrangerHoldsThePlace,
                         testing::Values(Holder::Goes, Holder::SendsWhatTheGameDrops),
                         [](const testing::TestParamInfo<Holder>& info) {
                             return info.param == Holder::Goes ? "Goes" : "SendsWhatTheGameDrops";
                         });

/// What a host that the guest hears does with the guest's request to connect.
enum class Host { Blocked, Refuses, NeverChallenges, NeverBegins };

struct Case {
    const char* name;
    Host host;
    std::string_view told;
    /// Real seconds from the request to connect within which the guest is back at its hub.
    float within = 30;
};

void PrintTo(const Case& row, std::ostream* out)
{
    *out << row.name;
}

struct AJoin : testing::TestWithParam<Case> {};

TEST_P(AJoin, ThatTheHostDoesNotSeeThroughTellsTheGuestAndTakesItHome)
{
    openTheJoin();
    driver::setPace(1);
    const int port = config::number("network.game_port");
    net::Discovery greeter;
    ASSERT_TRUE(greeter.startBroadcasting("", config::number("network.discovery_port")));
    std::optional<RawPeer> host;
    if (GetParam().host != Host::Blocked)
        host.emplace(port, 4);

    MP_Match shared;
    shared.Game_State = Game_State::MP_MATCH_SPAWN;
    net::Writer spawn;
    shared.OnSerialize(spawn.packed(1).packed(0), true);
    bool isSpawned = false;
    const auto actAsHost = [&] {
        greeter.poll();
        for (const RawPeer::Event& event : host ? host->service() : std::vector<RawPeer::Event>()) {
            if (event.type == ENET_EVENT_TYPE_CONNECT && GetParam().host == Host::Refuses)
                host->disconnect(event.peer);
            else if (event.type == ENET_EVENT_TYPE_CONNECT && GetParam().host == Host::NeverBegins)
                host->send(event.peer, driver::challengeMessage(driver::challengeId, 42));
            // The match object answers the answer; the guest's team that follows is never taken up.
            else if (event.type == ENET_EVENT_TYPE_RECEIVE && !std::exchange(isSpawned, true))
                host->send(event.peer, net::framed(1, spawn));
        }
    };
    ASSERT_TRUE(driver::waitUntil(
        [&] {
            actAsHost();
            return net::isClient() && !net::isConnected();
        },
        3));
    EXPECT_TRUE(driver::waitUntil(
        [&] {
            actAsHost();
            return Soccer::State == Game_State::PRACTICE;
        },
        GetParam().within))
        << "the guest waits too long";
    EXPECT_TRUE(driver::waitUntil([] { return driver::showsText(GetParam().told); }, 1));
}

INSTANTIATE_TEST_SUITE_P(Hosts, AJoin,
                         testing::Values(Case{"NothingTakesTheConnection", Host::Blocked, unavailable},
                                         Case{"TheHostRefusesIt", Host::Refuses, unavailable},
                                         // It hears nothing of the handshake: it gives up well before the join's
                                         // deadline.
                                         Case{"TheHostNeverChallengesIt", Host::NeverChallenges, unavailable, 17},
                                         Case{"TheHostLetsItInAndNeverBeginsTheFriendly", Host::NeverBegins,
                                              partnerGone}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}
