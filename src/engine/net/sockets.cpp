/*
 * Builds the ENet addresses to bind and to connect to, keeping both to loopback in an unattended
 * run.
 */
#include "engine/net/sockets.h"

#include "engine/system/host.h"

namespace net {
namespace {

constexpr enet_uint32 loopbackNetwork = 127;

ENetAddress atPort(int port)
{
    // Being static, this starts ENet on the first call only.
    [[maybe_unused]] static const int initialised = enet_initialize();
    return {ENET_HOST_ANY, static_cast<enet_uint16>(port)};
}

}

ENetAddress localAddress(int port)
{
    ENetAddress address = atPort(port);
    if (host::isUnattended())
        enet_address_set_host_ip(&address, "127.0.0.1");
    return address;
}

std::optional<ENetAddress> remoteAddress(const std::string& numeric, int port)
{
    ENetAddress address = atPort(port);
    if (enet_address_set_host_ip(&address, numeric.c_str()) != 0)
        return std::nullopt;
    if (host::isUnattended() && ENET_NET_TO_HOST_32(address.host) >> 24 != loopbackNetwork)
        return std::nullopt;
    return address;
}

}
