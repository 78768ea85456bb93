/*
 * Speaks the link's messages straight through ENet, from a socket bound to loopback. Nothing here
 * runs by itself: `service` has to be called again and again for connections and messages to move
 * on.
 */
#include "driver/raw_peer.h"

#include "engine/net/sockets.h"

namespace driver {

net::Bytes challengeMessage(int id, std::uint64_t value)
{
    // The low half goes first, which matches the byte order that `challengeOf` reads.
    return net::framed(
        id, net::Writer().int32(static_cast<std::int32_t>(value)).int32(static_cast<std::int32_t>(value >> 32)));
}

std::optional<std::uint64_t> challengeOf(const net::Bytes& message)
{
    if (message.size() != 12 || message[0] != 8 || message[1] != 0 || message[2] != challengeId || message[3] != 0)
        return std::nullopt;
    std::uint64_t value = 0;
    // From the last byte down, so that byte 4 ends up lowest: 01 02 followed by zeros gives 513.
    for (int byte = 11; byte >= 4; --byte)
        value = value << 8 | message[byte];
    return value;
}

RawPeer::RawPeer(int port, std::size_t peers) : host_(nullptr, enet_host_destroy)
{
    ENetAddress address = net::localAddress(port);
    enet_address_set_host_ip(&address, "127.0.0.1");
    host_.reset(enet_host_create(&address, peers, 1, 0, 0));
    if (!host_)
        throw std::runtime_error("a raw peer cannot open its socket");
}

ENetPeer* RawPeer::connect(int port, enet_uint32 key)
{
    ENetAddress address = net::localAddress(port);
    enet_address_set_host_ip(&address, "127.0.0.1");
    return enet_host_connect(host_.get(), &address, 1, key);
}

void RawPeer::send(ENetPeer* peer, const net::Bytes& message)
{
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over only when the send succeeds.
    if (enet_peer_send(peer, 0, packet) != 0)
        enet_packet_destroy(packet);
    enet_host_flush(host_.get());
}

std::vector<RawPeer::Event> RawPeer::service()
{
    std::vector<Event> events;
    ENetEvent event;
    // A timeout of zero drains what is there and never blocks.
    while (enet_host_service(host_.get(), &event, 0) > 0) {
        Event& got = events.emplace_back(event.type, event.peer);
        if (event.packet) {
            got.message.assign(event.packet->data, event.packet->data + event.packet->dataLength);
            // A received packet belongs to the caller, so it is freed once its bytes are copied.
            enet_packet_destroy(event.packet);
        }
    }
    return events;
}

void RawPeer::disconnect(ENetPeer* peer)
{
    // Drops the peer at once, and no disconnect event follows on this side.
    enet_peer_disconnect_now(peer, 0);
}

}
