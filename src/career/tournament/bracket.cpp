// What the tournament decides outside a group's table: ties, finals places and the knock-out rounds.

#include "career/tournament/tournament.h"

#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "engine/core/random.h"
#include "shell/debug_log.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <algorithm>
#include <tuple>
#include <utility>

using Football::TournamentState;
using KnockOutList = Tournament::KnockOutList;

namespace {

constexpr int finalsGroups = 8;
constexpr int teamsInFinalsGroup = 4;
constexpr int placesThrough = 2;
constexpr int luckRange = 5;

/// Where each entry of the round of 16 goes, from group order, so that neighbours meet and a group's two teams cannot
/// meet again before the final.
constexpr int bracketPlaces[] = {0, 9, 8, 1, 2, 11, 10, 3, 4, 13, 12, 5, 6, 15, 14, 7};

// An empty result means the team has no finals place; two entries mean it holds two, as it can
// while qualifiers take over places.
std::vector<League*> finalsGroupsHolding(std::string_view team)
{
    std::vector<League*> groups; // A group comes once for each place that the team has in it.
    for (const auto& league : Soccer::allLeagues) {
        if (league->country == s_Country::FINALS)
            groups.insert(groups.end(), std::ranges::count(league->teams, team, &Team::team), league.get());
    }
    return groups;
}

/// Gives a place of `outgoing` in the group to `incoming`, and returns the team that left.
TeamPtr handOverPlace(League& group, std::string_view outgoing, const TeamPtr& incoming)
{
    // The search result is used unchecked, so `outgoing` must be in the group. The newcomer takes
    // the old slot, hence the sort afterwards.
    TeamPtr displaced = std::exchange(*std::ranges::find(group.teams, outgoing, &Team::team), incoming);
    group.sortLeagueAlphabetically();
    return displaced;
}

/// A qualifier that had a place already keeps the one it earned; a displaced team gets the other.
void giveUpSecondPlace(std::string_view qualifier, const League* earned)
{
    const std::vector<League*> places = finalsGroupsHolding(qualifier);
    if (places.size() < 2)
        return;

    // A displaced team may have qualified too and hold another place, so the spare one goes to the
    // first that has none.
    for (const TeamPtr& displaced : Soccer::tournament.teamToBeMovedAfterQualifying) {
        if (finalsGroupsHolding(displaced->team).empty()) {
            // With places in groups 3 and 5, of which 5 was earned, `front` is 3 and is given up.
            handOverPlace(*(places.front() == earned ? places.back() : places.front()), qualifier, displaced);
            return;
        }
    }
}

std::optional<std::string> drawRoundOf16(int opponentGroup, int opponentPlace)
{
    KnockOutList& finalists = Soccer::tournament.teams_CUP_GROUP;
    KnockOutList& round = Soccer::tournament.teams_CUP_16;
    round.clear();
    // The round is already emptied, so anything but 8 * 4 = 32 finalists leaves it empty and gives
    // no opponent.
    if (std::ssize(finalists) != finalsGroups * teamsInFinalsGroup)
        return std::nullopt;

    // Swapping the sides for `chance` alone puts the highest first within each group; the name
    // settles equal chances. The index arithmetic below needs this order.
    std::ranges::sort(finalists, [](const TournamentKnockOut& a, const TournamentKnockOut& b) {
        return std::tie(a.group, b.chance, a.team) < std::tie(b.group, a.chance, b.team);
    });
    for (int group = 1; group <= finalsGroups; ++group) {
        for (int place = 1; place <= placesThrough; ++place) {
            // The user's group goes by its table, because the user's stored chance is 0 whatever
            // its results. Elsewhere the two highest chances go through: for group 3, entries (3 -
            // 1) * 4 = 8 and 9.
            const TeamPtr onMerit = group == Soccer::currentLeague->league ? League::getTeamInPosition(place) : nullptr;
            round.push_back(onMerit ? Tournament::getTeamFromKnockOutList(onMerit->team, finalists)
                                    : finalists[(group - 1) * teamsInFinalsGroup + place - 1]);
        }
    }

    // The runner-up of group 4 is at (4 - 1) * 2 + 2 - 1 = 7. Group 0 and place 0 give -3, so no
    // opponent.
    const int opponent = (opponentGroup - 1) * placesThrough + opponentPlace - 1;
    return opponent >= 0 && opponent < std::ssize(round) ? std::optional(round[opponent].team) : std::nullopt;
}

// The round stays in group order until the quarter-finals are drawn. Reorder it just once: a
// second pass would move the entry at 9 on to 13.
void putInBracketOrder(KnockOutList& round)
{
    if (round.size() < std::size(bracketPlaces))
        return;

    // The copy keeps entries that the moves overwrite. Group 1's winner goes to 0 and group 2's
    // runner-up, entry 3, to 1, so they meet.
    const KnockOutList byGroup = round;
    for (std::size_t i = 0; i < std::size(bracketPlaces); ++i)
        round[bracketPlaces[i]] = byGroup[i];
}

/// Fills `next` with the winners of the round just played, and gives the user's new neighbour.
std::optional<std::string> advance(const KnockOutList& played, KnockOutList& next, std::size_t teamsInNext)
{
    next.clear();
    if (played.size() < 2 * teamsInNext)
        return std::nullopt;

    const std::string& user = Soccer::teamPlayer->team;
    std::size_t usersPlace = 0;
    for (std::size_t tie = 0; tie < teamsInNext; ++tie) {
        const TournamentKnockOut& first = played[2 * tie];
        const TournamentKnockOut& second = played[2 * tie + 1];
        // The user has just won, so it goes through whatever its chance. Other ties go to the
        // higher chance, or to the first team if equal.
        if (first.team == user || second.team == user) {
            usersPlace = tie;
            next.push_back(first.team == user ? first : second);
        } else {
            next.push_back(first.chance >= second.chance ? first : second);
        }
    }
    // Flipping the lowest bit gives the other team of a pair: winners 4 and 5 meet next. This
    // needs an even `teamsInNext`.
    return next[usersPlace ^ 1].team;
}

}

