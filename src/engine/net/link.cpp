#include "engine/net/link.h"

#include "engine/core/log.h"
#include "engine/net/sockets.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <utility>

namespace net {
namespace {

/// Sent with the request to connect; it changes whenever two versions of the game could not play each other.
constexpr enet_uint32 protocolKey = 0x5a56'0002;
constexpr std::size_t largestMessage = 1024;
constexpr std::size_t largestBacklog = 1 << 20;
/// More than a frame of honest traffic, and few enough that a flood cannot hold the frame up.
constexpr int mostEventsAFrame = 4096;
/// Strangers that may be shaking hands at once, beside the guest that will be let in.
constexpr std::size_t mostPeers = 8;
/// A guest of this game finishes connecting at once, and answers the host's challenge at once; on a link that loses
/// half of what passes either may take a few tries. One that keeps silent longer gives its place up.
constexpr enet_uint32 connectingMilliseconds = 5000, answerMilliseconds = 8000;
/// While every place is taken, how long one whose request to connect has been answered has to finish connecting.
constexpr enet_uint32 crowdedConnectingMilliseconds = 1000;
/// The whole join, from the request to connect until the friendly is under way, on either side: the game's own
/// handshake takes well under a second of it on a good link, some seconds on a bad one. The host, which times it from
/// the moment it hears the request, decides; the guest waits some seconds more, to hear it.
constexpr enet_uint32 joinMilliseconds = 20000, guestsMarginMilliseconds = 4000;
/// A guest let in whose team has not begun to arrive this long after gives its place up, whether another waits for it
/// or not. A guest of this game sends it within a second or two of the host's asking, even on a link that loses half
/// of what passes: the longest it has been found quiet while joining is well under half of this. Once its team has
/// begun to arrive it is a partner, and only the transport's joining silence counts it as gone.
constexpr enet_uint32 quietMilliseconds = 5000;
/// A guest whose request to connect the host has taken up, but that has not been challenged this long after it asked,
/// leaves it: a host of this game challenges at once. One that does not take the request up at all is left sooner,
/// once the transport has heard nothing of it for its joining silence.
constexpr enet_uint32 challengeMilliseconds = answerMilliseconds + 6000;
/// How long the other side may go unheard before it counts as gone, once the friendly is under way, and before it.
/// While joining, only the few datagrams of the handshake pass, and each one lost is a long wait on a bad link.
constexpr enet_uint32 shortestSilence = 3000, longestSilence = 6000, joiningSilence = 8000;
/// What has not been acknowledged is sent again at least this often, rather than ever more rarely: on a link that
/// loses half of what passes, the doubling waits would leave a join a handful of tries in all.
constexpr enet_uint32 steadyResendMilliseconds = 150;
/// How long a host that restarts its hosting, having sent away a guest that did not finish joining, keeps the link
/// of the one that waits for its place.
constexpr enet_uint32 carryMilliseconds = 1000;

/// The host's challenge, and the guest's answer that repeats it.
enum LinkMessage { challengeId = 6, answerId = 7 };

/// A peer that has connected with the right key but has not yet answered the challenge of this one join.
struct Stranger {
    std::uint64_t challenge;
    /// Since the host heard it connect.
    enet_uint32 since;
};

struct Link {
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> endpoint{nullptr, enet_host_destroy};
    /// The other side, once it has passed the handshake.
    ENetPeer* peer = nullptr;
    /// On a guest: the host it is connecting to, until the handshake is done.
    ENetPeer* host = nullptr;
    std::map<ENetPeer*, Stranger> strangers;
    /// On a host: places taken by a request to connect whose sender has not finished the transport's own handshake,
    /// and since when.
    std::map<ENetPeer*, enet_uint32> halfOpen;
    /// On a host: one that has answered its challenge while the place was held by a guest that had not finished
    /// joining. It takes the place once that one is sent away, and is sent away itself once that one has joined.
    ENetPeer* next = nullptr;
    enet_uint32 nextSince = 0;
    /// On a host, since it heard the peer connect; on a guest, since it asked to connect.
    enet_uint32 since = 0;
    /// On a host: since it last heard anything of the game from the guest let in, a message that the game took.
    enet_uint32 heard = 0;
    /// On a host: the longest that the guest let in has gone unheard of the game.
    enet_uint32 longestQuiet = 0;
    /// On a host: since the guest was let in.
    enet_uint32 admitted = 0;
    /// On a host: the guest let in has begun to send its team. One that goes before it has was never a partner,
    /// whatever else it sent.
    bool hasSpoken = false;
    int port = 0;
    bool isServer = false;
    /// The game's own handshake is over.
    bool isSettled = false;
    bool isLost = false;
    /// On a host: the guest lost was sent away for not finishing its join in time.
    bool wasSentAway = false;
} link;

/// The link of a host that restarts its hosting while a guest waits for the place, until it is taken up again.
std::optional<Link> carried;
enet_uint32 carriedSince = 0;

std::map<int, Handler> handlers;
/// On a host: how long the last guest to settle went unheard of the game, at most, while it was joining.
enet_uint32 settledGuestsQuiet = 0;

bool openEndpoint(int port, bool asServer)
{
    const ENetAddress address = localAddress(port);
    carried.reset();
    link = {.port = port, .isServer = asServer};
    link.endpoint.reset(enet_host_create(&address, asServer ? mostPeers : 1, 1, 0, 0));
    if (!link.endpoint)
        return false;
    link.endpoint->maximumPacketSize = largestMessage;
    link.endpoint->maximumWaitingData = largestBacklog;
    return true;
}

void sendTo(ENetPeer* peer, int id, const Writer& body)
{
    const Bytes message = framed(id, body);
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(peer, 0, packet) != 0)
        enet_packet_destroy(packet);
}

Writer challengeBody(std::uint64_t challenge)
{
    return std::move(
        Writer().int32(static_cast<std::int32_t>(challenge)).int32(static_cast<std::int32_t>(challenge >> 32)));
}

/// The challenge or the answer that the message holds, or nothing when it holds anything else.
std::optional<std::uint64_t> challengeIn(std::span<const std::uint8_t> message, int id)
{
    try {
        Reader frame(message);
        const std::size_t length = frame.uint16();
        require(frame.uint16() == id, "it is no part of the handshake");
        Reader body(frame.take(length));
        frame.finish();
        const auto low = static_cast<std::uint32_t>(body.int32());
        const auto high = static_cast<std::uint32_t>(body.int32());
        body.finish();
        return std::uint64_t{high} << 32 | low;
    } catch (const BadMessage&) {
        return std::nullopt;
    }
}

void refuse(ENetPeer* peer)
{
    link.strangers.erase(peer);
    enet_peer_disconnect_now(peer, 0);
}

/// Until the friendly is under way the transport gives up only once nothing at all has been heard for some seconds,
/// however many tries that has taken; beyond that, the join's deadline decides.
void awaitJoin(ENetPeer* peer)
{
    enet_peer_timeout(peer, 0, joiningSilence, joiningSilence);
}

// Each try that is lost makes the transport wait twice as long for the next; on a bad link the join would run out of
// tries long before its deadline. So nothing waits longer than the pace, or than the round trip that the transport
// has measured, to be sent again.
void paceResends()
{
    if (!link.endpoint)
        return;
    ENetHost& endpoint = *link.endpoint;
    for (ENetPeer* peer = endpoint.peers; peer != endpoint.peers + endpoint.peerCount; ++peer) {
        if (peer->state == ENET_PEER_STATE_DISCONNECTED || enet_list_empty(&peer->sentReliableCommands))
            continue;
        // Until it has connected, the transport's round trip is a guess of half a second, not a measure.
        const enet_uint32 pace =
            peer->state != ENET_PEER_STATE_CONNECTED
                ? steadyResendMilliseconds
                : std::max(steadyResendMilliseconds, peer->roundTripTime + 4 * peer->roundTripTimeVariance);
        for (ENetListIterator sent = enet_list_begin(&peer->sentReliableCommands);
             sent != enet_list_end(&peer->sentReliableCommands); sent = enet_list_next(sent)) {
            auto& command = *reinterpret_cast<ENetOutgoingCommand*>(sent);
            command.roundTripTimeout = std::min(command.roundTripTimeout, pace);
        }
        // The earliest sent comes first.
        const auto& first = *reinterpret_cast<ENetOutgoingCommand*>(enet_list_front(&peer->sentReliableCommands));
        peer->nextTimeout = first.sentTime + first.roundTripTimeout;
    }
}

// A fresh challenge for each join: what was sent in another one, replayed, answers nothing.
void challenge(const ENetEvent& event)
{
    // While the guest let in has not finished joining, others are still heard: it may be a stranger that never will.
    if (link.isSettled || link.next || event.data != protocolKey)
        return refuse(event.peer);
    static std::random_device entropy;
    const std::uint64_t value = std::uint64_t{entropy()} << 32 | entropy();
    link.strangers[event.peer] = {value, enet_time_get()};
    awaitJoin(event.peer);
    sendTo(event.peer, challengeId, challengeBody(value));
}

void admit(ENetPeer* peer, enet_uint32 since)
{
    link.strangers.erase(peer);
    link.peer = peer;
    link.isLost = link.wasSentAway = link.hasSpoken = false;
    link.since = since;
    link.heard = link.admitted = enet_time_get();
    link.longestQuiet = 0;
}

/// The other side has gone. On a host, the place of a guest that had not finished joining is free for the next; one
/// that went before its team began to arrive was a stranger, as one sent away is.
void part()
{
    if (link.isServer && link.peer && !link.isSettled && !link.hasSpoken)
        link.wasSentAway = true;
    link.peer = link.host = nullptr;
    link.isLost = true;
}

/// Hands one framed message to its handler; whether the game took it.
bool take(std::span<const std::uint8_t> message)
{
    int id = -1;
    try {
        Reader frame(message);
        const std::size_t length = frame.uint16();
        id = frame.uint16();
        Reader body(frame.take(length));
        frame.finish();

        const auto found = handlers.find(id);
        require(found != handlers.end(), "nothing expects it");
        found->second(body);
        return true;
    } catch (const BadMessage& bad) {
        logging::write(logging::Type::Warning, fmt::format("Network message {} dropped: {}", id, bad.what()));
        return false;
    }
}

void hearStranger(ENetPeer* peer, std::span<const std::uint8_t> message)
{
    const auto found = link.strangers.find(peer);
    if (found == link.strangers.end())
        return;
    if (challengeIn(message, answerId) == found->second.challenge && !link.peer)
        return admit(peer, found->second.since);
    if (challengeIn(message, answerId) == found->second.challenge && !link.next) {
        link.next = peer;
        link.nextSince = found->second.since;
        link.strangers.erase(found);
        return;
    }
    logging::write(logging::Type::Warning, "A peer that did not answer the challenge was sent away");
    refuse(peer);
}

void answer(std::span<const std::uint8_t> message)
{
    const std::optional<std::uint64_t> value = challengeIn(message, challengeId);
    if (!value)
        return;
    sendTo(link.host, answerId, challengeBody(*value));
    link.peer = std::exchange(link.host, nullptr);
}

void handle(const ENetEvent& event)
{
    const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
    const bool isPartner = event.peer == link.peer || (event.peer == link.host && link.host);
    if (event.type == ENET_EVENT_TYPE_CONNECT && link.isServer)
        challenge(event);
    else if (event.type == ENET_EVENT_TYPE_DISCONNECT && isPartner)
        part();
    else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == link.next && link.next)
        link.next = nullptr;
    else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
        link.strangers.erase(event.peer);
    else if (event.type != ENET_EVENT_TYPE_RECEIVE || (event.peer == link.next && link.next))
        return;
    else if (event.peer == link.peer) {
        // What the game drops, a stranger may send to seem heard; and what it takes but means nothing to the
        // friendly makes no partner of it either, which is the game's to say.
        if (take({packet->data, packet->dataLength})) {
            const enet_uint32 now = enet_time_get();
            link.longestQuiet = std::max(link.longestQuiet, now - link.heard);
            link.heard = now;
        }
    } else if (link.isServer)
        hearStranger(event.peer, {packet->data, packet->dataLength});
    else if (event.peer == link.host)
        answer({packet->data, packet->dataLength});
}

