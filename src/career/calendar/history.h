#pragma once

#include "engine/storage/xml_record.h"
#include "shell/enums.h"

#include <vector>

/// One finished league season of the user's club.
struct History {
    int year = 0;
    int position = 0; ///< From 1; 0 when the table lacked the club.
    s_Country country = s_Country::NONE;
    int league = 0;
    int played = 0;
    int won = 0;
    int drawn = 0;
    int lost = 0;
    int goalsScored = 0;
    int goalsConceded = 0;
    int goalDifference = 0;
    int points = 0;
    int cash_start = 0;
    int cash_end = 0;

    /// Puts the season as it stands at the front of `Soccer::historyList`.
    static void AddHistory();

    XML_RECORD(History, year, position, country, league, played, won, drawn, lost, goalsScored, goalsConceded,
               goalDifference, points, cash_start, cash_end);

    /// Writes `Soccer::historyList`.
    static void Save();
    /// An empty list, with its record's `corruptBackup` set, when none can be read.
    static std::vector<History> Load();
};

namespace Soccer {

/// The newest season first.
inline std::vector<History> historyList;

}
