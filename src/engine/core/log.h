#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The platform's log: every line goes to its listeners, and errors also to the console.
namespace logging {

enum class Type { Error, Assert, Warning, Log, Exception };

struct Message {
    std::string_view text;
    std::string_view trace; ///< The entry point that was running, for an exception; otherwise empty.
    Type type;
};

using Listener = std::function<void(const Message&)>;

/// Hands one line to the listeners.
void write(Type type, std::string_view text, std::string_view trace = {});

/// Returns the id to unsubscribe with. Lines that a listener writes itself are not handed to listeners again.
int subscribe(Listener listener);
void unsubscribe(int id);

/// Whether every line, not only errors and exceptions, is copied to the console.
void setVerbose(bool verbose);

/// Notes a mistake of ours that the game plays through: an exception, a missing scene object or text key.
/// It writes no line; unattended runs fail on it.
void noteDefect(std::string_view text);
/// The defects noted since the last call (the first hundred of them).
std::vector<std::string> takeDefects();

/// From inside a catch block: logs the exception in flight and notes it as a defect.
void reportCurrentException(std::string_view where);

/// Runs one entry point. An exception is logged and goes no further, so the frame goes on.
template <class Action>
void guarded(std::string_view where, Action&& action)
{
    try {
        action();
    } catch (...) {
        reportCurrentException(where);
    }
}

}