void dropSilentStrangers()
{
    const enet_uint32 now = enet_time_get();
    for (auto next = link.strangers.begin(); next != link.strangers.end();) {
        const auto stranger = next++;
        if (now - stranger->second.since > answerMilliseconds) {
            logging::write(logging::Type::Warning, "A peer that kept silent was sent away");
            refuse(stranger->first);
        }
    }
}

// Whichever side does not lead or follow the other through the whole join by its deadline holds it for ever: a host
// that never challenges, or never starts the friendly, a client that answers and then never sends its team. Such a
// client gives its place up a few seconds after it was let in, and a host that has not challenged is left soon.
void dropUnsettled()
{
    const enet_uint32 now = enet_time_get();
    ENetPeer* const other = link.host ? link.host : link.peer;
    if (!other || link.isSettled)
        return;
    const enet_uint32 patience = link.isServer ? joinMilliseconds
                                 : link.host   ? challengeMilliseconds
                                               : joinMilliseconds + guestsMarginMilliseconds;
    const bool isQuiet = link.isServer && !link.hasSpoken && now - link.admitted > quietMilliseconds;
    if (now - link.since <= patience && !isQuiet)
        return;
    logging::write(logging::Type::Warning, !link.isServer ? "A host that did not let this guest join was left"
                                           : isQuiet      ? "A guest that had gone quiet while joining was sent away"
                                                          : "A guest that did not finish joining was sent away");
    enet_peer_disconnect_now(other, 0);
    part();
    link.wasSentAway = link.isServer;
}

