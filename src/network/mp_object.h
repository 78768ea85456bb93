#pragma once

#include "engine/net/replica.h"

namespace gfx {
class MeshRenderer;
}

/// Which footballer a proxy stands for.
struct ProxyPlace {
    int index = 0;      ///< The footballer's slot.
    int player_num = 0; ///< 0 for the host's side, 1 for the guest's.
    bool onPitch = false;

    auto fields() { return std::tie(index, player_num, onPitch); }
    /// Throws `net::BadMessage` for a slot or side that does not exist.
    void check() const;
};

/// The proxy of one footballer: the host writes its object's position and rotation, and the guest follows them.
class MP_Object : public net::Synced<ProxyPlace> {
public:
    /// Seconds between two sendings of its pose; also the share of the way that the guest's footballer covers a frame.
    static constexpr float sendInterval = 0.1f;

    void start() override;
    /// Files itself with its side, and shows its marker while `show_MPObject` asks for that.
    void update() override;

private:
    Ref<gfx::MeshRenderer> debugMesh;
};
