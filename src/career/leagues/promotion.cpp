/*
 * Decides which clubs cross the boundaries of the user's league, and keeps those moves as a list
 * that can be applied again to rebuilt leagues. `PromotionRelegation` ranks the user's league,
 * takes clubs from its ends, draws others from the neighbouring tiers, and passes each through
 * `ChangeLeagueOfClub` to `AddChange`. This only edits `Soccer::saveChanges`; the team lists
 * change when `InitChangesToClubs` runs. `RemoveUnchanged` compares records with the leagues as
 * they stand, so it belongs after a rebuild and before the changes are applied.
 */
#include "career/leagues/promotion.h"
#include "career/record_checks.h"

#include "career/leagues/league.h"
#include "shell/debug_log.h"
#include "shell/helpers/random_draws.h"
#include "shell/save/record.h"
#include "squad/team.h"

#include <algorithm>
#include <cmath>

namespace {

// The same number leaves and arrives at a boundary, so both leagues keep their size: 20 - 3 + 3 =
// 20.
constexpr int clubsExchanged = 3;
/// Only this many of a neighbouring tier's clubs, from the likeliest on, can cross its boundary.
constexpr int longestShortlist = 20;

/// The clubs that cross one boundary of the user's league.
struct Exchange {
    int tier = 0; ///< The neighbour's.
    League::Teams leaving;
    League::Teams arriving;
};

/// Nobody plays the neighbouring tiers, so their clubs are drawn, the first of `likeliestFirst` most often.
League::Teams drawClubs(const League::Teams& likeliestFirst)
{
    // A tier of 24 clubs offers only its first 20, while one of 12 offers all 12.
    const int shortlist = std::min(longestShortlist, static_cast<int>(likeliestFirst.size()));
    League::Teams drawn;
    for (const int position : Game_GlobalFunc::PickNumbersFromRange(clubsExchanged, shortlist, true, 0))
        drawn.push_back(likeliestFirst.at(position));
    return drawn;
}

/// `table` begins at the end that faces the neighbour. No clubs cross to a tier that is missing or too small.
Exchange exchangeWith(const League& own, int tier, const League::Teams& table)
{
    const std::shared_ptr<League> neighbour = League::getLeague(own.country, tier);
    // The size checks protect the three-club slice below and the draw. From tier 1 the neighbour
    // above would be 0, and from tier 5 the one below would be 6; neither is a tier, so the empty
    // result makes `record` do nothing.
    if (!neighbour || !neighbour->isTier() || std::ssize(neighbour->teams) < clubsExchanged ||
        std::ssize(table) < clubsExchanged)
        return {};

    // A lower tier sends up its strongest clubs, so it is sorted best first; a higher tier sends
    // down its weakest, so it is sorted the other way.
    const bool isBelow = tier > own.league;
    return {tier,
            {table.begin(), table.begin() + clubsExchanged},
            drawClubs(League::sortLeagueByQuality(neighbour, isBelow))};
}

// Leaving clubs get the neighbour's tier and arriving clubs get `ownTier`; the last argument is
// the tier they come from.
void record(const Exchange& exchange, int ownTier)
{
    for (const TeamPtr& club : exchange.leaving)
        Save_Changes::ChangeLeagueOfClub(club->team, exchange.tier, ownTier);
    for (const TeamPtr& club : exchange.arriving)
        Save_Changes::ChangeLeagueOfClub(club->team, ownTier, exchange.tier);
}

void apply(const Save_Changes& change)
{
    const std::shared_ptr<League> from = League::findLeague(change.team, true);
    const std::shared_ptr<League> to = League::getLeague(change.country, change.league);
    const TeamPtr club = from ? from->find(change.team) : nullptr;
    if (!club || !to) {
        Debug_Log::Out(4, Debug_Log::RED,
                       "Save_Changes.InitChangesToClubs: Warning! cannot move team = {} to country = {}, league = {}",
                       change.team, change.country, change.league);
        return;
    }

    Debug_Log::Out(
        3, Debug_Log::YELLOW,
        "Save_Changes.InitChangesToClubs: Changing Team = {}, country = {}, prev league = {}, new league = {}",
        club->name, from->country, from->league, to->league);
    // A club already in the right league is left alone, so applying the same change twice does no
    // harm. `numTeams` is not adjusted, because `CheckNumTeamInLeague` needs the original count
    // for its comparison.
    if (from != to) {
        std::erase(from->teams, club);
        to->teams.push_back(club);
    }
}

}