// A request to connect that is never followed up would hold its place for the transport's own patience, up to half a
// minute; a few of them, and a real guest finds no place.
void dropHalfOpen()
{
    if (!link.isServer || !link.endpoint)
        return;
    const enet_uint32 now = enet_time_get();
    ENetHost& endpoint = *link.endpoint;
    for (ENetPeer* peer = endpoint.peers; peer != endpoint.peers + endpoint.peerCount; ++peer) {
        // The host has answered the request and waits for the sender to acknowledge it.
        if (peer->state != ENET_PEER_STATE_ACKNOWLEDGING_CONNECT) {
            link.halfOpen.erase(peer);
            continue;
        }
        const auto since = link.halfOpen.try_emplace(peer, now).first;
        if (now - since->second > connectingMilliseconds) {
            logging::write(logging::Type::Warning, "A peer that did not finish connecting was sent away");
            link.halfOpen.erase(since);
            enet_peer_reset(peer);
        }
    }
    // A flood of them would take each place as soon as it is freed: while every place is taken and others wait with
    // it, the oldest of them gives its place up, once it has had a while to finish. A real guest finishes connecting
    // within a round trip or a few resends; one alone, on a slow link, is given the transport's whole patience.
    const bool isFull = std::none_of(endpoint.peers, endpoint.peers + endpoint.peerCount,
                                     [](const ENetPeer& peer) { return peer.state == ENET_PEER_STATE_DISCONNECTED; });
    if (!isFull || link.halfOpen.size() < 2)
        return;
    const auto oldest = std::ranges::min_element(link.halfOpen, {}, [](const auto& entry) { return entry.second; });
    if (now - oldest->second <= crowdedConnectingMilliseconds)
        return;
    logging::write(logging::Type::Warning, "A peer that did not finish connecting gave its place up to another");
    enet_peer_disconnect_now(oldest->first, 0);
    link.halfOpen.erase(oldest);
}

