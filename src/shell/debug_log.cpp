/*
 * Sends each line that meets the priority threshold one of two ways: straight into the log file
 * when debug messages are off, or through the filter to the platform's log. The filter therefore
 * has no effect on the first way.
 */
#include "shell/debug_log.h"

#include "engine/core/log.h"
#include "engine/core/objects/object.h"
#include "engine/system/host.h"
#include "shell/diagnostics/log_file.h"
#include "shell/globals/global_vars.h"

namespace Debug_Log {
namespace {

bool passesFilter(std::string_view debugText, const Object* gameObject)
{
    if (!filter_gameObject && filter_text.empty())
        return true;
    // Either match is enough when both filters are set.
    return (filter_gameObject && filter_gameObject == gameObject) ||
           (!filter_text.empty() && debugText.find(filter_text) != debugText.npos);
}

}

void Out(std::string_view debugText, int priority, const Object* gameObject, Debug_Log_Color color, bool debugBreak)
{
    if (!wants(priority))
        return;

    if (!Game_GlobalVar::debugMessages)
        Debug_LogToTextFile::WriteToLog(debugText);
    else if (passesFilter(debugText, gameObject))
        OutColor(debugText, color, debugBreak);
}

void OutPause(std::string_view debugText, int priority, const Object* gameObject, Debug_Log_Color color)
{
    // The break is reached only through OutColor, so a line that is dropped, filtered out or sent
    // to the file does not stop the debugger.
    Out(fmt::format("***PAUSING ON ERROR!*** - {}", debugText), priority, gameObject, color, true);
}

void OutColor(std::string_view debugText, Debug_Log_Color color, bool debugBreak)
{
    // Indexed by the colour's value, so the order must follow Debug_Log_Color: ORANGE, the fifth
    // name, takes the fifth entry.
    constexpr std::array markUp{"", "green", "lime", "yellow", "#F88017FF", "red"};
    if (color == NONE)
        logging::write(logging::Type::Log, debugText);
    else if (const auto index = static_cast<std::size_t>(color); index < markUp.size())
        logging::write(logging::Type::Log, fmt::format("<color={}>{}</color>", markUp[index], debugText));

    if (debugBreak && Game_GlobalVar::debug)
        host::debugBreak();
}

}
