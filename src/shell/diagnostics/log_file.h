#pragma once

#include "engine/core/log.h"
#include "engine/core/objects/component.h"
#include "shell/frame_order.h"

#include <string>

namespace Debug_Log {

/// While either is set, only the lines that contain the text or are about the object are logged.
inline std::string filter_text;
inline Ref<Object> filter_gameObject;

/// "Error", "Warning", "Log" and so on.
std::string_view nameOf(logging::Type type);

}

/// Copies the platform's log into "Debug.log" in the data folder, which it empties when it starts. A long sitting
/// does not fill the disk with it: when the file would grow beyond `largestFile`, it takes the place of "Debug.old" and
/// a new one begins.
class Debug_LogToTextFile : public Component {
public:
    static constexpr auto startOrder = StartOrder::Log;
    static constexpr std::size_t largestFile = 1 << 20;

    /// Appends a line with the date and time; nothing while the file is not open.
    static void WriteToLog(std::string_view logString);

    void onEnable() override;
    void start() override;
    void onDisable() override;
    void onDestroy() override;

private:
    static void HandleLog(const logging::Message& message);

    int subscription_ = 0;
};