/// To every peer of the link but that one: also to those whose request to connect has come in but not yet been taken
/// up, which would otherwise learn that the link has gone only once the transport gives up on it, up to half a minute
/// later.
void sayGoodbye(ENetPeer* kept = nullptr)
{
    if (!link.endpoint)
        return;
    ENetHost& endpoint = *link.endpoint;
    for (ENetPeer* peer = endpoint.peers; peer != endpoint.peers + endpoint.peerCount; ++peer) {
        if (peer != kept && peer->state != ENET_PEER_STATE_DISCONNECTED)
            enet_peer_disconnect_now(peer, 0);
    }
}

}

bool startServer(int port)
{
    // Hosting again at once after a guest was sent away: the one that waited for its place takes it.
    if (carried && carried->port == port && enet_time_get() - carriedSince <= carryMilliseconds) {
        link = std::move(*std::exchange(carried, std::nullopt));
        ENetPeer* const next = std::exchange(link.next, nullptr);
        admit(next, link.nextSince);
        return true;
    }
    return openEndpoint(port, true);
}

bool startClient(const std::string& address, int port)
{
    const std::optional<ENetAddress> server = remoteAddress(address, port);
    if (!server || !openEndpoint(0, false))
        return false;
    link.host = enet_host_connect(link.endpoint.get(), &*server, 1, protocolKey);
    if (link.host)
        awaitJoin(link.host);
    link.since = enet_time_get();
    return link.host != nullptr;
}

