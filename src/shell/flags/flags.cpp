/*
 * Finds flags and country names in one shared table, `Soccer::flagDataList`, which is filled from
 * the constant list below at the first lookup. Each public lookup passes through `findRow`, which
 * sees to the filling, so callers need not call `flag_init` first. `flagOf` then turns the row, or
 * the lack of one, into a sprite. A club has no row of its own here: its flag is found by way of
 * its league's country.
 */
#include "shell/flags/flags.h"

#include "career/leagues/league.h"
#include "engine/core/string_edits.h"
#include "engine/ui/graphics/sprites.h"
#include "shell/flags/flag_pictures.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <algorithm>

namespace Game_GlobalFunc {
namespace {

using enum g_Nationality;

// One line of the constant list, from which `flag_init` makes a table row. "Ivory_Coast" gives the
// id "IVORY_COAST" and the text key "S_C_Ivory_Coast", so a change to the spelling changes both.
struct Country {
    std::string_view name; ///< Ends its text key; in capitals it is its id.
    g_Nationality nationality;
    // A file name without its ending, or the name of a design in `flagSprite`. A design's name
    // must match exactly, or it is taken for a file.
    std::string_view picture;
};

// The order has no effect on lookups, but a name or nationality should appear once, as the search
// stops at the first match.
constexpr Country countries[] = {
    {"Albania", ALB, "al"},
    {"Algeria", ALG, "dz"},
    {"Andorra", AND, "ad"},
    {"Argentina", ARG, "ar"},
    {"Armenia", ARM, "am"},
    {"Australia", AUS, "au"},
    {"Austria", AUT, "at"},
    {"Azerbaijan", AZE, "az"},
    {"Belarus", BLR, "by"},
    {"Belgium", BEL, "be"},
    {"Bolivia", BOL, "bo"},
    {"Bosnia_and_Herzegovina", BIH, "ba"},
    {"Brazil", BRA, "br"},
    {"Bulgaria", BUL, "bg"},
    {"Burkina_Faso", BFA, "bf"},
    {"Cameroon", CMR, "cm"},
    {"Cape_Verde", CPV, "cv"},
    {"Chile", CHI, "cl"},
    {"China", CHN, "cn"},
    {"Colombia", COL, "co"},
    {"Congo", CGO, "cg"},
    {"Costa_Rica", CRC, "cr"},
    {"Croatia", CRO, "hr"},
    {"Cyprus", CYP, "cy"},
    {"Czech_Republic", CZE, "cz"},
    {"Denmark", DEN, "dk"},
    {"DR_Congo", COD, "cd"},
    {"Ecuador", ECU, "ec"},
    {"Egypt", EGY, "eg"},
    {"England", ENG, "england"},
    {"Estonia", EST, "ee"},
    {"Faroe_Islands", FRO, "fo"},
    {"Fiji", FIJ, "fj"},
    {"Finland", FIN, "fi"},
    {"France", FRA, "fr"},
    {"Gabon", GAB, "ga"},
    {"Georgia", GEO, "ge"},
    {"Germany", GER, "de"},
    {"Ghana", GHA, "gh"},
    {"Gibraltar", GIB, "gi"},
    {"Greece", GRE, "gr"},
    {"Guinea", GUI, "gn"},
    {"Honduras", HON, "hn"},
    {"Hungary", HUN, "hu"},
    {"Iceland", ISL, "is"},
    {"Iran", IRN, "ir"},
    {"Iraq", IRQ, "iq"},
    {"Israel", ISR, "il"},
    {"Italy", ITA, "it"},
    {"Ivory_Coast", CIV, "ci"},
    {"Japan", JPN, "jp"},
    {"Kazakhstan", KAZ, "kz"},
    {"Kosovo", KVX, "kosovo"},
    {"Latvia", LVA, "lv"},
    {"Libya", LBY, "ly"},
    {"Liechtenstein", LIE, "li"},
    {"Lithuania", LTU, "lt"},
    {"Luxembourg", LUX, "lu"},
    {"Macedonia", MKD, "mk"},
    {"Mali", MLI, "ml"},
    {"Malta", MLT, "mt"},
    {"Mexico", MEX, "mx"},
    {"Moldova", MDA, "md"},
    {"Montenegro", MNE, "me"},
    {"Morocco", MAR, "ma"},
    {"Netherlands", NED, "nl"},
    {"New_Caledonia", NCL, "nc"},
    {"New_Zealand", NZL, "nz"},
    {"Nigeria", NGA, "ng"},
    {"Northern_Ireland", NIR, "northern_ireland"},
    {"Norway", NOR, "no"},
    {"Panama", PAN, "pa"},
    {"Papua_New_Guinea", PNG, "pg"},
    {"Paraguay", PAR, "py"},
    {"Peru", PER, "pe"},
    {"Poland", POL, "pl"},
    {"Portugal", POR, "pt"},
    {"Qatar", QAT, "qa"},
    {"Republic_of_Ireland", IRL, "ie"},
    {"Romania", ROU, "ro"},
    {"Russia", RUS, "ru"},
    {"San_Marino", SMR, "sm"},
    {"Saudi_Arabia", KSA, "sa"},
    {"Scotland", SCO, "_scotland"},
    {"Senegal", SEN, "sn"},
    {"Serbia", SRB, "rs"},
    {"Slovakia", SVK, "sk"},
    {"Slovenia", SVN, "si"},
    {"Solomon_Islands", SOL, "sb"},
    {"South_Africa", RSA, "za"},
    {"South_Korea", KOR, "kr"},
    {"Spain", ESP, "es"},
    {"Sweden", SWE, "se"},
    {"Switzerland", SUI, "ch"},
    {"Syria", SYR, "sy"},
    {"Tahiti", TAH, "pf"},
    {"Thailand", THA, "th"},
    {"Trinidad_and_Tobago", TRI, "tt"},
    {"Tunisia", TUN, "tn"},
    {"Turkey", TUR, "tr"},
    {"Uganda", UGA, "ug"},
    {"Ukraine", UKR, "ua"},
    {"United_Arab_Emirates", UAE, "ae"},
    {"United_States", USA, "us"},
    {"Uruguay", URU, "uy"},
    {"Uzbekistan", UZB, "uz"},
    {"Venezuela", VEN, "ve"},
    {"Wales", WAL, "_wales"},
    {"Zambia", ZAM, "zm"},
};

// `column` is a pointer to the member to compare, so one search serves ids, nationalities and
// countries. The result points into the shared list and holds only until that list is changed, so
// the callers here use it at once. Null means that no row matches.
template <class Value, class Column>
const TournamentFlags* findRow(const Value& value, Column column)
{
    flag_init();
    const auto row = std::ranges::find(Soccer::flagDataList, value, column);
    return row == Soccer::flagDataList.end() ? nullptr : &*row;
}

// The default icon stands in only for a missing row. A row whose picture was not found holds a
// null flag, and that is returned as it is.
gfx::SpriteRef flagOf(const TournamentFlags* row)
{
    // Fetched at the first call and then kept, not at program start.
    static const gfx::SpriteRef icon_Default = sprites::icon("sports_soccer");
    return row ? row->flag : icon_Default;
}

}

void flag_init()
{
    // Any row at all counts as filled, so rows added before the first call would keep the
    // countries out.
    if (!Soccer::flagDataList.empty())
        return;

    // Cheap enough to do in one go, because `flagSprite` leaves reading and drawing until a flag
    // is first shown.
    for (const Country& country : countries) {
        const std::string id = asciiUpper(country.name);
        Soccer::flagDataList.push_back({.ID = id,
                                        .stringID = "S_C_" + std::string(country.name),
                                        .nationality = country.nationality,
                                        .flag = flagSprite(country.picture)});
    }
}

// The comparison is exact, so the id must be in capitals: "FRANCE" finds its row, "France" gets
// the default icon.
gfx::SpriteRef getFlag(std::string_view ID)
{
    return flagOf(findRow(ID, &TournamentFlags::ID));
}

// `NONE` has no line in the list of countries, so it gets the default icon.
gfx::SpriteRef getFlag(g_Nationality nat)
{
    return flagOf(findRow(nat, &TournamentFlags::nationality));
}

gfx::SpriteRef getFlagClub(const Team& team)
{
    const std::shared_ptr<League> league = League::findLeague(team.team, true);
    // A team without a league skips the search and gets the default icon.
    return flagOf(league ? findRow(league->country, &TournamentFlags::country) : nullptr);
}

// A team counts as a country when its id equals a row's: "SPAIN" gives the text for "S_C_Spain" in
// the table of strings. Any other team keeps its own name, untranslated.
std::string getClubOrCountry(const Team& team)
{
    const TournamentFlags* row = findRow(team.team, &TournamentFlags::ID);
    return row ? Strings::getString(row->stringID) : team.name;
}

}
