#pragma once

#include "engine/core/component.h"

/// The proxy of one footballer: the host writes its object's position and rotation, and the guest follows them.
class MP_Object : public Component {
public:
    int index = 0;      ///< The footballer's slot.
    int player_num = 0; ///< 0 for the host's side, 1 for the guest's.
    bool onPitch = false;
    /// Seconds between two sendings of its pose; also the share of the way that the guest's footballer covers a frame.
    float sendInterval = 0.1f;
};
