#pragma once

#include "shell/save/record.h"

#include <array>

namespace save {

/// One record of the career archive.
struct CareerRecord {
    Record& record;
    /// The start makes it anew when it does not load; a career cannot be played without the others.
    bool isLesser;
    /// Only the tournament career needs it: the league career's archive may lack it.
    bool isTournamentOnly = false;
};

/// Every record of the career archive, in the order in which a rebuild writes them.
inline const auto careerRecords = std::to_array<CareerRecord>({
    {career, false},
    {fixtures, false},
    {tournament, false, true},
    {history, true},
    {league, false},
    {positions, true},
    {tactics, true},
    {squad, false},
    {transfers, true},
    {changes, true},
});

}
