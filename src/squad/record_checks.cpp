#include "squad/record_checks.h"

#include "career/record_checks.h"
#include "shell/save/record.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace record_check {
namespace {

Roster passed;

}

Roster rosterOf(const std::vector<MemberPtr>& squad)
{
    Roster ids;
    for (const MemberPtr& member : squad)
        if (member)
            ids.insert(member->ID);
    return ids;
}

const Roster& lastSquadPassed()
{
    return passed;
}

void squad(const std::vector<MemberPtr>& members)
{
    save::require(members.empty() || std::ssize(members) >= Team::firstEleven,
                  "a squad of {} cannot field its first eleven", members.size());
    std::unordered_set<int> ids;
    TeamNames named;
    for (const MemberPtr& member : members) {
        save::require(ids.insert(member->ID).second, "member {} is listed twice", member->ID);
        if (!member->team.empty())
            named.add(member->team, "a member");
    }
    named.requireKnown();
    passed = std::move(ids);
}

void elevenOf(const std::vector<Position>& slots, const Roster& squad)
{
    save::require(slots.empty() || std::ssize(slots) == Tactic::slots, "it has {} slots", slots.size());
    std::unordered_set<int> seen;
    for (const Position& slot : slots)
        save::require(seen.insert(slot.memberID).second, "member {} has two slots", slot.memberID);
    if (slots.empty() || squad.empty())
        return;
    // The eleven is looked up in the squad by id at the start: a slot whose member is not there is no eleven saved.
    for (const Position& slot : slots)
        save::require(squad.contains(slot.memberID), "a slot names member {}, who is not in the squad", slot.memberID);
}

void positions(const std::vector<Position>& slots)
{
    elevenOf(slots, Soccer::teamPlayer ? rosterOf(Soccer::teamPlayer->squad) : Roster());
}

void tactics(const std::vector<TacticPtr>& list)
{
    save::require(list.empty() || Tactic::isCompleteSet(list), "a formation is missing or repeated");
    // Match minutes are only ever added to a formation's time, and it is set back to nothing when it earns.
    for (const TacticPtr& tactic : list)
        save::require(std::isfinite(tactic->achievement_timeUsed) && tactic->achievement_timeUsed >= 0,
                      "{} has been played for {} minutes", tactic->name, tactic->achievement_timeUsed);
}

}
