#pragma once

#include "services/providers.h"

namespace services {

/// Keeps the events on this device, a line each: the time, the event, then `name=value` pairs, parted by tabs.
class AnalyticsFile : public AnalyticsProvider {
public:
    /// When the file would grow beyond this, it takes the place of the one before it and a new one begins.
    static constexpr std::size_t largestFile = 256 << 10;

    static std::filesystem::path path();

    void send(std::string_view event, const std::vector<Value>& values) override;
};

}
