#pragma once

#include "engine/net/replica.h"

/// The guest's input object, on both devices: it sends the guest's taps and swipes, and acts on them on the host.
class MP_Player : public net::Replica {
public:
    /// Registers itself as `Soccer::player_MP`.
    void start() override;
    /// On the guest, sends this frame's gesture. It goes when its connection does.
    void update() override;

    /// The bodies of the two commands.
    net::Writer tapCommand() const;
    net::Writer swipeCommand(Vec3 touchStart, Vec3 touchEnd) const;

    /// On the host: reads a command and carries it out, if play is going on.
    static void onCommand(net::Reader& body);

    static void CmdTap();
    static void CmdSwipe(Vec3 touchStart, Vec3 touchEnd);
};
