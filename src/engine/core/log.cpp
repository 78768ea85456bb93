/*
 * Prints a line to the console if it qualifies, then hands it to the listeners in order of their
 * ids. An exception caught by `guarded` comes back through `reportCurrentException`, which notes a
 * defect and calls `write` in turn. The defects pile up to a limit until `takeDefects` empties the
 * list.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <map>
#include <utility>

namespace logging {
namespace {

constexpr std::size_t mostDefects = 100;

std::map<int, Listener> listeners;
int lastListenerId = 0;
bool isNotifying = false;
bool isVerbose = false;
std::vector<std::string> defects;

std::string currentExceptionText()
{
    try {
        // Rethrows the exception in flight to learn its type; with none in flight this would end
        // the program.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}

void write(Type type, std::string_view text, std::string_view trace)
{
    if (isVerbose || type == Type::Error || type == Type::Exception)
        fmt::print(stderr, "{}{}{}\n", text, trace.empty() ? "" : " in ", trace);
    // A line written by a listener, or the report of one that threw, stops here instead of
    // recursing.
    if (isNotifying)
        return;

    isNotifying = true;
    for (auto next = listeners.begin(); next != listeners.end();) {
        const auto [id, listener] = *next; // A copy, since a listener may unsubscribe.
        guarded("a log listener", [&, &listener = listener] { listener({text, trace, type}); });
        // Looked up by id, since the listener may have erased entries: if 1 removes 2, the next is
        // 3.
        next = listeners.upper_bound(id);
    }
    isNotifying = false;
}

int subscribe(Listener listener)
{
    listeners[++lastListenerId] = std::move(listener);
    return lastListenerId;
}

void unsubscribe(int id)
{
    listeners.erase(id);
}

void setVerbose(bool verbose)
{
    isVerbose = verbose;
}

void noteDefect(std::string_view text)
{
    if (defects.size() < mostDefects)
        defects.emplace_back(text);
}

std::vector<std::string> takeDefects()
{
    return std::exchange(defects, {});
}

void reportCurrentException(std::string_view where)
{
    const std::string text = currentExceptionText();
    noteDefect(fmt::format("exception in {}: {}", where, text));
    write(Type::Exception, text, where);
}

}
