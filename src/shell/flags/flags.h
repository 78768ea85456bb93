#pragma once

#include "shell/enums.h"

#include <memory>
#include <string>
#include <vector>

struct Team;

namespace gfx {
struct Sprite;
}

/// One country: the id of its national team, the key of its name, and its flag.
struct TournamentFlags {
    std::string ID;       ///< "DR_CONGO".
    std::string stringID; ///< "S_C_DR_Congo".
    g_Nationality nationality = g_Nationality::NONE;
    s_Country country = s_Country::NONE;
    /// None when its picture is missing.
    std::shared_ptr<const gfx::Sprite> flag;
};

namespace Soccer {

/// Every country, in the order of its id.
inline std::vector<TournamentFlags> flagDataList;

}

namespace Game_GlobalFunc {

/// Fills the flag table, once.
void flag_init();

// Each gives the screen manager's default icon when no country fits.
std::shared_ptr<const gfx::Sprite> getFlag(std::string_view ID);
std::shared_ptr<const gfx::Sprite> getFlag(g_Nationality nat);
/// By the country of the team's league.
std::shared_ptr<const gfx::Sprite> getFlagClub(const Team& team);

/// What a team is called: a nation in the current language, a club by its own name.
std::string getClubOrCountry(const Team& team);

}