// Only the deciding match gets extra time. The second leg goes in last, because
// `updateNextFixture` writes to the end of the calendar; a leg count other than 1 or 2 adds
// nothing.
void Tournament::addFixture(const Team& team, int legs)
{
    std::vector<Fixture>& calendar = Soccer::fixtures.fixtureList;
    const std::string& user = Soccer::teamPlayer->team;
    const int week = Soccer::saveData.weekNum;

    if (legs == 1) {
        calendar.push_back({.weekNum = week, .teamHome = team.team, .teamAway = user, .extraTime = true});
    } else if (legs == 2) {
        calendar.push_back({.weekNum = week, .teamHome = team.team, .teamAway = user, .cupMatch_leg = 1});
        calendar.push_back(
            {.weekNum = week + 1, .teamHome = user, .teamAway = team.team, .cupMatch_leg = 2, .extraTime = true});
    }
}

void Tournament::updateNextFixture(int scoreHome, int scoreAway)
{
    if (Soccer::fixtures.fixtureList.empty())
        return;

    Fixture& secondLeg = Soccer::fixtures.fixtureList.back();
    // The sides swap grounds between the legs, so the goals swap too: a first leg of 2-1 gives the
    // second leg's home side 1 and its away side 2.
    secondLeg.aggregate_Home = scoreAway;
    secondLeg.aggregate_Away = scoreHome;
}

