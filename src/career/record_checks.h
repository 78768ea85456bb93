#pragma once

// What the saved calendar, league, tournament, transfer market and club moves must hold for the career's steps to
// rely on them. Each throws `save::Refused`; each record's save, its load and the career archive's check of its entry
// call the same one. The user's squad, first eleven and tactics are held to theirs in squad/record_checks.h; the
// career record, the settings, the counters and the achievements to the `check` beside each (save_data.h,
// save_settings.h, analytics.cpp, achievements.cpp).

#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/tournament/tournament.h"

#include <string>
#include <string_view>
#include <vector>

namespace record_check {

/// The teams that a record names, held to those of the career: the clubs of every league, or the tournament's
/// nations. Until neither has been read, as before the first start has loaded its teams, there is nothing to hold
/// them to and every name passes.
class TeamNames {
public:
    /// `what` says what names it, for the refusal: "a match", "a listed member". Both must outlive the check.
    void add(std::string_view team, std::string_view what);
    /// Throws `save::Refused` for the first name that is no team of the career.
    void requireKnown() const;

private:
    struct Named {
        std::string_view team;
        std::string_view what;
    };
    std::vector<Named> named_;
};

/// Whether the career's teams have been read, so that the names in a record can be held to them.
bool areTeamsKnown();

/// The names of a league's teams, in order.
using LeagueNames = std::vector<std::string>;
LeagueNames namesOf(const League::Teams& teams);
/// The names of the league that `league` last passed: a league whose text has just been made from it costs no read.
const LeagueNames& lastLeaguePassed();
/// Told that the league in play is about to take the teams of a saved one: the clubs it held until then are the
/// career's too, and a league saved in another file may name them.
void noteLeagueReplaced(const League& league);
/// Told that the leagues are rebuilt, or a career begun: the clubs a league held before no longer count.
void forgetReplacedLeague();

/// While one lives, names are held to the career's teams as a saved file gives them, whatever league is in play: the
/// teams of the league saved in that file count, and so do the clubs that the league in play held before a saved
/// league replaced them. Null for a file without a league, or for the league's own entry.
class TeamsOfFile {
public:
    explicit TeamsOfFile(const LeagueNames* league);
    ~TeamsOfFile();
    TeamsOfFile(const TeamsOfFile&) = delete;
    TeamsOfFile& operator=(const TeamsOfFile&) = delete;
};

/// While one lives, the leagues are those that a start builds for a saved league career, whatever is in play: every
/// league rebuilt from the club data and its clubs moved as the saved `moves` say; once `takeSavedLeague` has run, the
/// saved league stands in the place of the one that holds the user's club. The checks below then hold names to those
/// leagues as the start's loads do. What was in play comes back when it ends.
class LeaguesOfStart {
public:
    explicit LeaguesOfStart(const std::vector<Save_Changes>& moves);
    ~LeaguesOfStart();
    LeaguesOfStart(const LeaguesOfStart&) = delete;
    LeaguesOfStart& operator=(const LeaguesOfStart&) = delete;

    /// Throws `save::Refused` unless a league holds `club`, and it is `country`'s tier `tier`, and `teams` hold the
    /// club, as the start requires of the league it puts in play.
    void takeSavedLeague(League::Teams teams, std::string_view club, s_Country country, int tier);

private:
    void restore();

    std::vector<std::shared_ptr<League>> leagues_;
    std::shared_ptr<League> current_;
    std::vector<Save_Changes> moves_;
    const League* replaced_ = nullptr;
    LeagueNames replacedClubs_;
    LeagueNames passed_;
};

/// Every match in a week of the year, between two teams of the career that differ, and no side but the bye twice a
/// week.
void fixtures(const Fixtures& calendar);
/// Each team once, and each a team of the career.
void league(const League::Teams& teams);
/// Each team once in each list, each a team of the career, and a finals group from 1 to 8.
void tournament(const Tournament& record);
/// Players offered to the club: each id once, each listed for a few weeks, each of a team of the career.
void market(const std::vector<MemberPtr>& members);
/// Each club moved once, by name, and each a club of the career.
void clubMoves(const std::vector<Save_Changes>& moves);

}
