// The three records of the career archive that hold the user's team.

#include "shell/debug_log.h"
#include "shell/save/record.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

void Team::Save() const
{
    save::squad.write(squad);
}

std::vector<MemberPtr> Team::Load()
{
    return save::squad.read<std::vector<MemberPtr>>();
}

void Position::Save()
{
    save::positions.write(Soccer::positionsList);
}

std::vector<Position> Position::Load()
{
    auto slots = save::positions.read<std::vector<Position>>();
    if (slots.empty() || slots.size() == Tactic::slots)
        return slots;
    Debug_Log::Out(4, Debug_Log::ORANGE, "Position.Load: warning could not be loaded! = it has {} slots", slots.size());
    return {};
}

void Tactic::Save()
{
    save::tactics.write(Soccer::tacticsList);
}

std::vector<TacticPtr> Tactic::Load()
{
    auto list = save::tactics.read<std::vector<TacticPtr>>();
    if (list.empty() || isCompleteSet(list))
        return list;
    Debug_Log::Out(4, Debug_Log::ORANGE,
                   "Tactic.Load: warning could not be loaded! = a formation is missing or repeated");
    return {};
}
