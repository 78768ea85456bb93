#pragma once

#include "engine/core/enum_names.h"

#include <fmt/core.h>

#include <string_view>

class Object;

/// The colour of a log line.
NAMED_ENUM(Debug_Log_Color, NONE, GREEN, LIME, YELLOW, ORANGE, RED);

namespace Game_GlobalVar {

/// Log lines of a lower priority are dropped.
inline int debug_priority = 3;
/// Off, log lines go straight into the log file, without colour.
inline bool debugMessages = true;

}

/// The game's log. A line begins "Class.Method: ". Priorities run from 1 (rolls) through 2 (decisions), 3 (ordinary
/// events) and 4 (warnings) to 5 (errors).
namespace Debug_Log {

using enum Debug_Log_Color;

/// Whether a line of that priority is kept. Ask first where a line's arguments cost something to work out.
inline bool wants(int priority)
{
    return priority >= Game_GlobalVar::debug_priority;
}

/// Logs a finished text. `gameObject` is whom the line is about, for the filter.
void Out(std::string_view debugText, int priority, const Object* gameObject = nullptr, Debug_Log_Color color = NONE,
         bool debugBreak = false);
/// Logs an error under a mark, and in the debug mode stops an attached debugger.
void OutPause(std::string_view debugText, int priority, const Object* gameObject = nullptr,
              Debug_Log_Color color = RED);
/// Hands one line to the platform's log in colour mark-up, past threshold and filter.
void OutColor(std::string_view debugText, Debug_Log_Color color, bool debugBreak = false);

/// The usual call, which formats only a line that is kept: `Out(4, Debug_Log::RED, "Team.Load: {}", reason)`.
template <class... Values>
void Out(int priority, Debug_Log_Color color, fmt::format_string<Values...> pattern, Values&&... values)
{
    if (wants(priority))
        Out(fmt::vformat(pattern, fmt::make_format_args(values...)), priority, nullptr, color);
}

/// The same without colour.
template <class... Values>
void Out(int priority, fmt::format_string<Values...> pattern, Values&&... values)
{
    if (wants(priority))
        Out(fmt::vformat(pattern, fmt::make_format_args(values...)), priority);
}

}
