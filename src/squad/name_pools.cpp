/*
 * Gives a member a nationality and the string IDs of a first name and a surname. The league's
 * country, or failing that the team, leads to an origin, which names one or two pools; a pool
 * holds no names, only how many of each kind there are. A random number within that count then
 * completes the ID. The tables depend on each other through their codes: each one an origin leads
 * to must have a row among the pools.
 */
#include "squad/name_pools.h"

#include "engine/core/random.h"
#include "squad/member.h"

#include <algorithm>

namespace {

using enum g_Nationality;

// clang-format off
constexpr NamePool pools[] = {
    {"ALB", 45, 50}, {"ALG", 20, 20}, {"ARB", 596, 490}, {"ARM", 30, 30}, {"AZE", 20, 30}, {"BFA", 30, 129},
    {"BIH", 90, 180}, {"BLR", 30, 70}, {"BUL", 140, 165}, {"CGO", 50, 395}, {"CHN", 150, 200}, {"CIV", 50, 50},
    {"CMR", 61, 276}, {"CRO", 162, 503}, {"CZE", 108, 432}, {"DEN", 124, 167}, {"ENG", 85, 260}, {"ESP", 70, 150},
    {"EST", 175, 155}, {"FIJ", 42, 158}, {"FIN", 134, 386}, {"FRA", 110, 150}, {"FRO", 27, 20}, {"GAB", 89, 151},
    {"GEO", 44, 308}, {"GER", 80, 240}, {"GHA", 32, 269}, {"GRE", 102, 307}, {"GUI", 50, 64}, {"HUN", 66, 324},
    {"IRL", 73, 227}, {"IRN", 77, 79}, {"ISL", 74, 48}, {"ISR", 70, 155}, {"ITA", 100, 200}, {"JPN", 122, 100},
    {"KAZ", 20, 22}, {"KOR", 291, 83}, {"LBY", 19, 50}, {"LIE", 43, 58}, {"LTU", 120, 170}, {"LUX", 110, 36},
    {"LVA", 257, 54}, {"MDA", 23, 17}, {"MKD", 75, 47}, {"MLI", 53, 82}, {"MLT", 113, 36}, {"MNE", 48, 85},
    {"NCL", 52, 22}, {"NED", 320, 121}, {"NGA", 152, 55}, {"NOR", 169, 340}, {"NZL", 52, 30}, {"PNG", 32, 34},
    {"POL", 134, 41}, {"POR", 114, 211}, {"ROU", 177, 93}, {"RSA", 33, 143}, {"RUS", 168, 113}, {"SCO", 92, 178},
    {"SEN", 51, 240}, {"SOL", 25, 32}, {"SRB", 260, 100}, {"SUI", 61, 53}, {"SVK", 67, 114}, {"SVN", 102, 83},
    {"SWE", 141, 151}, {"TAH", 74, 32}, {"THA", 52, 20}, {"TRI", 73, 56}, {"TUR", 552, 88}, {"UGA", 32, 101},
    {"UKR", 87, 333}, {"USA", 80, 100}, {"UZB", 66, 86}, {"WAL", 66, 61}, {"ZAM", 49, 92},
};
// clang-format on

/// Where a team's members come from and what they are called.
struct Origin {
    // Used only to look up a row; the draw itself doesn't read it.
    std::string_view team;
    // Must have a pool of the same code unless `pool` names another, as BOLIVIA does with ESP.
    g_Nationality nationality;
    std::string_view pool = {};       ///< Empty for the pool that has the nationality's own code.
    int percent = 100;                ///< How often a name is from `pool`...
    // Left empty by most rows, and then percent is never looked at.
    std::string_view secondPool = {}; ///< ...and not from this one.
};

// clang-format off
constexpr Origin nationalTeams[] = {
    {"ALBANIA", ALB}, {"ALGERIA", ALG}, {"ARMENIA", ARM}, {"AZERBAIJAN", AZE}, {"BELARUS", BLR},
    {"BOSNIA_AND_HERZEGOVINA", BIH}, {"BULGARIA", BUL}, {"BURKINA_FASO", BFA}, {"CAMEROON", CMR}, {"CHINA", CHN},
    {"CONGO", CGO}, {"CROATIA", CRO}, {"CZECH_REPUBLIC", CZE}, {"DENMARK", DEN}, {"ENGLAND", ENG}, {"ESTONIA", EST},
    {"FAROE_ISLANDS", FRO}, {"FIJI", FIJ}, {"FINLAND", FIN}, {"FRANCE", FRA}, {"GABON", GAB}, {"GEORGIA", GEO},
    {"GERMANY", GER}, {"GHANA", GHA}, {"GREECE", GRE}, {"GUINEA", GUI}, {"HUNGARY", HUN}, {"ICELAND", ISL},
    {"IRAN", IRN}, {"ISRAEL", ISR}, {"ITALY", ITA}, {"IVORY_COAST", CIV}, {"JAPAN", JPN}, {"KAZAKHSTAN", KAZ},
    {"LATVIA", LVA}, {"LIBYA", LBY}, {"LIECHTENSTEIN", LIE}, {"LITHUANIA", LTU}, {"LUXEMBOURG", LUX},
    {"MACEDONIA", MKD}, {"MALI", MLI}, {"MALTA", MLT}, {"MOLDOVA", MDA}, {"MONTENEGRO", MNE}, {"NETHERLANDS", NED},
    {"NEW_CALEDONIA", NCL}, {"NEW_ZEALAND", NZL}, {"NIGERIA", NGA}, {"NORWAY", NOR}, {"PAPUA_NEW_GUINEA", PNG},
    {"POLAND", POL}, {"PORTUGAL", POR}, {"REPUBLIC_OF_IRELAND", IRL}, {"ROMANIA", ROU}, {"RUSSIA", RUS},
    {"SCOTLAND", SCO}, {"SENEGAL", SEN}, {"SERBIA", SRB}, {"SLOVAKIA", SVK}, {"SLOVENIA", SVN},
    {"SOLOMON_ISLANDS", SOL}, {"SOUTH_AFRICA", RSA}, {"SOUTH_KOREA", KOR}, {"SPAIN", ESP}, {"SWEDEN", SWE},
    {"SWITZERLAND", SUI}, {"TAHITI", TAH}, {"THAILAND", THA}, {"TRINIDAD_AND_TOBAGO", TRI}, {"TURKEY", TUR},
    {"UGANDA", UGA}, {"UKRAINE", UKR}, {"UNITED_STATES", USA}, {"UZBEKISTAN", UZB}, {"WALES", WAL}, {"ZAMBIA", ZAM},

    {"BOLIVIA", BOL, "ESP"}, {"CHILE", CHI, "ESP"}, {"COLOMBIA", COL, "ESP"}, {"COSTA_RICA", CRC, "ESP"},
    {"ECUADOR", ECU, "ESP"}, {"HONDURAS", HON, "ESP"}, {"MEXICO", MEX, "ESP"}, {"PANAMA", PAN, "ESP"},
    {"PARAGUAY", PAR, "ESP"}, {"PERU", PER, "ESP"}, {"URUGUAY", URU, "ESP"}, {"VENEZUELA", VEN, "ESP"},
    {"EGYPT", EGY, "ARB"}, {"IRAQ", IRQ, "ARB"}, {"MOROCCO", MAR, "ARB"}, {"QATAR", QAT, "ARB"},
    {"SAUDI_ARABIA", KSA, "ARB"}, {"SYRIA", SYR, "ARB"}, {"TUNISIA", TUN, "ARB"}, {"UNITED_ARAB_EMIRATES", UAE, "ARB"},
    {"AUSTRALIA", AUS, "ENG"}, {"GIBRALTAR", GIB, "ENG"}, {"BRAZIL", BRA, "POR"}, {"CAPE_VERDE", CPV, "POR"},
    {"AUSTRIA", AUT, "GER"}, {"DR_CONGO", COD, "CGO"}, {"KOSOVO", KVX, "ALB"}, {"NORTHERN_IRELAND", NIR, "IRL"},
    {"SAN_MARINO", SMR, "ITA"},

    {"ANDORRA", AND, "FRA", 50, "ESP"}, {"ARGENTINA", ARG, "ESP", 80, "ITA"},
    {"BELGIUM", BEL, "FRA", 50, "NED"}, {"CYPRUS", CYP, "GRE", 50, "TUR"},
};
// clang-format on

constexpr std::pair<s_Country, g_Nationality> leagueCountries[] = {
    {s_Country::SPAIN, ESP},  {s_Country::GERMANY, GER}, {s_Country::ITALY, ITA},
    {s_Country::FRANCE, FRA}, {s_Country::USA, USA},     {s_Country::CHINA, CHN},
};

// The league's country comes first, so in the six countries listed the team's name has no
// influence. Otherwise the name is looked up among the national teams, and one that isn't there
// counts as English.
Origin originOf(std::string_view team, s_Country leagueCountry)
{
    for (const auto& [country, nationality] : leagueCountries)
        if (country == leagueCountry)
            return {team, nationality};

    // The name has to match exactly, underscores and capitals included.
    const auto found = std::ranges::find(nationalTeams, team, &Origin::team);
    // The fallback has no pool of its own set, so its names come from ENG.
    return found == std::end(nationalTeams) ? Origin{team, ENG} : *found;
}

// The last parameter chooses which count of the pool to use, so one function serves both first
// names and surnames. The prefix has to fit that choice, or the number could run past the strings
// of its kind.
std::string drawName(const Origin& origin, std::string_view prefix, int NamePool::*size)
{
    std::string_view code = origin.pool.empty() ? enumName(origin.nationality) : origin.pool;
    // With ARGENTINA's 80, a draw of 79 stays with ESP and a draw of 80 goes to ITA. Origins with
    // a single pool skip the draw.
    if (!origin.secondPool.empty() && rng::whole(0, 100) >= origin.percent)
        code = origin.secondPool;

    // The result of the search is used unchecked, so a code without a row in pools must never get
    // this far. Check this when adding a nationality or a team.
    const NamePool& pool = *std::ranges::find(pools, code, &NamePool::code);
    // Numbering starts at 1, and the added million keeps every number at seven digits: the seventh
    // first name of ALB is S_NameFirst_ALB_1000007.
    return fmt::format("{}_{}_{}", prefix, code, 1'000'000 + rng::whole(1, pool.*size + 1));
}

}

// The span looks at a constant table that lasts as long as the program, so callers may keep it.
std::span<const NamePool> namePools()
{
    return pools;
}

// The member's team must be set beforehand, as it decides the origin when the league's country
// doesn't. Any nationality and name IDs he already had are overwritten.
void drawNationalityAndName(Member& member, s_Country leagueCountry)
{
    const Origin origin = originOf(member.team, leagueCountry);
    member.nationality = origin.nationality;
    // First name and surname are drawn separately, each choosing its own pool. A member from
    // BELGIUM can therefore have a first name from FRA and a surname from NED, while his
    // nationality stays BEL.
    member.nameFirstID = drawName(origin, "S_NameFirst", &NamePool::firstNames);
    member.nameSurnameID = drawName(origin, "S_NameSurname", &NamePool::surnames);
}
