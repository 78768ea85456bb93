#pragma once

#include <enet/enet.h>

#include <optional>
#include <string>

namespace net {

/// Where a socket of ours is bound: every interface, or only loopback in an unattended run.
ENetAddress localAddress(int port);
/// Empty for what is no numeric address, and in an unattended run for any address outside loopback.
std::optional<ENetAddress> remoteAddress(const std::string& numeric, int port);

}
