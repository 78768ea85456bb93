/*
 * Builds league titles, searches the shared list `Soccer::allLeagues`, and writes and reads one
 * league's teams. Titles join a region's words with a tier's word or, in the tournament, a group
 * number. Look-ups are linear scans that return the first match; the search by team first drops
 * the groups that do not belong to the tournament's present stage. `assignTeamToLeague` ties the
 * user's live team to the current league, and does nothing until both are set. Loaded teams have
 * their numbers brought into range before anything else sees them.
 */
#include "career/leagues/league.h"
#include "career/record_checks.h"

#include "career/tournament/tournament.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <algorithm>
#include <array>

namespace {

// Indexed by `league - League::topTier`, so the order must follow the tiers: league 2 reads entry
// 1, "S_League_Champ".
constexpr std::string_view tierKeys[] = {"S_League_Premier", "S_League_Champ", "S_League_Division1",
                                         "S_League_Division2", "S_League_Division3"};

/// The text keys of the words that begin a league's name.
struct Region {
    s_Country country;
    // Club countries fill one slot of the three; the others stay empty and `regionName` passes
    // over them.
    std::array<std::string_view, 3> keys;
};

constexpr Region regions[] = {
    {s_Country::ENGLAND, {"S_League_English"}},
    {s_Country::SPAIN, {"S_League_Spanish"}},
    {s_Country::GERMANY, {"S_League_German"}},
    {s_Country::ITALY, {"S_League_Italian"}},
    {s_Country::FRANCE, {"S_League_French"}},
    {s_Country::USA, {"S_League_USA"}},
    {s_Country::CHINA, {"S_League_Chinese"}},
    {s_Country::AFRICA, {"S_World_Africa", "S_World_Qualifying", "S_World_Group"}},
    {s_Country::AMERICA_NORTH, {"S_World_AmericaNorth", "S_World_Qualifying", "S_World_Group"}},
    {s_Country::AMERICA_SOUTH, {"S_World_AmericaSouth", "S_World_Qualifying", "S_World_Group"}},
    {s_Country::ASIA, {"S_World_Asia", "S_World_Qualifying", "S_World_Group"}},
    {s_Country::EUROPE, {"S_World_Europe", "S_World_Qualifying", "S_World_Group"}},
    {s_Country::OCEANIA, {"S_World_Oceania", "S_World_Qualifying", "S_World_Group"}},
    {s_Country::FINALS, {"S_World_Zenith", "S_World_Finals", "S_World_Group"}},
};

std::string regionName(s_Country country)
{
    const auto region = std::ranges::find(regions, country, &Region::country);
    // A country without a row, such as `NONE`, gets an empty name rather than an error.
    if (region == std::end(regions))
        return {};

    std::string name;
    for (const std::string_view key : region->keys) {
        if (!key.empty())
            name += (name.empty() ? "" : " ") + Strings::getString(key);
    }
    return name;
}

/// A national team stands in a qualifying group and perhaps in a finals group too; only one of them counts at a time.
bool isOfPresentStage(const League& league)
{
    // Outside the tournament every league passes. Inside it both sides must agree: a `FINALS`
    // group passes only during the finals, a confederation's group only before them.
    return !Game_GlobalVar::gameZenithMode || (league.country == s_Country::FINALS) == Tournament::isInFinals();
}

}

std::shared_ptr<League> League::create(s_Country country, int league)
{
    // `numTeams` stays 0 here and `teams` empty. Whoever fills the league must set both, because
    // the count checks compare them and `Money_Prize` counts places down from `numTeams`.
    return std::make_shared<League>(
        League{.country = country, .league = league, .name = getLeagueName(country, league)});
}

TeamPtr League::find(std::string_view team) const
{
    // The projection dereferences each entry, so the list must hold no null pointers.
    const auto found = std::ranges::find(teams, team, &Team::team);
    return found != teams.end() ? *found : nullptr;
}

std::string League::getLeagueName(s_Country country, int league)
{
    const std::string region = regionName(country);
    if (Game_GlobalVar::gameZenithMode)
        return fmt::format("{} {}", region, league);
    // Numbers outside 1 to 5 have no key, so this must come before the array is indexed.
    if (league < topTier || league > bottomTier)
        return region;
    return region + " " + Strings::getString(tierKeys[league - topTier]);
}

std::shared_ptr<League> League::getLeague(s_Country country, int league)
{
    for (const auto& candidate : Soccer::allLeagues) {
        if (candidate->country == country && candidate->league == league)
            return candidate;
    }
    return nullptr;
}

std::shared_ptr<League> League::findLeague(std::string_view team, bool useSaveGame)
{
    // In the finals the user's group is chosen by its saved number, not by who is listed in it.
    // The number alone is enough, since `isOfPresentStage` has by then dropped the confederations'
    // groups, which use numbers too.
    const bool goesByNumber = useSaveGame && Game_GlobalVar::gameZenithMode && Tournament::isInFinals() &&
                              team == Soccer::saveData.playerTeam;
    for (const auto& league : Soccer::allLeagues) {
        if (!isOfPresentStage(*league))
            continue;
        if (goesByNumber ? league->league == Soccer::saveData.league : league->find(team) != nullptr)
            return league;
    }
    Debug_Log::Out(4, Debug_Log::RED, "League.findLeague: Warning!!! Cannot find league from team = {}", team);
    return nullptr;
}

int League::numLeaguesInCountry(s_Country country)
{
    // Leagues numbered outside 1 to 5 are left out, so a country with leagues 1 to 6 gives 5.
    return static_cast<int>(std::ranges::count_if(
        Soccer::allLeagues, [country](const auto& league) { return league->country == country && league->isTier(); }));
}

void League::assignTeamToLeague()
{
    if (!Soccer::currentLeague || !Soccer::teamPlayer)
        return;

    Teams& teams = Soccer::currentLeague->teams;
    // The entry itself is replaced, not its fields, and keeps its place in the list. A team whose
    // id is not there is not added.
    if (const auto entry = std::ranges::find(teams, Soccer::teamPlayer->team, &Team::team); entry != teams.end())
        *entry = Soccer::teamPlayer;
}

void League::Save() const
{
    save::league.write(teams, {}, record_check::league);
}

League::Teams League::Load()
{
    Teams teams = save::league.read<Teams>(record_check::league);
    // From a damaged save: the simulation draws over a range as wide as a team's quality, so that is brought back to
    // 0 to 30, and every match adds to the table, so its counts are kept far from overflowing.
    constexpr int best = static_cast<int>(Football::maxAttributeWhole);
    constexpr int mostInTable = 99'999;
    for (const TeamPtr& team : teams) {
        team->quality = maths::clamp(team->quality, 0, best);
        team->quality_init = maths::clamp(team->quality_init, 0, best);
        for (int* count : {&team->played, &team->won, &team->drawn, &team->lost, &team->goalsScored,
                           &team->goalsConceded, &team->points})
            *count = maths::clamp(*count, 0, mostInTable);
        // Derived again from the clamped counts so that the three agree: 150,000 scored and 40
        // conceded become 99,999 and 40, a difference of 99,959.
        team->goalDifference = team->goalsScored - team->goalsConceded;
    }
    return teams;
}
