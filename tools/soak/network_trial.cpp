#include "soak/trials.h"

#include "driver/commands.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lockstep.h"
#include "driver/process.h"
#include "driver/raw_peer.h"
#include "driver/staging.h"
#include "engine/core/random.h"
#include "engine/net/link.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/text/unicode.h"
#include "engine/ui/inspect.h"
#include "network/messages.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "shell/game_state.h"

#include <fmt/format.h>

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <time.h>
#include <unistd.h>

namespace soak {
namespace {

using Football::Game_State;
using RealClock = std::chrono::steady_clock;

constexpr std::string_view partnerGone = "The other player has gone";
constexpr std::string_view unavailable = "The network is not available";
/// Real seconds within which a survivor must be told: the link's patience, and some to spare.
constexpr float patience = 20;

enum class Case { Silent, Noise, Replay, FakeHost, Ended, Cut, Again };
constexpr std::string_view caseNames[] = {"silent", "noise", "replay", "fake host", "ended", "cut", "again"};
constexpr int caseCount = std::size(caseNames);

/// Where the host's state has got to in a friendly, for ending one side at a chosen point of it.
constexpr Game_State friendlyPoints[] = {Game_State::MP_MATCH_SPAWN, Game_State::MP_MATCH_GET_DATA,
                                         Game_State::MP_MATCH_INIT, Game_State::KICK_OFF_WAIT, Game_State::IN_PROGRESS};

enum class Impairment { Outage, Loss, Cap };
constexpr std::string_view impairmentNames[] = {"10 s outage", "50% loss", "32 kbit/s"};

/// What the processes of one trial tell each other, in memory that they share.
struct Board {
    std::atomic<int> stage{0};
    std::atomic<bool> recording{false}, impaired{false}, done{false}, asideEnded{false}, asideFailed{false};
    std::atomic<int> sidesHome{0}, retries{0};
    std::atomic<int> datagrams{0}, dropped{0}, strangers{0}, told{0}, joinedAfter{0}, unclean{0};
    std::atomic<long> bytes{0};
    std::atomic<double> quietMs{0}, floodedMs{0}, heldSeconds{0}, waitedSeconds{0};
    /// How many times a looping stranger has answered its challenge.
    std::atomic<int> strangerAnswers{0};
    /// Greetings heard on loopback while a stranger held the host's place: a second guest must hear none.
    std::atomic<int> greetedWhileHeld{0};
    /// The longest that a real guest went without sending the host anything of the game while it joined.
    std::atomic<int> guestSilenceMs{0};
};
Board* board = nullptr;

/// The steps that the processes of a trial wait on each other for, in the order in which a trial passes them.
enum Stage {
    hosting = 1,       ///< The guest listens for the fake host.
    flooding,          ///< Strangers are at the waiting host.
    flooded,           ///< They have stopped, and the host has measured.
    hostingAgain,      ///< The host of the second friendly waits for the replay.
    replayed,          ///< The replay has been sent.
    fakeGone,          ///< The fake host has vanished.
    cutting,           ///< The link is to be cut.
    cutOver,           ///< It passes all again.
    vanished,          ///< One side of the friendly has ended.
    secondJoining,     ///< The guest has opened Join a second time.
    guestMayCome = 50, ///< The real guest may join.
    firstOver = 100,   ///< The case is played out; from here both host and join in turn.
};

/// Frames run this many times as fast as real time, where the link's patience is not what is tried.
constexpr float usualPace = 4;
int gamePortOfTrial = 0;

void run(std::initializer_list<std::string> commands)
{
    for (const std::string& command : commands) {
        std::istringstream words(command);
        try {
            driver::perform({"network trial", {std::istream_iterator<std::string>(words), {}}});
        } catch (const driver::Failure& failure) {
            throw driver::Failure(command + ": " + failure.what());
        }
    }
}

void expect(bool isSo, const std::string& complaint)
{
    if (!isSo)
        throw driver::Failure(complaint);
}

/// Moves the board on to that stage, unless it has gone beyond it: the trial's own thread and the sides set it apart.
void raiseStage(int stage)
{
    for (int now = board->stage; now < stage && !board->stage.compare_exchange_weak(now, stage);) {
    }
}

/// Runs frames, in step with the others, until the board reaches that stage; fails after some minutes of real time.
void awaitStage(int stage)
{
    const auto end = RealClock::now() + std::chrono::minutes(5);
    while (board->stage < stage) {
        expect(RealClock::now() < end, fmt::format("the trial never reached its step {}", stage));
        driver::step();
    }
}

/// Whether a code point is one that no typed name holds: controls, non-characters, and marks that turn text round.
bool isUnclean(char32_t character)
{
    return character < 0x20 || (character >= 0x7f && character < 0xa0) || character == 0xfffe || character == 0xffff ||
           (character >= 0x202a && character <= 0x202e) || (character >= 0x2066 && character <= 0x2069) ||
           character == 0x2028 || character == 0x2029;
}

/// Counts each shown text that holds what no name typed here could.
void watchShownTexts()
{
    for (const ui::ShownObject& shown : ui::shownObjects()) {
        if (std::ranges::any_of(unicode::decode(shown.text), isUnclean) && board->unclean++ == 0)
            fmt::print(stderr, "network trial: shown uncleaned: \"{}\"\n", shown.text);
    }
}

Game_State hostsState()
{
    if (Soccer::State != Game_State::MP_JOIN)
        return Soccer::State;
    return Soccer::match_MP ? Soccer::match_MP->Game_State : Game_State::NONE;
}

/// On a host whose guest has joined: how long that guest went unheard while it joined, the longest of the trial.
void noteGuestsSilence()
{
    const int silence = static_cast<int>(net::longestQuietWhileJoining());
    for (int longest = board->guestSilenceMs;
         longest < silence && !board->guestSilenceMs.compare_exchange_weak(longest, silence);) {
    }
}

/// From the hub, in either role, to a friendly under way.
void host()
{
    run({"tap Button_Top_Side", "tap Button_MP_HostInit", "until IN_PROGRESS 120"});
    noteGuestsSilence();
}

/// As a player would: one who is sent home while joining, told that the other has gone, tries again.
/// Joins until the host's friendly is in progress. Returns the real seconds from the first Join until the host began
/// the friendly for this guest.
double join()
{
    const auto began = RealClock::now();
    std::optional<RealClock::time_point> letIn;
    for (int attempt = 1;; ++attempt) {
        run({"tap Button_Top_Side", "tap Button_MP_JoinInit", "until MP_JOIN"});
        const bool isSentHome = driver::waitUntil(
            [&] {
                if (Soccer::match_MP && !letIn)
                    letIn = RealClock::now();
                return Soccer::State == Game_State::PRACTICE || hostsState() == Game_State::IN_PROGRESS;
            },
            120);
        if (isSentHome && Soccer::State != Game_State::PRACTICE)
            return std::chrono::duration<double>(letIn.value_or(RealClock::now()) - began).count();
        expect(isSentHome && attempt < 3, fmt::format("the guest never joined: host is {}", enumName(hostsState())));
        ++board->retries;
        run({"wait 2"});
    }
}

void leave()
{
    run({"tap Button_Top_Side", "tap Button_MP_Quit", "until PRACTICE"});
}

/// The survivor of a friendly whose other side has gone: it is told so, and is back at its hub, within some real
/// seconds.
void awaitToldAndHome()
{
    driver::setPace(1);
    // The state named is the one waited in, not the one before the wait.
    const bool isHome = driver::waitUntil([] { return Soccer::State == Game_State::PRACTICE; }, patience);
    expect(isHome, fmt::format("the survivor waits in {} for a partner that has gone", enumName(Soccer::State)));
    expect(driver::waitUntil([] { return driver::showsText(partnerGone); }, 10), "the survivor was not told");
    ++board->told;
    driver::setPace(usualPace);
    run({"wait 3"});
}

/// A real guest that comes after whatever the trial has done: it joins and plays.
void joinAfter()
{
    join();
    ++board->joinedAfter;
    run({"play 5"});
    leave();
}

/// After whatever came before, both host and join again at once: each plays a few seconds of a friendly in either
/// role. `isFirstHost` is the one that hosted first.
void playBothWays(bool isFirstHost, int stage)
{
    // Both sides of a loopback share its ports: neither hosts while the other may still hold the game's.
    ++board->sidesHome;
    const auto end = RealClock::now() + std::chrono::minutes(2);
    while (board->sidesHome < 2) {
        expect(RealClock::now() < end, "the other side never came home");
        driver::step();
    }
    for (const bool hosts : {isFirstHost, !isFirstHost}) {
        if (hosts) {
            awaitStage(stage);
            host();
            run({"play 5"});
            awaitToldAndHome(); // The guest leaves by the menu.
            ++stage;
            raiseStage(stage);
        } else {
            awaitStage(stage);
            run({"wait 1"});
            joinAfter();
            ++stage;
            awaitStage(stage);
        }
        run({"wait 2"});
    }
}

/// A host that let in a stranger that never finished joining: it says nothing of it, and waits for the next guest as
/// it did before that one came. Returns the real seconds until it was waiting again.
double awaitHostingOn()
{
    const auto began = RealClock::now();
    const bool isHosting = driver::waitUntil(
        [] { return Soccer::State == Game_State::MP_HOST && !Soccer::isServer && !net::isConnected(); },
        patience * usualPace);
    expect(isHosting, fmt::format("the host is held in {} by a guest that never joins", enumName(Soccer::State)));
    expect(!driver::showsText(partnerGone), "the host was told of a stranger as of a partner lost");
    const double held = std::chrono::duration<double>(RealClock::now() - began).count();
    // Nobody else waits for the place: the stranger that keeps silent must still give it up within some seconds.
    expect(held < 10, fmt::format("a silent stranger held the host for {:.1f} s", held));
    return held;
}

/// The part of the side that is left once the other has ended: it is told and back at its hub, and then both host and
/// join again. A host whose real guest went while their friendly was being made is told so too, and the next guest
/// joins it.
void surviveAndPlayOn(bool isFirstHost)
{
    awaitStage(vanished);
    awaitToldAndHome();
    raiseStage(firstOver);
    playBothWays(isFirstHost, firstOver);
}

/// The milliseconds of processor time that a frame of this game takes, over some seconds of it. The time that it
/// waits for the others, or for the pace, is left out.
double frameMilliseconds(float seconds)
{
    const auto busy = [] {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    };
    const double began = busy();
    run({fmt::format("wait {}", seconds)});
    return (busy() - began) / (seconds * 30);
}

/// A datagram socket on loopback, on that port or one that the system picks.
int openSocket(int port = 0)
{
    const int socket = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (socket < 0 || bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw driver::Failure("the trial cannot open a socket on loopback");
    return socket;
}

int portOf(int socket)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

/// To loopback's own address, or to all of loopback as the game's greetings go.
void sendTo(int socket, int port, std::span<const std::uint8_t> bytes, bool isBroadcast = false)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(isBroadcast ? 0x7fff'ffff : INADDR_LOOPBACK);
    sendto(socket, bytes.data(), bytes.size(), 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
}

/// Stands between the guest and the host on loopback, and can delay, drop, cap and cut what passes. It keeps what the
/// guest sent while the board asks it to.
class Relay {
public:
    Relay(int hostsPort, std::uint64_t seed, Impairment impairment)
        : down_(openSocket()), hostsPort_(hostsPort), random_(seed), impairment_(impairment)
    {
    }
    ~Relay()
    {
        close(down_);
        for (const auto& [port, socket] : up_)
            close(socket);
    }

    int port() const { return portOf(down_); }
    std::vector<std::pair<double, net::Bytes>> recorded() const
    {
        const std::scoped_lock lock(recording_);
        return recorded_;
    }

    /// Moves what has come on, until the board is done.
    void run()
    {
        const auto began = RealClock::now();
        while (!board->done) {
            const double now = std::chrono::duration<double>(RealClock::now() - began).count();
            std::vector<pollfd> waiting{{down_, POLLIN, 0}};
            for (const auto& [port, socket] : up_)
                waiting.push_back({socket, POLLIN, 0});
            poll(waiting.data(), waiting.size(), 1);
            receive(now);
            release(now);
        }
    }

private:
    struct Held {
        double due;
        int socket, port;
        net::Bytes bytes;
    };

    void receive(double now)
    {
        std::array<std::uint8_t, 4096> buffer;
        sockaddr_in from{};
        socklen_t length = sizeof from;
        for (ssize_t got; (got = recvfrom(down_, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from),
                                          &length)) > 0;) {
            const int guestsPort = ntohs(from.sin_port);
            auto [socket, isNew] = up_.try_emplace(guestsPort, -1);
            if (isNew)
                socket->second = openSocket();
            const net::Bytes bytes(buffer.begin(), buffer.begin() + got);
            if (board->recording) {
                const std::scoped_lock lock(recording_);
                recorded_.emplace_back(now, bytes);
            }
            pass(now, socket->second, hostsPort_, bytes);
        }
        for (const auto& [guestsPort, socket] : up_) {
            for (ssize_t got; (got = recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
                pass(now, down_, guestsPort, net::Bytes(buffer.begin(), buffer.begin() + got));
        }
    }

    void pass(double now, int socket, int port, net::Bytes bytes)
    {
        ++board->datagrams;
        board->bytes += static_cast<long>(bytes.size());
        double due = now + 0.02 + random_.real(0, 0.03);
        if (board->impaired) {
            switch (impairment_) {
            case Impairment::Outage: ++board->dropped; return;
            case Impairment::Loss:
                if (random_.next() < 0.5) {
                    ++board->dropped;
                    return;
                }
                break;
            case Impairment::Cap:
                // 4000 bytes a second, one after another.
                capFree_ = std::max(capFree_, now) + static_cast<double>(bytes.size()) / 4000;
                due = capFree_;
                if (due > now + 2) {
                    ++board->dropped; // A full queue.
                    return;
                }
                break;
            }
        }
        held_.push_back({due, socket, port, std::move(bytes)});
    }

    void release(double now)
    {
        for (auto next = held_.begin(); next != held_.end();) {
            if (next->due > now) {
                ++next;
                continue;
            }
            sendTo(next->socket, next->port, next->bytes);
            next = held_.erase(next);
        }
    }

    int down_;
    int hostsPort_;
    std::map<int, int> up_; ///< The socket towards the host for each of the guest's ports.
    std::deque<Held> held_;
    rng::Stream random_;
    Impairment impairment_;
    double capFree_ = 0;
    mutable std::mutex recording_;
    std::vector<std::pair<double, net::Bytes>> recorded_;
};

/// A message that the game takes from a guest let in, but that is nothing of a friendly.
net::Bytes hello()
{
    return net::framed(MP_Message_ClientTest::id, bodyOf(MP_Message_ClientTest{1, "hello", true}));
}

/// What a stranger does with the host's challenge.
enum Stranger {
    keepsSilent = -1,
    answersWrongly,
    echoesIt,
    sendsTheGames,
    cutsItShort,
    answersThenKeepsSilent,
    answersThenGoes ///< The answer and the goodbye reach the host in one of its frames.
};

/// Clients that connect with the right key and keep silent, before or after they answer the challenge, or answer and
/// go at once; others that lie in the handshake, and datagrams of random bytes at the game's ports, for some real
/// seconds. Then it tells the board so, but the strangers' transports stay, as those of a live program would, until a
/// guest may come.
void flood(int gamePort, int discoveryPort, std::uint64_t seed, bool isNoise, double seconds)
{
    rng::Stream random(seed);
    driver::RawPeer peers(0, 64);
    const int raw = openSocket();
    const int yes = 1;
    setsockopt(raw, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
    const auto end = RealClock::now() + std::chrono::duration<double>(seconds);
    std::map<ENetPeer*, int> lies;
    std::set<ENetPeer*> greeted;
    int round = 0;
    while (RealClock::now() < end) {
        if (round++ % 20 == 0) {
            for (int count = 0; count < 8; ++count) {
                const bool isWrongKey = isNoise && random.whole(0, 3) == 0;
                if (ENetPeer* peer = peers.connect(gamePort, isWrongKey ? random.whole(0, 1 << 30) : driver::linkKey)) {
                    // The first to answer is let in: one that goes at once, then one that stays and keeps silent.
                    const int silent = round == 1    ? answersThenGoes
                                       : round == 21 ? answersThenKeepsSilent
                                                     : keepsSilent;
                    lies[peer] = isNoise ? random.whole(0, 4) : count == 0 ? silent : keepsSilent;
                    ++board->strangers;
                }
            }
        }
        for (const driver::RawPeer::Event& event : peers.service()) {
            const auto lie = lies.find(event.peer);
            if (event.type != ENET_EVENT_TYPE_RECEIVE || lie == lies.end() || lie->second == keepsSilent)
                continue;
            const std::uint64_t owed = driver::challengeOf(event.message).value_or(0);
            if (lie->second == answersThenKeepsSilent || lie->second == answersThenGoes) {
                // What the host sends a guest that it has let in: the one that stays greets it once, with what
                // the game takes but what is nothing of a friendly, and then keeps silent.
                if (!driver::challengeOf(event.message)) {
                    if (lie->second == answersThenKeepsSilent && greeted.insert(event.peer).second)
                        peers.send(event.peer, hello());
                    continue;
                }
                peers.send(event.peer, driver::challengeMessage(driver::answerId, owed));
                if (lie->second == answersThenGoes) {
                    // Enough datagrams of nothing that the host's transport hands the answer over before it reads
                    // the goodbye, which would otherwise drop it.
                    const std::uint8_t nothing = 0;
                    for (int count = 0; count < 300; ++count)
                        sendTo(raw, gamePort, {&nothing, 1});
                    peers.disconnect(event.peer);
                }
                continue;
            }
            net::Bytes told = lie->second == answersWrongly ? driver::challengeMessage(driver::answerId, owed ^ 1)
                              : lie->second == echoesIt     ? driver::challengeMessage(driver::challengeId, owed)
                                                            : net::framed(random.whole(0, 64), net::Writer().int32(7));
            if (lie->second == cutsItShort)
                told.resize(random.whole(0, static_cast<int>(told.size())));
            peers.send(event.peer, told);
        }
        if (isNoise) {
            for (int count = 0; count < 20; ++count) {
                net::Bytes bytes(random.whole(0, 1400));
                for (std::uint8_t& byte : bytes)
                    byte = static_cast<std::uint8_t>(random.whole(0, 256));
                const bool isGreeting = random.whole(0, 2) == 0;
                sendTo(raw, isGreeting ? discoveryPort : gamePort, bytes, isGreeting);
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    raiseStage(flooded);
    while (board->stage < guestMayCome && !board->done) {
        peers.service();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(raw);
}

/// What a looping stranger does once it has answered the challenge.
enum class Holder { keepsSilent, goesSoon, sendsWhatTheGameDrops, greetsThenKeepsSilent };
constexpr std::string_view holderNames[] = {"keeps silent", "goes soon", "sends junk", "greets once"};

/// A stranger that answers the challenge and then keeps silent, goes half a second later, sends a message that the
/// game drops every second, or once let in sends one that the game takes but that means nothing to the friendly; and
/// that connects again at once each time it is gone, for as long as the real guest is trying to join and play: it must
/// not keep that guest out.
void loopingStranger(int gamePort, int discoveryPort, Holder holder)
{
    driver::RawPeer peers(0, 4);
    // A second guest, listening as the game does: while the stranger holds the place, the host greets nobody.
    const int listener = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
    const int yes = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in everyone{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(discoveryPort))};
    everyone.sin_addr.s_addr = htonl(0x7fff'ffff);
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&everyone), sizeof everyone) != 0)
        throw driver::Failure("the trial cannot listen for greetings on loopback");
    ENetPeer* stranger = nullptr;
    /// Since the host began the friendly for the stranger.
    std::optional<RealClock::time_point> held;
    auto nextTry = RealClock::now();
    std::optional<RealClock::time_point> answered;
    auto nextJunk = RealClock::now();
    while (board->stage < firstOver && !board->done) {
        if (!stranger && RealClock::now() >= nextTry) {
            stranger = peers.connect(gamePort);
            answered.reset();
            held.reset();
            ++board->strangers;
        }
        std::array<std::uint8_t, 64> greeting;
        for (ssize_t got; (got = recv(listener, greeting.data(), greeting.size(), 0)) >= 0;) {
            // A greeting that was on its way as the place was taken may still come in.
            if (held && RealClock::now() - *held > std::chrono::milliseconds(300))
                ++board->greetedWhileHeld;
        }
        if (stranger && answered && holder == Holder::goesSoon &&
            RealClock::now() - *answered > std::chrono::milliseconds(500)) {
            peers.disconnect(stranger);
            stranger = nullptr;
            nextTry = RealClock::now() + std::chrono::milliseconds(board->joinedAfter > 0 ? 200 : 0);
        }
        if (stranger && answered && holder == Holder::sendsWhatTheGameDrops && RealClock::now() >= nextJunk) {
            peers.send(stranger, net::framed(31, net::Writer().int32(7))); // An id that nothing expects.
            nextJunk = RealClock::now() + std::chrono::seconds(1);
        }
        for (const driver::RawPeer::Event& event : peers.service()) {
            if (event.peer != stranger)
                continue;
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                stranger = nullptr;
                held.reset();
                // At once while the real guest tries to join; then not so often that a host in its friendly spends
                // its frames refusing it.
                nextTry = RealClock::now() + std::chrono::milliseconds(board->joinedAfter > 0 ? 200 : 0);
            } else if (const auto owed =
                           event.type == ENET_EVENT_TYPE_RECEIVE ? driver::challengeOf(event.message) : std::nullopt) {
                peers.send(event.peer, driver::challengeMessage(driver::answerId, *owed));
                answered = nextJunk = RealClock::now();
                ++board->strangerAnswers;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE && answered && !held) {
                held = RealClock::now(); // What the host sends a guest that it has let in.
                if (holder == Holder::greetsThenKeepsSilent)
                    peers.send(stranger, hello());
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(listener);
}

/// Plays a host of the game's own version to a real guest, but one that sends names no player could type, and
/// vanishes after some seconds. Or it only greets, as a host behind a blocked port would.
void fakeHost(int gamePort, int discoveryPort, double seconds, bool isPortBlocked)
{
    std::optional<driver::RawPeer> fake;
    if (!isPortBlocked)
        fake.emplace(gamePort, 4);
    const int greeter = openSocket();
    const int yes = 1;
    setsockopt(greeter, SOL_SOCKET, SO_BROADCAST, &yes, sizeof yes);
    MP_Match lying;
    lying.Game_State = Game_State::MP_MATCH_SPAWN;
    lying.Name_Server = "\xe2\x80\xaeHost\x01\x1b[31m\xef\xbf\xbf\xef\xbf\xbe\nClub\xe2\x80\xa8";
    lying.Score_Server = 3;
    net::Writer spawn;
    lying.OnSerialize(spawn.packed(1).packed(0), true);
    const net::Bytes spawnMessage = net::framed(1, spawn);

    const std::string_view greeting = "Zorvane friendly 1";
    const auto end = RealClock::now() + std::chrono::duration<double>(seconds);
    auto nextGreeting = RealClock::now();
    std::set<ENetPeer*> spawned;
    while (RealClock::now() < end) {
        if (RealClock::now() >= nextGreeting) {
            sendTo(greeter, discoveryPort, {reinterpret_cast<const std::uint8_t*>(greeting.data()), greeting.size()},
                   true);
            nextGreeting += std::chrono::milliseconds(500);
        }
        for (const driver::RawPeer::Event& event : fake ? fake->service() : std::vector<driver::RawPeer::Event>()) {
            if (event.type == ENET_EVENT_TYPE_CONNECT)
                fake->send(event.peer, driver::challengeMessage(driver::challengeId, 42));
            else if (event.type == ENET_EVENT_TYPE_RECEIVE && spawned.insert(event.peer).second)
                fake->send(event.peer, spawnMessage);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(greeter);
}

struct Plan {
    Case kind;
    bool isHostTheVictim = false;
    bool isPortBlocked = false; ///< The fake host only greets.
    Game_State point = Game_State::NONE;
    Impairment impairment = Impairment::Outage;
    float hostsDelay = 0; ///< Game seconds after the guest's second Join that the host begins hosting.
    Holder holder = Holder::keepsSilent;

    std::string describe() const
    {
        const std::string name(caseNames[static_cast<int>(kind)]);
        if (kind == Case::Ended)
            return fmt::format("{}: {} at {}", name, isHostTheVictim ? "host" : "guest", enumName(point));
        if (kind == Case::Cut)
            return fmt::format("{}: {}", name, impairmentNames[static_cast<int>(impairment)]);
        if (kind == Case::FakeHost && isPortBlocked)
            return name + ": port blocked";
        if (kind == Case::Again)
            return fmt::format("{}: host {:.0f} s late", name, hostsDelay);
        if (kind == Case::Silent)
            return fmt::format("{}: stranger loops, {}", name, holderNames[static_cast<int>(holder)]);
        if (kind == Case::Noise)
            return name + ": guest at 50% loss";
        return name;
    }
};

Plan planOf(std::uint64_t seed)
{
    Plan plan{static_cast<Case>(seed % caseCount)};
    const std::uint64_t variant = seed / caseCount;
    plan.isHostTheVictim = variant % 2 == 0;
    plan.isPortBlocked = variant % 2 == 1;
    plan.point = friendlyPoints[variant / 2 % std::size(friendlyPoints)];
    plan.impairment = static_cast<Impairment>(variant % 3);
    plan.hostsDelay = std::array{0.0f, 75.0f, 150.0f}[variant % 3];
    plan.holder = static_cast<Holder>(variant % 4);
    return plan;
}

/// The place of a state in the course of a friendly, as the host goes through it; -1 before.
int rankOf(Game_State state)
{
    using enum Game_State;
    constexpr Game_State course[] = {MP_MATCH_SPAWN, MP_MATCH_GET_DATA, MP_MATCH_INIT, MATCH_INIT,
                                     KICK_OFF_WAIT,  KICK_OFF,          IN_PROGRESS};
    const auto found = std::ranges::find(course, state);
    return found == std::end(course) ? -1 : static_cast<int>(found - std::begin(course));
}

/// Ends this process, as if it were killed, once the host's friendly reaches that point.
[[noreturn]] void vanishAt(Game_State point)
{
    // A guest that goes before it has sent its team is a stranger to the host, not a partner lost.
    const auto hasSpoken = [] {
        return Soccer::State != Game_State::MP_JOIN || (Soccer::match_MP && !Soccer::match_MP->Name_Client.empty());
    };
    expect(driver::waitUntil([&] { return rankOf(hostsState()) >= rankOf(point) && hasSpoken(); }, 120),
           fmt::format("the friendly never reached {}", enumName(point)));
    raiseStage(vanished);
    std::_Exit(EXIT_SUCCESS);
}

/// Leaves the relay behind: later friendlies go straight to the host's port.
void goStraight()
{
    config::overrideFromText(fmt::format("network = {{game_port = {}}}", gamePortOfTrial), "trial");
}

/// After a link cut for a while: each side is either still in its friendly, or told and home; after a cut that no
/// link outlasts, told and home. Returns whether it is home.
bool throughTheCut(bool isCutOff)
{
    const bool isHome = driver::waitUntil([] { return Soccer::State == Game_State::PRACTICE; }, 15 + patience);
    if (isHome) {
        expect(driver::waitUntil([] { return driver::showsText(partnerGone); }, 10), "the survivor was not told");
        ++board->told;
    } else {
        expect(!isCutOff, fmt::format("the survivor of a link cut off waits in {}", enumName(Soccer::State)));
        expect(board->stage >= cutOver && net::isConnected(),
               fmt::format("the survivor waits in {} on a link that is gone", enumName(Soccer::State)));
    }
    return isHome;
}

/// Each side of a trial's friendlies, in a process of its own: its hub, its own saves, its port for the game.
std::function<int()> side(const std::filesystem::path& folder, std::uint64_t seed, int gamePort,
                          const std::function<void()>& body)
{
    return [=] {
        host::setDataFolder(folder);
        config::overrideFromText(fmt::format("network = {{game_port = {}}}", gamePort), "trial");
        driver::staging::openHub(seed);
        driver::setPace(usualPace);
        driver::wait(2);
        body();
        return EXIT_SUCCESS;
    };
}

}

void networkTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>&)
{
    const Plan plan = planOf(seed);
    void* shared = mmap(nullptr, sizeof(Board), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        throw driver::Failure("cannot share memory between the processes");
    board = new (shared) Board;

    driver::usePrivatePorts();
    const int gamePort = gamePortOfTrial = config::number("network.game_port");
    const int discoveryPort = config::number("network.discovery_port");
    // A real guest joins a flooded host from behind a link that loses half of what passes, from its first datagram.
    const bool isLossyJoin = plan.kind == Case::Noise;
    Relay relay(gamePort, seed, isLossyJoin ? Impairment::Loss : plan.impairment);
    const bool isRelayed = plan.kind == Case::Cut || plan.kind == Case::Replay || isLossyJoin;
    board->impaired = isLossyJoin;

    // What the trial itself does beside the games, in real time.
    const auto besides = [&] {
        const auto awaitBoard = [&](int stage) {
            while (board->stage < stage && !board->done)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return !board->done;
        };
        if ((plan.kind == Case::Silent || plan.kind == Case::Noise) && awaitBoard(flooding)) {
            flood(gamePort, discoveryPort, seed, plan.kind == Case::Noise, 4);
        }
        if (plan.kind == Case::Silent && awaitBoard(guestMayCome))
            loopingStranger(gamePort, discoveryPort, plan.holder);
        if (plan.kind == Case::Replay && awaitBoard(hostingAgain)) {
            const int socket = openSocket();
            const auto began = RealClock::now();
            const auto recorded = relay.recorded();
            for (const auto& [at, bytes] : recorded) {
                std::this_thread::sleep_until(began + std::chrono::duration<double>(at - recorded.front().first));
                sendTo(socket, gamePort, bytes);
                ++board->strangers;
            }
            std::this_thread::sleep_for(std::chrono::seconds(5));
            close(socket);
            raiseStage(replayed);
        }
        if (plan.kind == Case::FakeHost && awaitBoard(hosting)) {
            // Behind a blocked port it greets for longer than the guest's join may last, lest the guest's request
            // reach the real host that begins on that port once the fake has gone.
            fakeHost(gamePort, discoveryPort, plan.isPortBlocked ? 30 : 6, plan.isPortBlocked);
            raiseStage(fakeGone);
        }
        if (plan.kind == Case::Cut && awaitBoard(cutting)) {
            board->impaired = true;
            std::this_thread::sleep_for(std::chrono::seconds(plan.impairment == Impairment::Outage ? 10 : 15));
            board->impaired = false;
            raiseStage(cutOver);
        }
    };

    const auto hostsPart = [&] {
        switch (plan.kind) {
        case Case::Silent:
        case Case::Noise:
            run({"tap Button_Top_Side", "tap Button_MP_HostInit", "until MP_HOST"});
            board->quietMs = frameMilliseconds(3);
            raiseStage(flooding);
            board->floodedMs = frameMilliseconds(3);
            awaitStage(flooded);
            board->heldSeconds = awaitHostingOn();
            raiseStage(guestMayCome);
            {
                // Whatever the strangers that hold its place meanwhile send, the host hosts on untold until the real
                // guest's friendly is under way.
                bool wasTold = false;
                expect(
                    driver::waitUntil(
                        [&] {
                            wasTold =
                                wasTold || Soccer::State == Game_State::PRACTICE || driver::showsText(partnerGone);
                            return Soccer::State == Game_State::IN_PROGRESS;
                        },
                        300),
                    fmt::format("the real guest's friendly never began; the host is in {}", enumName(Soccer::State)));
                expect(!wasTold, "the host was told of a stranger as of a partner lost");
            }
            noteGuestsSilence();
            run({"play 5"});
            awaitToldAndHome();
            return playBothWays(false, firstOver);
        case Case::Replay:
            host();
            run({"play 5"});
            awaitToldAndHome();
            run({"tap Button_Top_Side", "tap Button_MP_HostInit", "until MP_HOST"});
            raiseStage(hostingAgain);
            awaitStage(replayed);
            expect(Soccer::State == Game_State::MP_HOST && !net::isConnected(), "the replay of a join was let in");
            raiseStage(guestMayCome);
            run({"until IN_PROGRESS 300", "play 5"});
            awaitToldAndHome();
            return playBothWays(false, firstOver);
        case Case::FakeHost:
            awaitStage(fakeGone);
            raiseStage(guestMayCome);
            host();
            run({"play 5"});
            awaitToldAndHome();
            return playBothWays(false, firstOver);
        case Case::Ended:
            driver::setPace(1);
            if (plan.isHostTheVictim) {
                run({"tap Button_Top_Side", "tap Button_MP_HostInit"});
                vanishAt(plan.point);
            }
            run({"tap Button_Top_Side", "tap Button_MP_HostInit"});
            return surviveAndPlayOn(true);
        case Case::Cut:
            driver::setPace(1);
            host();
            run({"play 3"});
            raiseStage(cutting);
            if (!throughTheCut(plan.impairment == Impairment::Outage))
                awaitToldAndHome(); // The guest leaves by the menu.
            return playBothWays(false, firstOver);
        case Case::Again:
            host();
            run({"play 3"});
            leave();
            awaitStage(secondJoining);
            run({fmt::format("wait {}", plan.hostsDelay)});
            host();
            run({"play 3"});
            awaitToldAndHome();
            return playBothWays(false, firstOver);
        }
    };
    const auto guestsPart = [&] {
        switch (plan.kind) {
        case Case::Silent:
        case Case::Noise: {
            awaitStage(guestMayCome);
            driver::setPace(1); // As a player joins: the link's patience is what is tried.
            // The guest comes just as a stranger takes the place, which it gives up once it has been quiet for some
            // seconds, or goes from, whatever it sends that the game drops. Meanwhile the host greets nobody, and the
            // guest hears nothing and waits; the stranger that comes again at once may take the place once more, and
            // the guest that answered after it waits for that one's few seconds.
            const int answers = board->strangerAnswers;
            expect(plan.kind != Case::Silent || driver::waitUntil([&] { return board->strangerAnswers > answers; }, 30),
                   "the looping stranger never took the place");
            board->waitedSeconds = join();
            // Neither a stranger that comes again and again nor a link that loses half of what passes sends it home.
            expect(board->retries == 0, "the real guest was sent home before it joined");
            expect(board->greetedWhileHeld == 0,
                   fmt::format("the host greeted {} times while a stranger held its place",
                               board->greetedWhileHeld.load()));
            expect(plan.kind != Case::Silent || board->waitedSeconds < 15,
                   fmt::format("a stranger held the real guest's join for {:.1f} s", board->waitedSeconds.load()));
            ++board->joinedAfter;
            run({"play 5"});
            board->impaired = false;
            driver::setPace(usualPace);
            leave();
            break;
        }
        case Case::Replay:
            board->recording = true;
            join();
            board->recording = false;
            run({"play 5"});
            leave();
            awaitStage(guestMayCome);
            run({"wait 1"});
            joinAfter();
            break;
        case Case::FakeHost:
            run({"tap Button_Top_Side", "tap Button_MP_JoinInit", "until MP_JOIN"});
            raiseStage(hosting);
            expect(driver::waitUntil(
                       [] {
                           watchShownTexts();
                           return Soccer::State == Game_State::PRACTICE;
                       },
                       patience * 4),
                   "the guest of a fake host was never told that it had gone");
            // Behind a blocked port it was never let in.
            expect(driver::waitUntil([&] { return driver::showsText(plan.isPortBlocked ? unavailable : partnerGone); },
                                     10),
                   "the guest of a fake host was not told that it had gone");
            expect(board->unclean == 0, "the guest showed what the fake host sent uncleaned");
            ++board->told;
            awaitStage(guestMayCome);
            joinAfter();
            break;
        case Case::Ended:
            driver::setPace(1);
            run({"tap Button_Top_Side", "tap Button_MP_JoinInit"});
            if (!plan.isHostTheVictim)
                vanishAt(plan.point);
            return surviveAndPlayOn(false);
        case Case::Cut:
            driver::setPace(1);
            join();
            if (!throughTheCut(plan.impairment == Impairment::Outage))
                leave();
            goStraight();
            run({"wait 2"});
            raiseStage(firstOver);
            return playBothWays(true, firstOver);
        case Case::Again:
            join();
            run({"until PRACTICE"});
            run({"wait 2", "tap Button_Top_Side", "tap Button_MP_JoinInit", "until MP_JOIN"});
            raiseStage(secondJoining);
            run({fmt::format("until host IN_PROGRESS {}", plan.hostsDelay + 60)});
            ++board->joinedAfter;
            run({"play 3"});
            leave();
            break;
        }
        goStraight();
        run({"wait 2"});
        raiseStage(firstOver);
        playBothWays(true, firstOver);
    };
    // The one who takes the survivor's side when the other has ended.
    const auto partnersPart = [&] { playBothWays(plan.isHostTheVictim, firstOver); };

    std::vector<std::function<int()>> sides{
        side(scratch / "host", seed, gamePort, hostsPart),
        side(scratch / "guest", seed + 1, isRelayed ? relay.port() : gamePort, guestsPart)};
    if (plan.kind == Case::Ended)
        sides.push_back(side(scratch / "partner", seed + 2, gamePort, partnersPart));

    // The relay and the strangers run in a process of their own, so that none of the games is forked from one with
    // threads in it; and out of the way of the lockstep, which waits for any child of this one.
    if (const pid_t launcher = fork(); launcher == 0) {
        if (fork() == 0) {
            try {
                std::jthread relaying;
                if (isRelayed)
                    relaying = std::jthread([&] { relay.run(); });
                besides();
            } catch (const std::exception& failure) {
                fmt::print(stderr, "network trial: {}\n", failure.what());
                board->asideFailed = true;
            }
            board->asideEnded = true;
            std::_Exit(EXIT_SUCCESS);
        }
        std::_Exit(EXIT_SUCCESS);
    } else if (launcher < 0 || waitpid(launcher, nullptr, 0) != launcher) {
        throw driver::Failure("cannot start the relay");
    }
    bool isWell = false;
    {
        struct Done {
            ~Done()
            {
                board->done = true;
                for (int wait = 0; wait < 500 && !board->asideEnded; ++wait)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        } done;
        isWell = driver::runInLockstep(sides);
    }
    isWell &= !board->asideFailed;
    // The first trial of a run to end heads the table.
    if (const int mark = open((scratch.parent_path() / "network-table").c_str(), O_CREAT | O_EXCL | O_WRONLY, 0600);
        mark >= 0) {
        close(mark);
        fmt::print("network seed  {:<28} {:>7} {:>7} {:>8} {:>9} {:>6} {:>5} {:>6} {:>9} {:>9} {:>7} {:>7} {:>8} {:>9} "
                   "{:>7}\n",
                   "case", "relayed", "dropped", "relay kB", "strangers", "held s", "told", "joined", "quiet ms",
                   "flood ms", "unclean", "retries", "waited s", "silent ms", "greeted");
    }
    fmt::print("network {:>4}  {:<28} {:>7} {:>7} {:>8} {:>9} {:>6.1f} {:>5} {:>6} {:>9.2f} {:>9.2f} {:>7} {:>7} "
               "{:>8.1f} {:>9} {:>7}\n",
               seed, plan.describe(), board->datagrams.load(), board->dropped.load(), board->bytes.load() / 1024,
               board->strangers.load(), board->heldSeconds.load(), board->told.load(), board->joinedAfter.load(),
               board->quietMs.load(), board->floodedMs.load(), board->unclean.load(), board->retries.load(),
               board->waitedSeconds.load(), board->guestSilenceMs.load(), board->greetedWhileHeld.load());
    std::fflush(stdout);
    expect(isWell, "a side of the friendlies failed");
}

}
