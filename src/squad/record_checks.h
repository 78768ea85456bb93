#pragma once

// What the saved squad, first eleven and tactics must hold for the career's steps to rely on them. Each throws
// `save::Refused`; each record's save, its load and the career archive's check of its entry call the same one. The
// transfer market and the career's other records are held to theirs in career/record_checks.h.

#include "squad/fwd.h"

#include <vector>

struct Position;

namespace record_check {

/// None, or at least eleven members, each id once and each of a team of the career: the first eleven are squad
/// entries 0 to 10, and a member is found by his id.
void squad(const std::vector<MemberPtr>& members);
/// Whether the user's squad has been read, so that the eleven can be held to it. Until then every member passes.
bool isSquadKnown();
/// None, or the eleven slots, each naming a different member of the user's squad.
void positions(const std::vector<Position>& slots);
/// None, or each built-in formation once, each played for a time from nothing up.
void tactics(const std::vector<TacticPtr>& list);

}
