#include "shell/save/analytics.h"

#include "shell/save/record.h"

#include <fmt/core.h>

namespace {

/// Every counter goes up by one at a time, and sums of them are shown: far below this, none can overflow.
constexpr int mostCounted = 1'000'000'000;

/// Visits the saved fields, as the record's reader does, and refuses a count out of range.
struct CountChecker {
    void each(std::string_view /*names*/, const auto&... values) const { (visit(values), ...); }
    static void visit(int count) { save::require(count >= 0 && count <= mostCounted, "a counter is {}", count); }
    static void visit(float seconds)
    {
        save::require(seconds >= 0 && seconds <= static_cast<float>(mostCounted), "{} s played", seconds);
    }
};

void check(const Analytics& counters)
{
    CountChecker checker;
    const_cast<Analytics&>(counters).xmlFields(checker);
}

}

void Analytics::Save(std::string_view reason)
{
    save::analytics.write(Soccer::analytics, reason, check);
}

Analytics Analytics::Load()
{
    return save::analytics.read<Analytics>(check);
}
