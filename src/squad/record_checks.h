#pragma once

// What the saved squad, first eleven and tactics must hold for the career's steps to rely on them. Each throws
// `save::Refused`; each record's load and the career archive's check of its entry call the same one.

#include "squad/fwd.h"

#include <vector>

struct Position;

namespace record_check {

/// None, or at least eleven members, each id once: the first eleven are squad entries 0 to 10, and a member is found
/// by his id.
void squad(const std::vector<MemberPtr>& members);
/// Players offered to the club: each id once, each listed for a few weeks.
void market(const std::vector<MemberPtr>& members);
/// None, or the eleven slots, each naming a different member.
void positions(const std::vector<Position>& slots);
/// None, or each built-in formation once, each played for a time from nothing up.
void tactics(const std::vector<TacticPtr>& list);

}
