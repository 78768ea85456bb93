#include "engine/net/link.h"

#include "engine/core/log.h"
#include "engine/net/sockets.h"

#include <map>
#include <memory>

namespace net {
namespace {

/// Sent with the request to connect; it changes whenever two versions of the game could not play each other.
constexpr enet_uint32 protocolKey = 0x5a56'0001;
constexpr std::size_t largestMessage = 1024;
constexpr std::size_t largestBacklog = 1 << 20;
/// More than a frame of honest traffic, and few enough that a flood cannot hold the frame up.
constexpr int mostEventsAFrame = 4096;

struct Link {
    std::unique_ptr<ENetHost, void (*)(ENetHost*)> endpoint{nullptr, enet_host_destroy};
    ENetPeer* peer = nullptr;
    bool isServer = false;
    bool hasHadPeer = false;
} link;

std::map<int, Handler> handlers;

bool openEndpoint(int port, bool asServer)
{
    const ENetAddress address = localAddress(port);
    link = {.isServer = asServer};
    link.endpoint.reset(enet_host_create(&address, 1, 1, 0, 0));
    if (!link.endpoint)
        return false;
    link.endpoint->maximumPacketSize = largestMessage;
    link.endpoint->maximumWaitingData = largestBacklog;
    return true;
}

void admit(const ENetEvent& event)
{
    if (link.hasHadPeer || (link.isServer && event.data != protocolKey))
        return enet_peer_disconnect_now(event.peer, 0);
    link.peer = event.peer;
    link.hasHadPeer = true;
}

void handle(const ENetEvent& event)
{
    const std::unique_ptr<ENetPacket, void (*)(ENetPacket*)> packet(event.packet, enet_packet_destroy);
    if (event.type == ENET_EVENT_TYPE_CONNECT)
        admit(event);
    else if (event.peer != link.peer)
        return;
    else if (event.type == ENET_EVENT_TYPE_DISCONNECT)
        link.peer = nullptr;
    else
        receive({packet->data, packet->dataLength});
}

}

bool startServer(int port)
{
    return openEndpoint(port, true);
}

bool startClient(const std::string& address, int port)
{
    const std::optional<ENetAddress> server = remoteAddress(address, port);
    return server && openEndpoint(0, false) && enet_host_connect(link.endpoint.get(), &*server, 1, protocolKey);
}

void stop()
{
    flush();
    if (link.peer)
        enet_peer_disconnect_now(link.peer, 0);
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

void send(int id, const Writer& body)
{
    if (!link.peer)
        return;
    const Bytes message = framed(id, body);
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    if (enet_peer_send(link.peer, 0, packet) != 0)
        enet_packet_destroy(packet);
}

void setHandler(int id, Handler handler)
{
    handlers[id] = std::move(handler);
}

void receive(std::span<const std::uint8_t> message)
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
    } catch (const BadMessage& bad) {
        logging::write(logging::Type::Warning, fmt::format("Network message {} dropped: {}", id, bad.what()));
    }
}

void deliver()
{
    ENetEvent event;
    for (int count = 0; count < mostEventsAFrame && link.endpoint; ++count) {
        if (enet_host_service(link.endpoint.get(), &event, 0) <= 0)
            return;
        handle(event);
    }
}

void flush()
{
    if (link.endpoint)
        enet_host_flush(link.endpoint.get());
}

}
