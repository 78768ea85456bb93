#pragma once

// What the saved squad, first eleven and tactics must hold for the career's steps to rely on them. Each throws
// `save::Refused`; each record's save, its load and the career archive's check of its entry call the same one, but for
// the eleven, which the archive's check holds to the squad of the same file. The transfer market and the career's
// other records are held to theirs in career/record_checks.h.

#include "squad/fwd.h"

#include <unordered_set>
#include <vector>

struct Position;

namespace record_check {

/// None, or at least eleven members, each id once and each of a team of the career: the first eleven are squad
/// entries 0 to 10, and a member is found by his id.
void squad(const std::vector<MemberPtr>& members);
/// The ids of a squad's members, by which its eleven names them.
using Roster = std::unordered_set<int>;
Roster rosterOf(const std::vector<MemberPtr>& squad);
/// The roster of the squad that `squad` last passed: a squad whose text has just been made from it costs no read.
const Roster& lastSquadPassed();
/// None, or the eleven slots, each naming a different member of that squad; beside a squad of none, any members.
void elevenOf(const std::vector<Position>& slots, const Roster& squad);
/// The eleven held to the user's squad in memory, as it is saved and loaded: that squad is the one it is played with.
/// An archive's entry is held instead to the squad saved beside it in the same file (archive_contents.cpp).
void positions(const std::vector<Position>& slots);
/// None, or each built-in formation once, each played for a time from nothing up.
void tactics(const std::vector<TacticPtr>& list);

}