void stop(bool isHostingAgain)
{
    flush();
    if (isHostingAgain && link.isServer && link.next && !link.peer && link.wasSentAway) {
        // The host restarts its hosting: its user did not leave, so the one that waits is kept for it.
        sayGoodbye(link.next);
        link.strangers.clear();
        link.isLost = link.wasSentAway = false;
        carried = std::move(link);
        carriedSince = enet_time_get();
        link = {};
        handlers.clear();
        return;
    }
    sayGoodbye();
    // Leaving: the one that waited for the place is told so at once.
    if (carried && carried->next && !isHostingAgain) {
        enet_peer_disconnect_now(carried->next, 0);
        carried.reset();
    }
    link = {};
    handlers.clear();
}

bool isServer()
{
    return link.endpoint && link.isServer;
}

bool isClient()
{
    return link.endpoint && !link.isServer;
}

bool isConnected()
{
    return link.peer != nullptr;
}

bool isLost()
{
    return link.isLost;
}

bool wasSentAway()
{
    return link.isLost && link.wasSentAway;
}

std::uint32_t longestQuietWhileJoining()
{
    return settledGuestsQuiet;
}

void settle()
{
    if (!link.peer || link.isSettled)
        return;
    link.isSettled = true;
    if (link.isServer)
        settledGuestsQuiet = std::max(link.longestQuiet, enet_time_get() - link.heard);
    enet_peer_timeout(link.peer, 0, shortestSilence, longestSilence);
    // The place is taken for this friendly.
    if (ENetPeer* const next = std::exchange(link.next, nullptr))
        enet_peer_disconnect_now(next, 0);
    for (const auto& [peer, stranger] : std::exchange(link.strangers, {}))
        enet_peer_disconnect_now(peer, 0);
}

void send(int id, const Writer& body)
{
    if (link.peer)
        sendTo(link.peer, id, body);
}

void hearPartner()
{
    if (link.isServer && link.peer)
        link.hasSpoken = true;
}

void setHandler(int id, Handler handler)
{
    handlers[id] = std::move(handler);
}

void receive(std::span<const std::uint8_t> message)
{
    take(message);
}

void deliver()
{
    paceResends();
    // What has arrived comes first: after a frame that took long, the peers have not been as silent as it seems.
    ENetEvent event;
    for (int count = 0; count < mostEventsAFrame && link.endpoint; ++count) {
        if (enet_host_service(link.endpoint.get(), &event, 0) <= 0)
            break;
        handle(event);
    }
    dropSilentStrangers();
    dropHalfOpen();
    dropUnsettled();
}

void flush()
{
    if (link.endpoint)
        enet_host_flush(link.endpoint.get());
}

}