void Save_Changes::PromotionRelegation()
{
    // Without a current league, England's second tier takes its place.
    const std::shared_ptr<League> own =
        Soccer::currentLeague ? Soccer::currentLeague : League::getLeague(s_Country::ENGLAND, 2);
    if (own) {
        League::sortLeague(own);
        // A copy, because each call of `sortLeague` overwrites the shared table.
        const League::Teams table = GUI_Manager::leagueTable;
        const Exchange above = exchangeWith(*own, own->league - 1, table);
        // Reversed so that the bottom club comes first: in a table of 20, places 20, 19 and 18 go
        // down.
        const Exchange below = exchangeWith(*own, own->league + 1, {table.rbegin(), table.rend()});
        // Both exchanges are worked out before either is recorded. In a table of fewer than six
        // clubs the same club can be in both; the move up is recorded last and replaces the move
        // down.
        record(below, own->league);
        record(above, own->league);
    }
    Save();
}

void Save_Changes::ChangeLeagueOfClub(std::string_view team, int newLeague, int prevLeague)
{
    const TeamPtr club = Team::findTeam(team);
    // The club's present league supplies the country, since a move changes the tier only.
    const std::shared_ptr<League> holder = League::findLeague(team, true);
    if (!club || !holder)
        return;

    Debug_Log::Out(
        3, Debug_Log::YELLOW,
        "Save_Changes.ChangeLeagueOfClub: Team to move = {}, Country = {}, prev league = {}, new league = {}",
        club->name, holder->country, prevLeague, newLeague);
    // A promotion or relegation crosses one boundary, so a larger step is logged, but it is still
    // recorded.
    if (std::abs(newLeague - prevLeague) > 1)
        Debug_Log::Out(5, Debug_Log::RED,
                       "Save_Changes.ChangeLeagueOfClub: WARNING!!! - large change in league of club detected, "
                       "Team to move = {}, prev league = {}, new league = {}",
                       club->name, prevLeague, newLeague);
    AddChange({holder->country, newLeague, std::string(team)});
}

void Save_Changes::AddChange(const Save_Changes& change)
{
    std::vector<Save_Changes>& changes = Soccer::saveChanges;
    // Matched by team id, which keeps one record for each club: going from tier 2 to 3 and later
    // back to 2 leaves a single record that says 2.
    if (const auto earlier = std::ranges::find(changes, change.team, &Save_Changes::team); earlier != changes.end())
        *earlier = change;
    else
        changes.push_back(change);
}

// Once the changes have been applied, every moved club already stands in its recorded league, so
// running this then would drop those moves. A club that no league holds keeps its record.
void Save_Changes::RemoveUnchanged()
{
    std::erase_if(Soccer::saveChanges, [](const Save_Changes& change) {
        const std::shared_ptr<League> holder = League::findLeague(change.team, true);
        return holder && holder->country == change.country && holder->league == change.league;
    });
}

void Save_Changes::InitChangesToClubs()
{
    for (const Save_Changes& change : Soccer::saveChanges)
        apply(change);
    CheckNumTeamInLeague();
}

void Save_Changes::CheckNumTeamInLeague()
{
    for (const auto& league : Soccer::allLeagues) {
        // `numTeams` is the count from the club data, so equal exchanges pass and only a one-sided
        // move is reported.
        if (league->numTeams == std::ssize(league->teams))
            continue;

        const std::string counts =
            fmt::format("Country = {}, league = {}, no. teams expected = {}, actual no. teams = {}", league->country,
                        league->league, league->numTeams, league->teams.size());
        // Leagues below the fifth tier are expected to vary, so they get a plain log line instead
        // of `OutPause`.
        if (league->league > League::bottomTier)
            Debug_Log::Out(4, Debug_Log::YELLOW, "Save_Changes.CheckNumTeamInLeague: Teams moved to Non-league! {}",
                           counts);
        else
            Debug_Log::OutPause("Save_Changes.CheckNumTeamInLeague: Warning inconsistent number of teams!!! " + counts,
                                4);
    }
}

void Save_Changes::Save()
{
    save::changes.write(Soccer::saveChanges, {}, record_check::clubMoves);
}

std::vector<Save_Changes> Save_Changes::Load()
{
    return save::changes.read<std::vector<Save_Changes>>(record_check::clubMoves);
}
