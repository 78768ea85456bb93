// The host's side of the handshake, against peers that speak the wire by hand.

#include "driver/process.h"
#include "driver/raw_peer.h"
#include "engine/net/link.h"
#include "engine/system/config.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <random>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
        silent, heard, [&] { return isSentAway(heard, stranger); }, 12));
    EXPECT_FALSE(net::isConnected());

    RawPeer guest;
    ENetPeer* const real = guest.connect(port);
    guest.send(real, driver::challengeMessage(driver::answerId, challenged(guest, heard, real)));
    EXPECT_TRUE(runUntil(guest, heard, [] { return net::isConnected(); }));
    EXPECT_FALSE(net::isLost());
}

TEST_F(Handshake, AHostThatStopsSaysGoodbyeAlsoToAPeerWhoseConnectionItHasNotTakenUpYet)
{
    RawPeer raw;
    std::vector<RawPeer::Event> heard;
    ENetPeer* const late = raw.connect(port);
    // The peer has connected on its side; the host has answered its request, but stops before it hears the peer's
    // acknowledgement, as it does in the frame in which it hosts again.
    ASSERT_TRUE(runUntil(raw, heard, [&] {
        return std::ranges::any_of(heard, [&](const RawPeer::Event& event) {
            return event.peer == late && event.type == ENET_EVENT_TYPE_CONNECT;
        });
    }));
    net::stop();
    EXPECT_TRUE(runUntil(
        raw, heard, [&] { return isSentAway(heard, late); }, 1))
        << "the peer waits for the transport's patience on a host that has gone";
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
        guest, heard, [&] { return challengeIn(heard, real).has_value(); }, 12))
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
    net::settle();
    heard.clear();
    ENetPeer* const late = peers.connect(port);
    EXPECT_TRUE(runUntil(peers, heard, [&] { return isSentAway(heard, late); })) << "the place is taken";
    EXPECT_FALSE(isSentAway(heard, honest));
    EXPECT_TRUE(net::isConnected());
}

/// Stands between a guest and its host on loopback, and loses half of what passes either way from the first
/// datagram, as a fixed draw decides.
class LossyRelay {
public:
    explicit LossyRelay(int hostsPort) : down_(openSocket()), up_(openSocket()), host_(loopback(hostsPort)) {}
    ~LossyRelay()
    {
        close(down_);
        close(up_);
    }

    int port() const
    {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        getsockname(down_, reinterpret_cast<sockaddr*>(&address), &length);
        return ntohs(address.sin_port);
    }

    /// Passes on, or loses, what has come since the last call.
    void pump()
    {
        std::array<std::uint8_t, 4096> buffer;
        socklen_t length = sizeof guest_;
        for (ssize_t got; (got = recvfrom(down_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&guest_),
                                          &length)) > 0;)
            pass(up_, host_, buffer.data(), got);
        for (ssize_t got; (got = recv(up_, buffer.data(), buffer.size(), 0)) > 0;)
            pass(down_, guest_, buffer.data(), got);
    }

    int dropped = 0, passed = 0;

private:
    static sockaddr_in loopback(int port)
    {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    static int openSocket()
    {
        const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
        const sockaddr_in address = loopback(0);
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return socket;
    }
    void pass(int socket, const sockaddr_in& to, const std::uint8_t* bytes, ssize_t size)
    {
        if (draw_() % 2 == 0) {
            ++dropped;
            return;
        }
        ++passed;
        sendto(socket, bytes, static_cast<std::size_t>(size), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    }

    int down_, up_;
    sockaddr_in host_, guest_{};
    std::mt19937 draw_{26};
};

/// Ids of this test's own messages: the host asks, the guest echoes, and at last the host says the join is over.
constexpr int askId = 40, echoId = 41, overId = 42;
/// Round trips of the game's own handshake, one after another, as the host's state paces the guest.
constexpr int roundTrips = 6;

/// The guest's side, in a process of its own: it echoes what it is asked, settles when told, and stays a little.
[[noreturn]] void guestThrough(int relaysPort)
{
    bool isOver = false;
    net::setHandler(askId, [](net::Reader& body) {
        const int round = body.int32();
        body.finish();
        net::send(echoId, net::Writer().int32(round));
    });
    net::setHandler(overId, [&](net::Reader& body) {
        body.finish();
        net::settle();
        isOver = true;
    });
    if (!net::startClient("127.0.0.1", relaysPort))
        std::_Exit(3);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::optional<std::chrono::steady_clock::time_point> overAt;
    while (std::chrono::steady_clock::now() < end) {
        net::deliver();
        net::flush();
        if (net::isLost())
            std::_Exit(1);
        if (isOver && !overAt)
            overAt = std::chrono::steady_clock::now();
        if (overAt && std::chrono::steady_clock::now() > *overAt + std::chrono::seconds(2))
            std::_Exit(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::_Exit(2);
}

TEST(ALossyLink, LetsARealGuestJoinThoughHalfOfWhatPassesIsLostFromTheFirstDatagram)
{
    driver::usePrivatePorts();
    const int port = config::number("network.game_port");
    LossyRelay relay(port);
    const pid_t guest = fork();
    ASSERT_GE(guest, 0);
    if (guest == 0)
        guestThrough(relay.port());

    ASSERT_TRUE(net::startServer(port));
    int asked = 0, echoed = 0;
    net::setHandler(echoId, [&](net::Reader& body) {
        echoed = std::max(echoed, body.int32() + 1);
        body.finish();
    });
    std::optional<std::chrono::steady_clock::time_point> overAt;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end && !net::isLost()) {
        relay.pump();
        net::deliver();
        if (net::isConnected() && asked == echoed && asked < roundTrips)
            net::send(askId, net::Writer().int32(asked++));
        if (echoed == roundTrips && !overAt) {
            net::settle();
            net::send(overId, net::Writer());
            overAt = std::chrono::steady_clock::now();
        }
        net::flush();
        if (overAt && std::chrono::steady_clock::now() > *overAt + std::chrono::seconds(3))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    int status = -1;
    while (waitpid(guest, &status, WNOHANG) == 0) {
        relay.pump(); // The guest's last seconds pass too.
        net::deliver();
        net::flush();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_GT(relay.dropped, 10);
    EXPECT_EQ(echoed, roundTrips) << "the join did not go through";
    EXPECT_TRUE(net::isConnected());
    EXPECT_FALSE(net::isLost());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the guest gave up (1), or never heard the join was over (2)";
    net::stop();
}

}
