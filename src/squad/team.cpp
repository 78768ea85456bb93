// Finding teams, and ordering and counting the user's squad.

#include "squad/team.h"

#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "engine/core/maths.h"
#include "engine/text/typed_text.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/club_names.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"

#include <algorithm>
#include <tuple>

namespace {

TeamPtr findIn(const std::vector<TeamPtr>& teams, std::string_view id)
{
    // The id is read through each pointer, so the list may hold no null entry.
    const auto found = std::ranges::find(teams, id, &Team::team);
    return found == teams.end() ? nullptr : *found;
}

/// Once the finals have begun, the qualifying groups no longer count.
std::shared_ptr<League> leagueHolding(std::string_view id)
{
    // `>=` takes in `CUP_GROUP` and every state declared after it, so the order of that enum
    // matters. Outside the Zenith career every league is searched.
    const bool finalsOnly =
        Game_GlobalVar::gameZenithMode && Soccer::saveData.TournamentState >= Football::TournamentState::CUP_GROUP;
    for (const auto& league : Soccer::allLeagues)
        if ((!finalsOnly || league->country == s_Country::FINALS) && league->find(id))
            return league;
    return nullptr;
}

/// The bench comes first, then the reserves, then whoever has been taken off.
auto orderOutsideEleven(const Member& member, bool matchOnly)
{
    const bool takenOff = matchOnly && member.match_Var.subbed;
    // False sorts before true, which makes three groups: bench (false, false), reserves (false,
    // true), taken off (true, false). The ID stands last so that equal positions and numbers still
    // get a fixed order.
    const bool reserve = !takenOff && !(matchOnly ? member.match_Var.onBench : member.subs);
    return std::tuple(takenOff, reserve, member.position_primary, member.squadNum, member.ID);
}

}

void Team::afterReading()
{
    // The club's own name comes from the game's data, which no field limits; only what the player gave it is cut.
    name_default = typing::cleaned(name_default, 0);
    const std::string given = typing::cleaned(name, 0);
    // The comparison comes before any cut, so a long club name that nobody changed stays whole.
    // `name_default` must be clean by now, as it is also the fallback below.
    name = given == name_default ? given : typing::cleaned(given, Save_EditClubName::longestName);
    if (name.empty())
        name = name_default;
}

TeamPtr Team::findTeam(std::string_view team, bool getOrigPlayerTeam, std::string_view from)
{
    if (!getOrigPlayerTeam && Soccer::teamPlayer && Soccer::teamPlayer->team == team)
        return Soccer::teamPlayer;
    if (const auto league = leagueHolding(team))
        return league->find(team);

    if (Game_GlobalVar::gameZenithMode) {
        // Logged before the second search, so the line appears even when the team is then found.
        Debug_Log::Out(3, Debug_Log::ORANGE, "Team.findTeam: Unable to find team, searched in moved teams... team: {}",
                       team);
        if (TeamPtr moved = findIn(Soccer::tournament.teamToBeMovedAfterQualifying, team))
            return moved;
    }
    const auto color = from == "League.updateLeagueData" ? Debug_Log::ORANGE : Debug_Log::RED;
    Debug_Log::Out(3, color, "Team.findTeam: Unable to find team: {}", team);
    return nullptr;
}

std::shared_ptr<League> Team::findLeague(std::string_view team)
{
    // Teams waiting in `teamToBeMovedAfterQualifying` are not searched here, so `findTeam` can
    // return a team for which this gives null and `findLeagueNumber` 0.
    auto league = leagueHolding(team);
    if (!league)
        Debug_Log::Out(3, Debug_Log::RED, "Team.findLeague: Unable to find league for team: {}", team);
    return league;
}

int Team::findLeagueNumber(std::string_view team)
{
    const auto league = findLeague(team);
    return league ? league->league : 0;
}

void Team::getQuality(bool matchTeam)
{
    const std::vector<Position>& slots = Position::list(matchTeam);
    if (slots.empty())
        return;

    float sum = 0;
    // An empty slot adds nothing but still counts in the divisor: ten members of quality 20 and
    // one gap give 200 / 11 = 18.18, so 18.
    for (const Position& slot : slots)
        if (slot.member)
            sum += slot.member->quality;
    quality = maths::floorToInt(sum / slots.size());
}

bool Team::sortSquad(bool matchOnly)
{
    const std::vector<Position>& slots = Position::list(matchOnly);
    std::ranges::sort(squad, {}, [&](const MemberPtr& member) {
        // A member in no slot gets the index past the last, 11 for eleven slots, so all outside
        // the eleven tie here and `orderOutsideEleven` decides.
        const auto slot = std::ranges::find(slots, member, &Position::member) - slots.begin();
        return std::pair(slot, orderOutsideEleven(*member, matchOnly));
    });

    // This must precede the refresh of the ids. With none stored yet, any squad that is not empty
    // counts as changed.
    const bool changed = !std::ranges::equal(squad, sortedIDs_, {}, &Member::ID);
    sortedIDs_.clear();
    for (const MemberPtr& member : squad)
        sortedIDs_.push_back(member->ID);
    Debug_Log::Out(3, "Team.sortSquad: squad list has {}", changed ? "changed!" : "not changed");
    return changed;
}

int Team::NumberValidPlayers() const
{
    return std::ranges::count(squad, false, &Member::dummy);
}

bool Team::CheckForDummyPlayers() const
{
    return std::ranges::any_of(Soccer::positionsList,
                               [](const Position& slot) { return !slot.member || slot.member->dummy; });
}

void Team::RemoveDummyPlayers(bool removeFromSubsBench)
{
    // Places go by index, so the squad must already be sorted. The first 11 or 17 entries stay,
    // placeholders included; the size test keeps `begin() + kept` within a shorter squad.
    const int kept = removeFromSubsBench ? firstEleven : firstEleven + benchSize;
    if (std::ssize(squad) > kept)
        squad.erase(
            std::remove_if(squad.begin() + kept, squad.end(), [](const MemberPtr& member) { return member->dummy; }),
            squad.end());
}

int Team::NumberSubs() const
{
    return std::ranges::count(squad, true, &Member::subs);
}

int Team::NumberReserves() const
{
    return std::ranges::count_if(squad, &Member::isReservePlayer);
}

float Team::AverageAgeOfPlayersWhoPlayed() const
{
    // Summed as a float so that the mean keeps its fraction: ages 20 and 25 give 22.5.
    float years = 0;
    int count = 0;
    for (const MemberPtr& member : squad)
        if (member->match_Var.time_played > 0) {
            years += member->ageYears;
            ++count;
        }
    return count > 0 ? years / count : 0;
}
