#pragma once

#include "engine/storage/xml_record.h"
#include "shell/enums.h"

#include <string>
#include <string_view>
#include <vector>

/// A club that plays in another tier than the club data says. The leagues are always rebuilt from that data, so
/// promotions and relegations live on as these records.
struct Save_Changes {
    s_Country country = s_Country::NONE;
    int league = 0; ///< The tier it plays in now.
    std::string team;

    /// Records and saves the three clubs that cross each boundary of the user's league, in each direction.
    static void PromotionRelegation();
    /// Records one move; an unknown club records nothing.
    static void ChangeLeagueOfClub(std::string_view team, int newLeague, int prevLeague);
    /// Stores the change in place of the club's earlier one.
    static void AddChange(const Save_Changes& change);
    /// Drops the changes that freshly built leagues already satisfy.
    static void RemoveUnchanged();
    /// Applies every change to freshly built leagues; one that names an unknown club or league is logged and skipped.
    static void InitChangesToClubs();
    /// Logs every league that has gained or lost clubs.
    static void CheckNumTeamInLeague();

    XML_RECORD(Save_Changes, country, league, team);

    /// Writes `Soccer::saveChanges`.
    static void Save();
    /// An empty list, with its record's `corruptBackup` set, when none can be read.
    static std::vector<Save_Changes> Load();
};

namespace Soccer {

/// At most one change for each club.
inline std::vector<Save_Changes> saveChanges;

}
