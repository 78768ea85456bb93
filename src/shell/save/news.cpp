/*
 * Keeps three lists for the run: the kinds already told, which block repeats, the queue that
 * `takeNews` empties, and the full history.
 */
#include "shell/save/news.h"

#include "shell/debug_log.h"

#include <algorithm>
#include <utility>

namespace {

// Holds kinds only: a second SaveFailed with another `where` is dropped until `noteWritten` or
// `tellAgain` erases the kind.
std::vector<save::News> told;
std::vector<save::Tidings> untaken;
std::vector<save::Tidings> history;

}

void save::tell(News news, int week, std::string where)
{
    if (std::ranges::find(told, news) != told.end())
        return;
    told.push_back(news);
    Debug_Log::Out(4, Debug_Log::ORANGE, "Save.tell: the player is told {}, week = {}, where = {}",
                   static_cast<int>(news), week, where);
    history.push_back({news, week, where});
    // Moved only here, as the log and the history need `where` first.
    untaken.push_back({news, week, std::move(where)});
}

void save::tellAgain(News news, int week, std::string where)
{
    std::erase(told, news);
    tell(news, week, std::move(where));
}

std::vector<save::Tidings> save::takeNews()
{
    return std::exchange(untaken, {});
}

void save::noteWritten(News failure)
{
    std::erase(told, failure);
}

// A live reference: a later `tell` may move its elements.
const std::vector<save::Tidings>& save::toldThisRun()
{
    return history;
}

void save::forgetNews()
{
    told.clear();
    history.clear();
    untaken.clear();
}
