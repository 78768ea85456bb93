// The three records of the career archive that hold the user's team.

#include "shell/debug_log.h"
#include "shell/save/record.h"
#include "squad/attributes.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/record_checks.h"
#include "squad/tactic.h"
#include "squad/team.h"

void Team::Save() const
{
    save::squad.write(squad, {}, record_check::squad);
}

std::vector<MemberPtr> Team::Load()
{
    std::vector<MemberPtr> squad = save::squad.read<std::vector<MemberPtr>>(record_check::squad);
    bringLoadedMembersIntoRange(squad);
    return squad;
}

void Team::bringLoadedMembersIntoRange(const std::vector<MemberPtr>& members)
{
    // A save holds the shown attributes beside the base values they come from. The match rolls the shown ones over
    // their whole range, so from a damaged save only the base values, brought into range, are believed. A placeholder
    // has neither, and keeps its zeros. Quality, potential, ages, money and the season's counts are kept where the sums
    // made of them cannot overflow.
    constexpr int mostShown = static_cast<int>(Football::maxAttributeWhole);
    constexpr int oldest = 99;
    constexpr int mostInASeason = 99'999;
    for (const MemberPtr& member : members) {
        for (float* quality : {&member->quality, &member->potential, &member->potential_init})
            *quality = maths::clamp(*quality, 0.0f, Football::maxAttribute);
        for (int* count : {&member->appearances, &member->conceded, &member->goals, &member->assists,
                           &member->manOfMatch, &member->cardsRed, &member->cardsYellow})
            *count = maths::clamp(*count, 0, mostInASeason);
        member->value = std::max(member->value, 0);
        member->wage = std::max(member->wage, 0);
        for (int* age :
             {&member->ageYears, &member->age_mature, &member->age_peak, &member->age_decline, &member->age_retire})
            *age = maths::clamp(*age, 0, oldest);
        if (!member->dummy) {
            member->updateAtrributes();
            continue;
        }
        for (const AttributeFields& attribute : memberAttributes) {
            member.get()->*attribute.shown = maths::clamp(member.get()->*attribute.shown, 0, mostShown);
            member.get()->*attribute.real = maths::clamp(member.get()->*attribute.real, 0.0f, Football::maxAttribute);
        }
    }
}

void Position::Save()
{
    save::positions.write(Soccer::positionsList, {}, record_check::positions);
}

std::vector<Position> Position::Load()
{
    return save::positions.read<std::vector<Position>>(record_check::positions);
}

void Tactic::Save()
{
    save::tactics.write(Soccer::tacticsList, {}, record_check::tactics);
}

std::vector<TacticPtr> Tactic::Load()
{
    return save::tactics.read<std::vector<TacticPtr>>(record_check::tactics);
}
