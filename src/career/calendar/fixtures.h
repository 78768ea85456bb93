#pragma once

#include "engine/storage/xml_record.h"
#include "squad/fwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Player;

/// The pseudo-team that fills an odd league: its opponent has a free week.
inline constexpr std::string_view byeTeam = "*BYE*";

/// One goal of the user's match.
struct Scorers {
    int ID_scorer = 0;   ///< The member's id; 0 unless he plays for the user's side.
    int ID_assister = 0; ///< 0 for none.
    int time = 0;        ///< The match minute.

    XML_RECORD(Scorers, ID_scorer, ID_assister, time);
};

/// One match of the calendar. Teams are named by their ids.
struct Fixture {
    int weekNum = 0;
    std::string teamHome;
    std::string teamAway;
    int goalsScoredHome = 0;
    int goalsScoredAway = 0;
    int cupMatch_leg = 0;   ///< 1 or 2 in a two-leg tie, else 0.
    bool extraTime = false; ///< Must be decided on the day.
    int aggregate_Home = 0; ///< In a second leg, each side's goals of the first.
    int aggregate_Away = 0;
    std::vector<Scorers> scorers;

    /// A free week and no match.
    bool isBye() const { return teamHome == byeTeam || teamAway == byeTeam; }
    bool involves(std::string_view team) const { return teamHome == team || teamAway == team; }
    /// The side that is not `team`.
    const std::string& opponentOf(std::string_view team) const { return teamHome == team ? teamAway : teamHome; }

    XML_RECORD(Fixture, weekNum, teamHome, teamAway, goalsScoredHome, goalsScoredAway, cupMatch_leg, extraTime,
               aggregate_Home, aggregate_Away, scorers);
};

/// One pairing of the round-robin grid, as positions in the shuffled order of teams.
struct FixtureMatch {
    int home = 0;
    int away = 0;
};

/// The calendar of the competition in play: a league season, or a group and the ties that follow it.
class Fixtures {
public:
    /// By week; empty when there is no calendar.
    std::vector<Fixture> fixtureList;

    /// The rounds in which each of `teams` (an even number) meets every other once.
    static std::vector<std::vector<FixtureMatch>> GenerateFixtures(int teams);
    static FixtureMatch flip(FixtureMatch match) { return {match.away, match.home}; }
    /// Draws and saves a new calendar for the current league, and clears its table.
    static void InitFixtureList(bool homeAndAway);

    /// Copies of that week's fixtures, byes included.
    static std::vector<Fixture> weeklyFixtureList(int weekNum);
    /// Writes the scores of `Soccer::currentFixtureList` into this week's fixtures.
    static void updateFixtures();
    /// Whether the last fixture lies before the current week; also true without a calendar.
    static bool NoUpcomingMatches();
    /// A blank fixture without a calendar.
    static Fixture GetLastFixture();
    /// The display name of the user's opponent this week; empty without one.
    static std::string GetNextFixtureOpponent();
    /// The name under which the team of that id is shown; the id itself when there is no such team.
    static std::string displayName(const std::string& team);

    /// Records a goal of the user's match and earns the scorer's achievements. Either footballer may be null; a
    /// `match_time_override` of 0 means the live minute. Goals in practice are not recorded.
    static void storeScorer(Player* player, Player* assist, int match_time_override, bool walkedIn);
    /// The surname of the last goal's scorer (true) or assister (false), if he is in the user's squad.
    static std::optional<std::string> getLastScorerSurname(bool scorer);
    /// The member's goals in today's match.
    static int getGoals(const Member& member);

    XML_RECORD(Fixtures, fixtureList);

    /// Writes `Soccer::fixtures`.
    static void Save();
    /// An empty calendar when none can be read.
    static Fixtures Load();
};

namespace Soccer {

inline Fixtures fixtures;
/// The week's fixtures with their results, from the end of a match day on.
inline std::vector<Fixture> currentFixtureList;
/// A copy of the user's fixture of the day, taken by the pre-match screen.
inline Fixture nextFixture;
/// Whether the user's side plays today.
inline bool FixtureToday = true;

}
