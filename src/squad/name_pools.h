#pragma once

#include "shell/enums.h"
#include "squad/fwd.h"

#include <span>
#include <string_view>

/// The names of one language or region. The player-name list holds the keys "S_NameFirst_ESP_1000001" and
/// "S_NameSurname_ESP_1000001" upward, as many of each as given here.
struct NamePool {
    std::string_view code;
    int firstNames;
    int surnames;
};

/// Every pool, for checking the table against the files of names.
std::span<const NamePool> namePools();

/// Gives a member the nationality of his club's country or of his national team, and a name that goes with it.
void drawNationalityAndName(Member& member, s_Country leagueCountry);