bool Tournament::winLastMatch()
{
    const Fixture tie = Fixtures::GetLastFixture();
    const int home = tie.goalsScoredHome + tie.aggregate_Home;
    const int away = tie.goalsScoredAway + tie.aggregate_Away;
    Debug_Log::Out(3, "Tournament.winLastMatch: HOME = {}, agg home = {}({},{}), AWAY = {}, agg away = {}({},{})",
                   tie.teamHome, home, tie.aggregate_Home, tie.goalsScoredHome, tie.teamAway, away, tie.aggregate_Away,
                   tie.goalsScoredAway);
    // After losing 2-1 away, a 2-0 home win makes 2 + 1 = 3 against 0 + 2 = 2, and the user is
    // through. A level total counts as not won.
    return home != away && (home > away ? tie.teamHome : tie.teamAway) == Soccer::teamPlayer->team;
}

void Tournament::replaceTeams_FinalsGroups()
{
    const auto& [removed, added] = Soccer::tournament.tournamentChanges;
    if (removed.empty() || added.empty())
        return;
    if (removed.size() != added.size()) {
        Debug_Log::Out(4, Debug_Log::RED,
                       "Tournament.replaceTeams: Warning Add and Remove teams list are not equal!!!");
        return;
    }

    std::vector<const League*> earnedPlaces(added.size());
    for (std::size_t i = 0; i < added.size(); ++i) {
        // Looked up afresh for each change, since an earlier one may have moved these teams. A
        // change without a place or a team is skipped, and its earned place stays null.
        const std::vector<League*> places = finalsGroupsHolding(removed[i]);
        const bool isUsers = Soccer::teamPlayer && Soccer::teamPlayer->team == added[i];
        const TeamPtr incoming = isUsers ? Soccer::teamPlayer : findTeam(added[i]);
        if (places.empty() || !incoming)
            continue;

        Soccer::tournament.teamToBeMovedAfterQualifying.push_back(handOverPlace(*places.front(), removed[i], incoming));
        earnedPlaces[i] = places.front();
    }
    // Only after all the exchanges is it clear who holds two places and who has none, so this
    // needs a loop of its own.
    for (std::size_t i = 0; i < added.size(); ++i)
        giveUpSecondPlace(added[i], earnedPlaces[i]);
}

void Tournament::storeTeamsInFinals()
{
    KnockOutList& finalists = Soccer::tournament.teams_CUP_GROUP;
    finalists.clear();
    for (const auto& group : Soccer::allLeagues) {
        if (group->country != s_Country::FINALS)
            continue;
        for (const TeamPtr& team : group->teams) {
            const bool isUsers = team->team == Soccer::saveData.playerTeam;
            // Luck is drawn anew at each call. The chance decides ties the user does not play; the
            // user's own results decide the rest.
            finalists.push_back({team->team, isUsers ? 0 : team->quality + rng::whole(0, luckRange), group->league});
        }
    }
}

// Each round is drawn from the list of the one before, so they must be entered in order. Group and
// place matter for the round of 16 alone.
std::optional<std::string> Tournament::determineNextKnockOutOpponent(TournamentState round, int oppoGroupNum,
                                                                     int oppoPos)
{
    Tournament& cup = Soccer::tournament;
    switch (round) {
    case TournamentState::CUP_16: return drawRoundOf16(oppoGroupNum, oppoPos);
    case TournamentState::CUP_QUARTER:
        putInBracketOrder(cup.teams_CUP_16);
        return advance(cup.teams_CUP_16, cup.teams_CUP_QUARTER, 8);
    case TournamentState::CUP_SEMI: return advance(cup.teams_CUP_QUARTER, cup.teams_CUP_SEMI, 4);
    case TournamentState::CUP_FINAL: return advance(cup.teams_CUP_SEMI, cup.teams_CUP_FINAL, 2);
    default: return std::nullopt;
    }
}

TournamentKnockOut Tournament::getTeamFromKnockOutList(std::string_view team, const KnockOutList& list)
{
    if (const auto entry = std::ranges::find(list, team, &TournamentKnockOut::team); entry != list.end())
        return *entry;

    // A missing team gives a default entry instead of an error, so the round keeps its length and
    // its indices stay right.
    Debug_Log::Out(4, Debug_Log::RED, "Tournament.TournamentKnockOut: Warning! cannot find team = {}", team);
    return {};
}
