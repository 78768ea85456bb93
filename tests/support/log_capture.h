#pragma once

#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <vector>

/// Collects the platform's log for as long as it lives.
class LogCapture {
public:
    LogCapture()
        : id_(logging::subscribe([this](const logging::Message& message) { lines.emplace_back(message.text); }))
    {
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { logging::unsubscribe(id_); }

    /// How many lines contain the text.
    int count(std::string_view text) const
    {
        return std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
    }

    std::vector<std::string> lines;

private:
    int id_;
};
