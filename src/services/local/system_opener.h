#pragma once

#include "engine/system/host.h"
#include "services/providers.h"

namespace services {

/// A desktop has no share sheet: the file opens in the user's own viewer, to be sent on from there.
class SystemOpener : public ShareProvider {
public:
    void send(const Share& share) override { host::open(share.file.string()); }
};

}
