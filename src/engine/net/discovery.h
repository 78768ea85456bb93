#pragma once

#include <optional>
#include <string>

namespace net {

/// How a guest finds a host: the host broadcasts a greeting once a second, and the guest listens for it.
class Discovery {
public:
    Discovery() = default;
    Discovery(const Discovery&) = delete;
    ~Discovery() { stop(); }

    /// Both return false when the socket cannot be had. An unattended run broadcasts on loopback, whatever `address`
    /// is.
    bool startBroadcasting(const std::string& address, int port);
    bool startListening(int port);
    void stop();
    bool isRunning() const { return socket_ >= 0; }

    /// Once a frame. Broadcasts when that is due; or, listening, returns the address of a host that was heard.
    std::optional<std::string> poll();

private:
    bool open(int port, bool isListener);
    void broadcast();
    std::optional<std::string> listen();

    int socket_ = -1;
    std::string target_; ///< Empty while listening.
    int port_ = 0;
    double nextBroadcast_ = 0;
};

}
