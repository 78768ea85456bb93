#include "squad/line_up.h"

#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

#include <algorithm>

namespace line_up {
namespace {

enum class Place { OwnPositionInEleven, Bench, Reserves, None };

/// Where an empty place stands, as far as a newcomer is concerned.
Place placeOf(const Member& placeholder, const Member& newcomer)
{
    if (Position::containsMember(&placeholder, false))
        return placeholder.position_primary == newcomer.position_primary ? Place::OwnPositionInEleven : Place::None;
    return placeholder.subs ? Place::Bench : Place::Reserves;
}

}

void join(const MemberPtr& newcomer)
{
    std::vector<MemberPtr>& squad = Soccer::teamPlayer->squad;
    auto taken = squad.end();
    Place best = Place::None;
    for (auto entry = squad.begin(); entry != squad.end(); ++entry) {
        if (!(*entry)->dummy)
            continue;
        if (const Place place = placeOf(**entry, *newcomer); place < best) {
            best = place;
            taken = entry;
        }
    }

    if (taken == squad.end()) {
        squad.push_back(newcomer);
        return;
    }

    const MemberPtr placeholder = *taken;
    newcomer->subs = placeholder->subs;
    *taken = newcomer;
    if (best == Place::OwnPositionInEleven)
        Position::replaceMember(newcomer, placeholder.get(), false);
}

}
