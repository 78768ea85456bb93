// The host's side of the handshake, against peers that speak the wire by hand.

#include "driver/process.h"
#include "driver/raw_peer.h"
#include "engine/net/link.h"
#include "engine/system/config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using driver::RawPeer;

struct Handshake : testing::Test {
    int port = 0;

    Handshake()
    {
        driver::usePrivatePorts();
        port = config::number("network.game_port");
        EXPECT_TRUE(net::startServer(port));
    }
    ~Handshake() override { net::stop(); }

    /// Runs the host and the peer, in real time, until `done` holds or the seconds have passed; returns whether it
    /// held. What the peer heard is kept in `heard`.
    bool runUntil(RawPeer& raw, std::vector<RawPeer::Event>& heard, const std::function<bool()>& done,
                  double seconds = 2)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            net::deliver();
            net::flush();
            for (RawPeer::Event& event : raw.service())
                heard.push_back(std::move(event));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static std::optional<std::uint64_t> challengeIn(const std::vector<RawPeer::Event>& heard, ENetPeer* from)
    {
        for (const RawPeer::Event& event : heard) {
            if (event.peer == from && event.type == ENET_EVENT_TYPE_RECEIVE)
                return driver::challengeOf(event.message);
        }
        return std::nullopt;
    }

    static bool isSentAway(const std::vector<RawPeer::Event>& heard, ENetPeer* peer)
    {
        return std::ranges::any_of(heard, [&](const RawPeer::Event& event) {
            return event.peer == peer && event.type == ENET_EVENT_TYPE_DISCONNECT;
        });
    }

    /// Connects and waits for the challenge.
    std::uint64_t challenged(RawPeer& raw, std::vector<RawPeer::Event>& heard, ENetPeer* peer)
    {
        EXPECT_TRUE(runUntil(raw, heard, [&] { return challengeIn(heard, peer).has_value(); }));
        return challengeIn(heard, peer).value_or(0);
    }
};

TEST_F(Handshake, AClientThatKeepsSilentIsSentAwayAndFreesThePlace)
{
    RawPeer silent;
    std::vector<RawPeer::Event> heard;
    ENetPeer* const stranger = silent.connect(port);
    challenged(silent, heard, stranger);
    EXPECT_FALSE(net::isConnected()) << "a peer that has only connected is nobody's guest";
    ASSERT_TRUE(runUntil(
        silent, heard, [&] { return isSentAway(heard, stranger); }, 8));
    EXPECT_FALSE(net::isConnected());

    RawPeer guest;
    ENetPeer* const real = guest.connect(port);
    guest.send(real, driver::challengeMessage(driver::answerId, challenged(guest, heard, real)));
    EXPECT_TRUE(runUntil(guest, heard, [] { return net::isConnected(); }));
    EXPECT_FALSE(net::isLost());
}

TEST_F(Handshake, RequestsToConnectThatAreNeverFollowedUpFreeTheirPlaces)
{
    // More than the host has places for, from clients that send their request and then nothing more.
    std::vector<std::unique_ptr<RawPeer>> halfOpen;
    for (int count = 0; count < 12; ++count) {
        halfOpen.push_back(std::make_unique<RawPeer>());
        halfOpen.back()->connect(port);
        halfOpen.back()->service();
    }
    std::vector<RawPeer::Event> heard;
    RawPeer guest;
    ENetPeer* const real = guest.connect(port);
    ASSERT_TRUE(runUntil(
        guest, heard, [&] { return challengeIn(heard, real).has_value(); }, 8))
        << "a real guest finds a place within seconds";
    guest.send(real, driver::challengeMessage(driver::answerId, challengeIn(heard, real).value_or(0)));
    EXPECT_TRUE(runUntil(guest, heard, [] { return net::isConnected(); }));
}

TEST_F(Handshake, OnlyTheAnswerToTheChallengeOfItsOwnJoinLetsAPeerIn)
{
    RawPeer peers;
    std::vector<RawPeer::Event> heard;
    ENetPeer* const honest = peers.connect(port);
    const std::uint64_t owed = challenged(peers, heard, honest);

    // Each of these comes from a peer of its own, and is all that it sends.
    net::Bytes extended = driver::challengeMessage(driver::answerId, owed);
    extended.push_back(0);
    extended[0] = 9;
    const std::vector<std::pair<const char*, std::function<net::Bytes(std::uint64_t)>>> lies{
        {"the answer that another join owes",
         [&](std::uint64_t) { return driver::challengeMessage(driver::answerId, owed); }},
        {"its own challenge, sent back as one",
         [](std::uint64_t own) { return driver::challengeMessage(driver::challengeId, own); }},
        {"a value one off", [](std::uint64_t own) { return driver::challengeMessage(driver::answerId, own + 1); }},
        {"a short answer",
         [](std::uint64_t own) {
             net::Bytes bytes = driver::challengeMessage(driver::answerId, own);
             bytes.resize(8);
             bytes[0] = 4;
             return bytes;
         }},
        {"a long answer", [&](std::uint64_t) { return extended; }},
        {"a message of the game", [](std::uint64_t) { return net::framed(40, net::Writer().int32(1)); }}};
    for (const auto& [lie, message] : lies) {
        heard.clear(); // A place that was freed may be handed out again.
        ENetPeer* const liar = peers.connect(port);
        peers.send(liar, message(challenged(peers, heard, liar)));
        EXPECT_TRUE(runUntil(peers, heard, [&] { return isSentAway(heard, liar); })) << lie;
        EXPECT_FALSE(net::isConnected()) << lie;
    }

    peers.send(honest, driver::challengeMessage(driver::answerId, owed));
    ASSERT_TRUE(runUntil(peers, heard, [] { return net::isConnected(); }));
    heard.clear();
    ENetPeer* const late = peers.connect(port);
    EXPECT_TRUE(runUntil(peers, heard, [&] { return isSentAway(heard, late); })) << "the place is taken";
    EXPECT_FALSE(isSentAway(heard, honest));
    EXPECT_TRUE(net::isConnected());
}

}
