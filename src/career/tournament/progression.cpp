/*
 * Moves the user's national team on once a stage of the tournament has been played, from the
 * qualifying group to the final. Two tables say where a group placing or a won tie leads; the code
 * sets the new state first, then adds the next tie to the calendar. Finals places won in
 * qualifying are noted as pairs in `tournamentChanges` and carried out when the finals begin. From
 * there each win draws the next round, and a lost tie ends the run. A result of false means that
 * the next step could not be set up, though the state may already have changed.
 */
#include "career/tournament/progression.h"

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "engine/core/random.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <algorithm>
#include <array>

using Football::TournamentState;
using enum Football::TournamentState;
using Soccer::saveData;

namespace progression {
namespace {

/// Up to four team ids; the rest are empty.
using Nations = std::array<std::string_view, 4>;

/// The ways out of one qualifying group.
struct GroupRule {
    // Confederation and group together are the key, compared with the league's country and number.
    s_Country confederation;
    int group;
    /// The finals places that the top of the table takes over, one each.
    Nations places;
    /// The tie that the next team down plays, against one of `rivals`; without one it is out.
    TournamentState secondChance = QUALIFY_FAIL;
    Nations rivals = {};
};

constexpr Nations europeanRivals{"SWITZERLAND", "CROATIA", "DENMARK", "SWEDEN"};

// A rule without a second chance, such as Africa's, puts the runner-up out. Oceania has no direct
// places, so there even the group winner must play a tie.
constexpr GroupRule groupRules[] = {
    {s_Country::AFRICA, 1, {"TUNISIA"}},
    {s_Country::AFRICA, 2, {"NIGERIA"}},
    {s_Country::AFRICA, 3, {"MOROCCO"}},
    {s_Country::AFRICA, 4, {"SENEGAL"}},
    {s_Country::AFRICA, 5, {"EGYPT"}},
    {s_Country::AMERICA_NORTH, 1, {"MEXICO", "COSTA_RICA", "PANAMA"}, QUALIFY_PLAYOFFS, {"AUSTRALIA"}},
    {s_Country::AMERICA_SOUTH, 1, {"BRAZIL", "URUGUAY", "ARGENTINA", "COLOMBIA"}, QUALIFY_PLAYOFFS, {"NEW_ZEALAND"}},
    {s_Country::ASIA, 1, {"IRAN", "SOUTH_KOREA"}, QUALIFY_FINALS, {"AUSTRALIA"}},
    {s_Country::ASIA, 2, {"JAPAN", "SAUDI_ARABIA"}, QUALIFY_FINALS, {"SYRIA"}},
    {s_Country::EUROPE, 1, {"FRANCE"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 2, {"PORTUGAL"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 3, {"GERMANY"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 4, {"SERBIA"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 5, {"POLAND"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 6, {"ENGLAND"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 7, {"SPAIN"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 8, {"BELGIUM"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::EUROPE, 9, {"ICELAND"}, QUALIFY_FINALS, europeanRivals},
    {s_Country::OCEANIA, 1, {}, QUALIFY_FINALS, {"SOLOMON_ISLANDS"}},
    {s_Country::OCEANIA, 2, {}, QUALIFY_FINALS, {"NEW_ZEALAND"}},
};

/// What winning a qualifying tie leads to.
struct TieRule {
    TournamentState stage;
    s_Country confederation;
    TournamentState next;
    /// The next opponent, or the team whose finals place is won; empty for the side just beaten.
    std::string_view nation;
};

// Asia's longer way shows how the tables join: third in group 1 plays AUSTRALIA, then HONDURAS,
// and a second win takes AUSTRALIA's finals place.
constexpr TieRule tieRules[] = {
    {QUALIFY_FINALS, s_Country::ASIA, QUALIFY_PLAYOFFS, "HONDURAS"},
    {QUALIFY_FINALS, s_Country::OCEANIA, QUALIFY_PLAYOFFS, "PERU"},
    {QUALIFY_FINALS, s_Country::EUROPE, QUALIFY_CUP_INIT, ""},
    {QUALIFY_PLAYOFFS, s_Country::ASIA, QUALIFY_CUP_INIT, "AUSTRALIA"},
    {QUALIFY_PLAYOFFS, s_Country::AMERICA_NORTH, QUALIFY_CUP_INIT, "AUSTRALIA"},
    {QUALIFY_PLAYOFFS, s_Country::AMERICA_SOUTH, QUALIFY_CUP_INIT, "PERU"},
    {QUALIFY_PLAYOFFS, s_Country::OCEANIA, QUALIFY_CUP_INIT, "PERU"},
};

bool addTie(std::string_view opponent, int legs)
{
    const TeamPtr team = Team::findTeam(opponent);
    if (team)
        Tournament::addFixture(*team, legs);
    return team != nullptr;
}

// Both lists grow together, because `replaceTeams_FinalsGroups` pairs them by index and refuses
// lists of different lengths.
void takeFinalsPlace(std::string_view holder, std::string_view qualifier)
{
    Soccer::tournament.tournamentChanges.teams_Remove.emplace_back(holder);
    Soccer::tournament.tournamentChanges.teams_Add.emplace_back(qualifier);
}

std::string_view drawRival(const Nations& rivals)
{
    std::vector<std::string_view> pool(rivals.begin(), rivals.end());
    // Drops the unused slots and the user's own team, which may itself be among the rivals. If
    // none is left, the name returned is empty.
    std::erase_if(pool, [](std::string_view rival) { return rival.empty() || rival == saveData.playerTeam; });
    return pool.empty() ? "" : pool[rng::whole(0, static_cast<int>(pool.size()))];
}

bool settleGroup(const League& group)
{
    const auto rule = std::ranges::find_if(groupRules, [&group](const GroupRule& candidate) {
        return candidate.confederation == group.country && candidate.group == group.league;
    });
    if (rule == std::end(groupRules))
        return true;

    // The first empty name ends the list, so its index is the number of places: 3 for North
    // America, 0 for Oceania. With all four filled, the search ends at 4.
    const int directPlaces = static_cast<int>(std::ranges::find(rule->places, "") - rule->places.begin());
    const int usersPlace = League::getTeamPosition();
    if (usersPlace == 0 || std::ssize(group.teams) < directPlaces)
        return false;

    if (usersPlace <= directPlaces) {
        Tournament::changeState(QUALIFY_CUP_INIT);
        // Every direct place is handed over, not just the user's, so the other qualifiers reach
        // the finals too. In Asia's group 1 the table's first takes IRAN's place and its second
        // SOUTH_KOREA's.
        for (int place = 1; place <= directPlaces; ++place)
            takeFinalsPlace(rule->places[place - 1], League::getTeamInPosition(place)->team);
        return true;
    }

    // With two direct places, third gets the second chance and fourth is out. Once the run is over
    // no tie is added, and the group still counts as settled.
    Tournament::changeState(usersPlace == directPlaces + 1 ? rule->secondChance : QUALIFY_FAIL);
    return Tournament::isOver() || addTie(drawRival(rule->rivals), 2);
}

bool settleTie(s_Country confederation)
{
    const auto rule = std::ranges::find_if(tieRules, [confederation](const TieRule& candidate) {
        return candidate.stage == saveData.TournamentState && candidate.confederation == confederation;
    });
    if (rule == std::end(tieRules))
        return true;

    if (!Tournament::winLastMatch()) {
        Tournament::changeState(QUALIFY_FAIL);
        return true;
    }

    Tournament::changeState(rule->next);
    if (rule->next != QUALIFY_CUP_INIT)
        return addTie(rule->nation, 2);

    const std::string beaten = Fixtures::GetLastFixture().opponentOf(saveData.playerTeam);
    // In Europe the place won is that of the side just beaten, so the rivals listed there need
    // finals places for the exchange to happen.
    takeFinalsPlace(rule->nation.empty() ? beaten : rule->nation, saveData.playerTeam);
    return true;
}

bool beginFinals()
{
    Achievement_Manager::CompleteAchievement(AchievementID::QUALIFIED, true, true);
    Tournament::changeState(CUP_GROUP);
    // The exchanges must come before the finalists are listed and the user's group is looked up,
    // since both read the changed groups.
    Tournament::replaceTeams_FinalsGroups();
    Tournament::storeTeamsInFinals();

    const std::shared_ptr<League> group = League::findLeague(saveData.playerTeam, false);
    if (!group)
        return false;

    Soccer::currentLeague = group;
    saveData.league = group->league;
    saveData.weekNum = 1;
    Fixtures::InitFixtureList(false);
    group->Save();
    return true;
}

bool enterRound(TournamentState round, int opponentGroup = 0, int opponentPlace = 0)
{
    // The default group and place suit the later rounds, whose opponent comes from the bracket.
    // Knock-out ties in the finals are a single match.
    Tournament::changeState(round);
    const auto opponent = Tournament::determineNextKnockOutOpponent(round, opponentGroup, opponentPlace);
    return opponent && addTie(*opponent, 1);
}

bool settleFinalsGroup()
{
    Tournament::storeTeamsInFinals();
    const int place = League::getTeamPosition();
    if (place != 1 && place != 2) {
        Tournament::changeState(CUP_OUT);
        return true;
    }

    // Groups are paired 1 with 2, 3 with 4 and so on; a winner meets the other group's runner-up.
    const int group = Soccer::currentLeague->league;
    // The winner of group 3 meets second of group 4, and the runner-up of group 4 meets first of
    // group 3. This pairing must agree with `bracketPlaces`, or the user's opponent would sit in
    // another tie.
    return enterRound(CUP_16, group % 2 != 0 ? group + 1 : group - 1, place == 1 ? 2 : 1);
}

bool settleRound(TournamentState next)
{
    if (!Tournament::winLastMatch()) {
        Tournament::changeState(CUP_OUT);
        return true;
    }
    // Winning the final leaves no opponent to draw, so `CUP_WON` is handled apart from the other
    // rounds.
    if (next != CUP_WON)
        return enterRound(next);

    Tournament::changeState(CUP_WON);
    Achievement_Manager::CompleteAchievement(AchievementID::CHAMPIONS, true, true);
    return true;
}

}

bool settleQualifying()
{
    // Cleared first, so that exchanges noted at an earlier stage are not carried out again.
    Soccer::tournament.tournamentChanges = {};
    const League& group = *Soccer::currentLeague;
    const bool isSettled = saveData.TournamentState == QUALIFY_GROUP ? settleGroup(group) : settleTie(group.country);
    // `QUALIFY_CUP_INIT` is passed through within this call: `beginFinals` moves on to `CUP_GROUP`
    // at once.
    return isSettled && (saveData.TournamentState != QUALIFY_CUP_INIT || beginFinals());
}

bool settleFinals()
{
    // Each case passes the state that a win leads to; in any other state there is nothing to
    // settle.
    switch (saveData.TournamentState) {
    case CUP_GROUP: return settleFinalsGroup();
    case CUP_16: return settleRound(CUP_QUARTER);
    case CUP_QUARTER: return settleRound(CUP_SEMI);
    case CUP_SEMI: return settleRound(CUP_FINAL);
    case CUP_FINAL: return settleRound(CUP_WON);
    default: return true;
    }
}

}
