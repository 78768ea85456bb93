#pragma once

#include "engine/storage/xml_record.h"
#include "shell/enums.h"
#include "shell/football.h"
#include "squad/fwd.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The finals places that the user's qualifying run took over: each added id replaces the removed one at its index.
struct TournamentChanges {
    std::vector<std::string> teams_Remove;
    std::vector<std::string> teams_Add;

    XML_RECORD(TournamentChanges, teams_Remove, teams_Add);
};

/// One team in a knock-out list.
struct TournamentKnockOut {
    std::string team;
    int chance = 0; ///< Settles the ties that the user does not play: quality and a little luck.
    int group = 0;  ///< Its finals group, 1 to 8.

    XML_RECORD(TournamentKnockOut, team, chance, group);
};

/// The Zenith tournament: the national teams, who reached the finals, and the bracket. Its groups are `League`s.
class Tournament {
public:
    using KnockOutList = std::vector<TournamentKnockOut>;
    using Teams = std::vector<TeamPtr>;
    using TeamIds = std::vector<std::string>;

    TournamentChanges tournamentChanges;
    KnockOutList teams_CUP_GROUP; ///< All 32 finalists.
    /// In group order until the quarter-finals are drawn. From then on, as in the later lists, neighbours meet.
    KnockOutList teams_CUP_16;
    KnockOutList teams_CUP_QUARTER;
    KnockOutList teams_CUP_SEMI;
    KnockOutList teams_CUP_FINAL;

    // The rest is not saved, but read from the national-team data at every start.
    Teams teams;
    Teams teams_Finals_QuickStart;
    Teams teams_Qualifying_QuickStart;
    TeamIds teams_Finals;
    TeamIds teams_Asia;
    TeamIds teams_Africa;
    TeamIds teams_AmericaNorth;
    TeamIds teams_AmericaSouth;
    TeamIds teams_Oceania;
    TeamIds teams_Europe;
    /// The teams that lost their finals place to a qualifier.
    Teams teamToBeMovedAfterQualifying;

    /// The ids on offer for a confederation's qualifying, or for `FINALS`; null for any other country.
    TeamIds* teamsOf(s_Country region);

    // Teams and stage

    /// Rebuilds the groups in `Soccer::allLeagues` and the unsaved lists from the national-team data.
    static void LoadTournament();
    /// The same from the given text in place of the data file.
    static void LoadTournament(std::string_view nationData);
    /// The national team of that id, or null.
    static TeamPtr findTeam(std::string_view teamID);
    /// Sets the career's stage; the caller saves.
    static void changeState(Football::TournamentState newState);
    /// Chooses one of the ten strongest teams for a new career and sets its first stage.
    static void QuickStart(bool startFinals);
    /// Whether the career has reached the finals.
    static bool isInFinals();
    /// Whether the career is over: not qualified, knocked out, or champions.
    static bool isOver();

    // Ties and the bracket

    /// Appends a tie of one or two legs against `team`, from this week on. The user's side starts away.
    static void addFixture(const Team& team, int legs);
    /// Carries a first leg's score into the second leg.
    static void updateNextFixture(int scoreHome, int scoreAway);
    /// Whether the user's side won, on aggregate, the tie that the calendar ends with.
    static bool winLastMatch();
    /// Applies `tournamentChanges` to the finals groups; no team is left with two places.
    static void replaceTeams_FinalsGroups();
    /// Draws fresh chances for all finalists.
    static void storeTeamsInFinals();
    /// Builds the list of `round` and gives the user's opponent in it: for `CUP_16`, the team at place `oppoPos` of
    /// group `oppoGroupNum`. Nothing for a stage that is no round, or when the list of the round before is lost.
    static std::optional<std::string> determineNextKnockOutOpponent(Football::TournamentState round, int oppoGroupNum,
                                                                    int oppoPos);
    /// Logs and gives a blank entry when the list lacks the team.
    static TournamentKnockOut getTeamFromKnockOutList(std::string_view team, const KnockOutList& list);

    XML_RECORD(Tournament, tournamentChanges, teams_CUP_GROUP, teams_CUP_16, teams_CUP_QUARTER, teams_CUP_SEMI,
               teams_CUP_FINAL);

    /// Writes `Soccer::tournament`.
    static void Save();
    /// An empty record when none can be read.
    static Tournament Load();
};

namespace Soccer {

inline Tournament tournament;

}
