#pragma once

#include "shell/enums.h"
#include "squad/fwd.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// One table: a tier of a country's pyramid, or a group of the Zenith tournament.
struct League {
    using Teams = std::vector<TeamPtr>;

    static constexpr int topTier = 1;
    static constexpr int bottomTier = 5;

    s_Country country = s_Country::NONE; ///< In the tournament: the confederation, or `FINALS`.
    int league = 0;                      ///< The tier, or the group's number; from 1.
    std::string name;
    int numTeams = 0; ///< As the data file gave it, whatever has moved since.
    Teams teams;

    /// A league without teams, named in the current language.
    static std::shared_ptr<League> create(s_Country country, int league);

    /// Whether its number is one of the five tiers.
    bool isTier() const { return league >= topTier && league <= bottomTier; }
    /// The team of that id in this league's list, or null.
    TeamPtr find(std::string_view team) const;

    // Club data

    /// Rebuilds `Soccer::allLeagues` from the club data, with the season updates, and audits the team counts.
    static void LoadAllLeagues();
    /// The same from the given text in place of the club data file.
    static void LoadAllLeagues(std::string_view clubData);
    /// Applies the update files that belong to the career's start year.
    static void LoadUpdatedLeagues();
    /// Applies the text of one update file: new clubs are added, known ones amended and moved.
    static void updateLeagueData(std::string_view seasonData);
    /// Logs each league whose number of teams is not the expected one.
    static void checkNumTeamsInLeague();

    // Look-ups

    /// The title of a tier or group in the current language.
    static std::string getLeagueName(s_Country country, int league);
    /// Null when there is no such league.
    static std::shared_ptr<League> getLeague(s_Country country, int league);
    /// The league, or the group of the tournament's present stage, that holds the team; logs and gives null without
    /// one. With `useSaveGame` the user's finals group is the one that the career record names.
    static std::shared_ptr<League> findLeague(std::string_view team, bool useSaveGame);
    static int numLeaguesInCountry(s_Country country);
    /// Puts the user's live team into the current league in place of the entry with its id.
    static void assignTeamToLeague();

    // Standings

    /// Adds the results of `Soccer::currentFixtureList` to the table, and saves it. Ties do not count.
    static void updateLeague();
    /// Leaves the league's teams in `GUI_Manager::leagueTable`: by points, goal difference, goals, then name.
    static void sortLeague(const std::shared_ptr<League>& league);
    /// The place in the current league, from 1; 0 when absent. Null means the user's team.
    static int getTeamPosition(const TeamPtr& team = nullptr);
    /// The team at that place of the current league, or null.
    static TeamPtr getTeamInPosition(int place);
    /// Reorders this league's own list by name.
    void sortLeagueAlphabetically();
    /// The league's teams by quality, equals by name.
    static Teams sortLeagueByQuality(const std::shared_ptr<League>& league, bool descending);
    /// Logs every computer team whose quality has drifted from the one it was loaded with.
    static void checkLeague();
    /// The weeks of a home-and-away season in the user's league.
    static int NumberOfWeeks();

    // Money

    /// `Bonus` scaled by the current league's country and tier; 0 in the tournament.
    int Money_League(int Bonus) const;
    /// The prize for finishing at `position`.
    int Money_Prize(int position) const;
    /// A season's television money.
    int Money_TV() const;
    /// The factor on match bonuses at this level, raised by a stronger opponent; 0 leaves the opponent out.
    float LeagueCombo(int OpponentQuality) const;

    /// Writes this league's teams.
    void Save() const;
    /// The saved teams; none when they cannot be read.
    static Teams Load();
};

namespace Soccer {

/// Every league, or every group of the tournament.
inline std::vector<std::shared_ptr<League>> allLeagues;
/// The one that holds the user's team.
inline std::shared_ptr<League> currentLeague;

}

namespace GUI_Manager {

/// The table that `League::sortLeague` made last.
inline League::Teams leagueTable;

}
