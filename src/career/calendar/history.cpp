/*
 * Turns the running totals of the user's club into one season entry, and writes or reads the list
 * of such entries through the `save::history` record. AddHistory changes the list in memory alone,
 * so Save has to follow for the entry to last.
 */
#include "career/calendar/history.h"

#include "career/leagues/league.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

void History::AddHistory()
{
    const Team& club = *Soccer::teamPlayer;
    // Copies live totals, so it has to run before changeSeason moves `seasonYear` on and sets
    // `cash_startSeason` to the present cash.
    const History season{.year = Soccer::saveData.seasonYear,
                         .position = League::getTeamPosition(),
                         .country = Soccer::currentLeague->country,
                         .league = Soccer::currentLeague->league,
                         .played = club.played,
                         .won = club.won,
                         .drawn = club.drawn,
                         .lost = club.lost,
                         .goalsScored = club.goalsScored,
                         .goalsConceded = club.goalsConceded,
                         .goalDifference = club.goalDifference,
                         .points = club.points,
                         .cash_start = Soccer::saveData.cash_startSeason,
                         .cash_end = Soccer::saveData.cash};
    Soccer::historyList.insert(Soccer::historyList.begin(), season);
}

void History::Save()
{
    save::history.write(Soccer::historyList);
}

std::vector<History> History::Load()
{
    return save::history.read<std::vector<History>>();
}
