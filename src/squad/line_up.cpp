#include "squad/line_up.h"

#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

#include <algorithm>

namespace line_up {
namespace {

/// The longest the squad list grows: a full squad with a bench of empty places, as many as the squad screen has rows.
constexpr std::size_t longestSquad = Team::maxSquad + Team::benchSize;

enum class Place { OwnPositionInEleven, Bench, Reserves, OtherPositionInEleven };

/// Where an empty place stands, as far as a newcomer is concerned.
Place placeOf(const Member& placeholder, const Member& newcomer)
{
    if (Position::containsMember(&placeholder, false))
        return placeholder.position_primary == newcomer.position_primary ? Place::OwnPositionInEleven
                                                                         : Place::OtherPositionInEleven;
    return placeholder.subs ? Place::Bench : Place::Reserves;
}

}

void join(const MemberPtr& newcomer)
{
    std::vector<MemberPtr>& squad = Soccer::teamPlayer->squad;
    auto taken = squad.end();
    auto best = Place::OtherPositionInEleven;
    for (auto entry = squad.begin(); entry != squad.end(); ++entry) {
        if (!(*entry)->dummy)
            continue;
        if (const Place place = placeOf(**entry, *newcomer); taken == squad.end() || place < best) {
            best = place;
            taken = entry;
        }
    }

    // Another position's place in the eleven is his only when the squad list has no room left for him.
    if (taken == squad.end() || (best == Place::OtherPositionInEleven && squad.size() < longestSquad)) {
        squad.push_back(newcomer);
        return;
    }

    const MemberPtr placeholder = *taken;
    newcomer->subs = placeholder->subs;
    *taken = newcomer;
    if (best == Place::OwnPositionInEleven || best == Place::OtherPositionInEleven)
        Position::replaceMember(newcomer, placeholder.get(), false);
}

}
