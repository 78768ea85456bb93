/*
 * Sends a fixed greeting at intervals, or listens for it and reports the sender's address. One
 * non-blocking socket serves either role, and an empty target_ marks the listener. Opening closes
 * any former socket first; after that poll does the sending or receiving without holding up the
 * frame.
 */
#include "engine/net/discovery.h"

#include "engine/core/clocks.h"
#include "engine/net/sockets.h"
#include "engine/system/host.h"

#include <array>

namespace net {
namespace {

constexpr std::string_view greeting = "Zorvane friendly 1";
constexpr const char* loopbackBroadcast = "127.255.255.255";
constexpr double secondsBetweenBroadcasts = 1;
constexpr int mostDatagramsAFrame = 64;

}

bool Discovery::open(int port, bool isListener)
{
    stop();
    ENetAddress address = localAddress(port);
    // A socket that is bound to a single address does not hear broadcasts.
    if (isListener && host::isUnattended())
        address = *remoteAddress(loopbackBroadcast, port);

    socket_ = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
    if (!isRunning())
        return false;
    enet_socket_set_option(socket_, ENET_SOCKOPT_NONBLOCK, 1);
    // The system refuses to send to a broadcast address without the broadcast option.
    enet_socket_set_option(socket_, isListener ? ENET_SOCKOPT_REUSEADDR : ENET_SOCKOPT_BROADCAST, 1);
    if (enet_socket_bind(socket_, &address) != 0)
        stop();
    return isRunning();
}

bool Discovery::startBroadcasting(const std::string& address, int port)
{
    target_ = host::isUnattended() ? loopbackBroadcast : address;
    port_ = port;
    // Makes the first poll broadcast without waiting out an interval.
    nextBroadcast_ = 0;
    return remoteAddress(target_, port) && open(0, false);
}

bool Discovery::startListening(int port)
{
    target_.clear();
    return open(port, true);
}

void Discovery::stop()
{
    if (isRunning())
        enet_socket_destroy(socket_);
    // Marks the socket as closed, so a repeated stop, such as the destructor's, does not destroy
    // it twice.
    socket_ = -1;
}

std::optional<std::string> Discovery::poll()
{
    if (isRunning() && target_.empty())
        return listen();
    if (isRunning() && clocks::elapsed() >= nextBroadcast_)
        broadcast();
    return std::nullopt;
}

void Discovery::broadcast()
{
    // Counted from now, so a long pause is followed by one broadcast and not a burst.
    nextBroadcast_ = clocks::elapsed() + secondsBetweenBroadcasts;
    std::string datagram(greeting);
    const ENetBuffer buffer{datagram.data(), datagram.size()};
    const ENetAddress everyone = *remoteAddress(target_, port_);
    enet_socket_send(socket_, &everyone, &buffer, 1);
}

std::optional<std::string> Discovery::listen()
{
    std::array<char, 64> text;
    // The bound keeps a stream of other datagrams from holding the frame; what is left waits for
    // the next poll.
    for (int count = 0; count < mostDatagramsAFrame; ++count) {
        ENetAddress sender;
        ENetBuffer buffer{text.data(), text.size()};
        const int length = enet_socket_receive(socket_, &sender, &buffer, 1);
        if (length == 0)
            break;
        // A negative length is an error and must be ruled out before it becomes a view's size.
        // Once the greeting has matched, the same buffer is overwritten with the sender's address.
        if (length > 0 && std::string_view(text.data(), length) == greeting &&
            enet_address_get_host_ip(&sender, text.data(), text.size()) == 0)
            return text.data();
    }
    return std::nullopt;
}

}
