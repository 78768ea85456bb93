// The league career's clubs: their data file, its updates for later seasons, and the audit of both.

#include "career/leagues/league.h"
#include "career/record_checks.h"

#include "career/leagues/team_data.h"
#include "engine/system/assets.h"
#include "shell/debug_log.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

using team_data::Gaps;
using team_data::Row;

namespace {

/// The cells of a club's row, after its country.
constexpr std::size_t tierCell = 1, idCell = 2, nameCell = 3, styleCell = 4, cashCell = 15;

/// The years that may have an update file, "teams/clubs_2019.txt" and so on.
constexpr int firstUpdateYear = 2019, lastUpdateYear = 2020;

struct Pyramid {
    s_Country country;
    // Expected team counts from the top tier down; the index is the league number minus `topTier`.
    std::array<int, League::bottomTier> teams;
};

// Used by checkNumTeamsInLeague alone, to compare and log. Changing a count here does not change a
// league.
constexpr Pyramid expectedPyramids[] = {
    {s_Country::ENGLAND, {20, 24, 24, 24, 24}}, {s_Country::SPAIN, {20, 22, 22, 22, 22}},
    {s_Country::GERMANY, {18, 18, 20, 18, 18}}, {s_Country::ITALY, {20, 22, 18, 18, 18}},
    {s_Country::FRANCE, {20, 20, 18, 16, 16}},  {s_Country::USA, {12, 10, 16, 14, 8}},
    {s_Country::CHINA, {16, 16, 12, 12, 12}},
};

/// `club` with the row's values.
Team amended(Team club, const Row& row, Gaps gaps)
{
    // `club` is a copy, so the caller's team stays as it was until the result is assigned. The ID
    // is always taken from the row; under `KeepValues` an empty name or cash cell leaves the old
    // value.
    club.team = row.text(idCell);
    if (gaps == Gaps::AreErrors || !row.text(nameCell).empty())
        club.name = club.name_default = row.text(nameCell);
    team_data::readStyle(club, row, styleCell, gaps);
    if (gaps == Gaps::AreErrors || !row.text(cashCell).empty())
        club.cash = row.number(cashCell);
    return club;
}

TeamPtr newClub(const Row& row)
{
    // Starts from a default Team that has nothing worth keeping, so gaps in the row count as
    // errors.
    return std::make_shared<Team>(amended({}, row, Gaps::AreErrors));
}

/// Gathers runs of rows into leagues. A blank row closes a run.
class BlockReader {
public:
    void read(const Row& row) { row.isBlank() ? closeBlock() : addClub(row); }
    int clubsRead() const { return clubsRead_; }

private:
    void addClub(const Row& row)
    {
        const s_Country country = row.country();
        const int tier = row.number(tierCell);
        // A new country or tier starts a new League, but only closeBlock stores one. Each run of
        // rows, the last included, therefore needs a blank row after it.
        if (!league_ || league_->country != country || league_->league != tier) {
            league_ = League::create(country, tier);
            clubs_.clear();
        }
        clubs_.push_back(newClub(row));
        ++clubsRead_;
        ++rowsInBlock_;
    }

    void closeBlock()
    {
        // Makes repeated blank rows harmless, and keeps a blank row at the very start from
        // reaching `league_` while it is still null.
        if (rowsInBlock_ == 0)
            return;
        // Takes the count and sets it back to 0 for the next run in one step.
        league_->numTeams = std::exchange(rowsInBlock_, 0);
        league_->teams = clubs_;
        Soccer::allLeagues.push_back(league_);
    }

    std::shared_ptr<League> league_;
    League::Teams clubs_;
    int rowsInBlock_ = 0;
    int clubsRead_ = 0;
};

League& requireLeague(s_Country country, int tier)
{
    const std::shared_ptr<League> league = League::getLeague(country, tier);
    // An update that names an unknown league stops the load with an exception rather than losing
    // the club.
    if (!league)
        throw std::runtime_error(fmt::format("{} has no league {}", country, tier));
    return *league;
}

void applyUpdate(const Row& row)
{
    if (row.isBlank())
        return;

    const TeamPtr club = Team::findTeam(row.text(idCell), true, "League.updateLeagueData");
    const std::shared_ptr<League> from = club ? Team::findLeague(club->team) : nullptr;
    // Covers both an ID that no team has and a team that is in no league. The row then has to
    // describe a whole new club, with country and tier.
    if (!from) {
        requireLeague(row.country(), row.number(tierCell)).teams.push_back(newClub(row));
        return;
    }

    // A known club stays in the country of its present league; the row's country is not read. The
    // target is looked up before anything changes, so if it is missing the club is still in its
    // old league with its old values.
    League& to = requireLeague(from->country, row.number(tierCell));
    *club = amended(*club, row, Gaps::KeepValues);
    // Erase before adding: when the tier is unchanged, `from` and `to` are the same league, and
    // erasing afterwards would remove the new entry as well. `club` keeps the team alive in
    // between.
    std::erase(from->teams, club);
    to.teams.push_back(club);
}

}

void League::LoadAllLeagues()
{
    LoadAllLeagues(assets::read("teams/clubs.txt"));
}

void League::LoadAllLeagues(std::string_view clubData)
{
    record_check::forgetReplacedLeague();
    // Emptied first, because the reader only appends. The updates need the base leagues in place,
    // and the audit comes last. rebuildLeagues repeats all this each season.
    Soccer::allLeagues.clear();
    BlockReader reader;
    team_data::forEachRow(clubData, "League.LoadAllLeagues", [&reader](const Row& row) { reader.read(row); });
    Debug_Log::Out(3, "League.LoadAllLeagues: number of leagues loaded = {}, number of teams = {}",
                   Soccer::allLeagues.size(), reader.clubsRead());

    LoadUpdatedLeagues();
    checkNumTeamsInLeague();
}

void League::LoadUpdatedLeagues()
{
    // The year the career began, not the current season, so each reload applies the same updates.
    // Starting in 2020 applies 2019 and then 2020, in that order, so later values win; starting in
    // 2018 or in 2021 applies none.
    const int startYear = Soccer::saveData.startYear;
    if (startYear > lastUpdateYear)
        return;

    for (int year = firstUpdateYear; year <= startYear; ++year) {
        const std::string file = fmt::format("teams/clubs_{}.txt", year);
        if (assets::exists(file))
            updateLeagueData(assets::read(file));
    }
}

void League::updateLeagueData(std::string_view seasonData)
{
    team_data::forEachRow(seasonData, "League.updateLeagueData", applyUpdate);
}

void League::checkNumTeamsInLeague()
{
    for (const auto& league : Soccer::allLeagues) {
        const auto pyramid = std::ranges::find(expectedPyramids, league->country, &Pyramid::country);
        // Must come before the lookup below: a league outside the tiers would index past the
        // array. Countries without an expected pyramid are skipped.
        if (pyramid == std::end(expectedPyramids) || !league->isTier())
            continue;

        const int expected = pyramid->teams[league->league - topTier];
        // A mismatch is logged and nothing more; the league stays in use as loaded.
        if (league->numTeams != expected)
            Debug_Log::Out(4, Debug_Log::RED,
                           "League.checkNumTeamsInLeague: Country = {}, league = {}, numTeams = {}, expected = {}",
                           league->country, league->league, league->numTeams, expected);
    }
}
