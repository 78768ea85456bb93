/*
 * Builds a new squad member from a `MemberOrder` by a chain of random draws, each reading what
 * earlier ones wrote into the same `Member`. `createMember` sets the order: birthday, quality, age
 * stages and potential first, then name and skin, and last the positions, attributes and
 * abilities. `Team::CreatePlayerNull` draws nothing and makes a placeholder instead. Ids for both
 * come from counters in `Soccer::saveData`, so they run on from one call to the next.
 */
#include "squad/new_member.h"

#include "career/leagues/league.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "shell/debug_log.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/random_draws.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/name_pools.h"
#include "squad/team.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using Game_GlobalFunc::RandomGaussian;
using Game_GlobalFunc::RandomRoll;
using Game_GlobalFunc::RandomSkew;
using enum Football::Position;

namespace {

void drawBirthday(Member& member, bool youth)
{
    constexpr int year = 365;
    const bool typical = rng::whole(0, 1000) <= 750;
    const auto [youngest, oldest] =
        youth ? (typical ? std::pair(17, 22) : std::pair(15, 19)) : (typical ? std::pair(22, 30) : std::pair(28, 36));
    // A year counts as 365 days, so the shortest draw for 17 years is 6205 days, a few days before
    // a seventeenth birthday. The age is worked out from the date afterwards, so the two agree.
    member.dob = Soccer::saveData.gameDate.addDays(-rng::whole(youngest * year, oldest * year));
    member.ageYears = Game_GlobalFunc::calcAge(member.dob);
}

/// A youth falls short by up to one point for each year he is under 21.
float drawQuality(const Member& member, const MemberOrder& order)
{
    constexpr int grownUp = 21;
    if (!order.youth || member.ageYears > grownUp)
        return order.quality;
    // At 17 the shortfall is 0 to 4000 thousandths, so an order of 20 gives 16 to 20. At 21
    // nothing is taken off. The floor of 1 is for low orders, such as 3 less 5 points.
    return std::max(order.quality - RandomGaussian(0, (grownUp - member.ageYears) * 1000) / 1000.0f, 1.0f);
}

// Each range starts a year after the stage before it, which keeps mature, peak, decline and
// retirement in rising order. The potential draws rely on that when they compare the age with one
// stage after another.
void drawAgeStages(Member& member)
{
    member.age_mature = RandomGaussian(17, 24);
    member.age_peak = RandomGaussian(member.age_mature + 1, 28);
    member.age_decline = RandomGaussian(member.age_peak + 1, 36);
    member.age_retire = member.age_decline <= 31 ? RandomGaussian(32, 35)
                                                 : RandomGaussian(member.age_decline + 1, member.age_decline + 5);
}

// Picks a ceiling by phase, then sets the potential a random part of the way up to it. With
// quality 20, no boost and an age between mature and peak, the ceiling is 23, and a draw of 400
// thousandths gives 20 + 3 * 400 / 1000 = 21.2.
void drawRisingPotential(Member& member, const Team& club, float boost)
{
    std::string_view maturity = "Peak";
    float top = member.quality + 0.5f + boost;
    if (member.ageYears < member.age_mature) {
        maturity = "Youth";
        // Before maturity the ceiling depends on the club and not on the member. One who already
        // matches it gets a single point of room instead.
        top = club.quality + 3 + boost;
        if (member.quality >= top)
            top = member.quality + 1;
    } else if (member.ageYears < member.age_peak) {
        maturity = "Mature";
        top = member.quality + 3 + boost;
    }

    const int thousandths = RandomSkew(0, 1000, Game_Settings::PotentialPlayers);
    member.potential = std::max(member.quality + (top - member.quality) * thousandths / 1000, member.quality);
    Debug_Log::Out(2,
                   "Team.CreatePlayer: tempPlayer.quality = {0}, tempPlayer.potential = {1}, team.quality = {2}, "
                   "tempPotential_low = {0}, tempPotential_max = {3}, maturity = {4}",
                   member.quality, member.potential, club.quality, top, maturity);
}

void drawDecliningPotential(Member& member)
{
    // Taken before the market boost, so those 0 to 2 points raise the quality but not this
    // starting value.
    member.potential = member.quality;
    // A veteran on the market must be worth a look.
    if (member.transfer_Listed && member.quality < 27) {
        const int boost = rng::whole(0, 3);
        Debug_Log::Out(2, Debug_Log::YELLOW,
                       "Team.CreatePlayer: tempPlayer.ID = {}, tempPlayer.ageYears = {}, tempPlayer.age_decline = {}, "
                       "tempPlayer.quality (before boost) = {}, tempTransferListBoost = {}",
                       member.ID, member.ageYears, member.age_decline, member.quality, boost);
        member.quality += boost;
    }
    member.decliningPotentialWithAge(member.ageYears - member.age_decline);
}

/// Returns how much of the order's potential boost went into it.
float drawPotential(Member& member, const Team& club, const MemberOrder& order)
{
    // Stays 0 in zenith mode and from the decline onwards, where the order's boost is not applied,
    // so `createMember` does not subtract it when judging abilities.
    float boostUsed = 0;
    if (Game_GlobalVar::gameZenithMode) {
        const int headroom = maths::truncateToInt(Football::maxAttributeWhole) - maths::truncateToInt(member.quality);
        member.potential = member.quality + RandomSkew(0, headroom, 0);
    } else {
        if (member.ageYears < member.age_decline) {
            boostUsed = order.potentialBoost;
            drawRisingPotential(member, club, boostUsed);
        } else {
            drawDecliningPotential(member);
        }
        if (order.maxPotential > 0)
            member.potential = std::min(member.potential, order.maxPotential);
    }
    member.potential_init = member.potential = maths::clamp(member.potential, 1.0f, Football::maxAttribute);
    return boostUsed;
}

// One row of the table below. Rows are rolled from top to bottom, so a row with `needs` must stand
// below the one that grants that position: an LB gets RWB only after RB, which makes 40% of 25%,
// or 10% overall. GK has no row and draws nothing here.
struct SecondaryChance {
    Football::Position primary;
    int percent;
    Football::Position secondary;
    Football::Position needs = NONE; ///< Rolled only when this one has been gained.
};

// clang-format off
constexpr SecondaryChance secondaryChances[] = {
    {LB,  40, RB},  {LB,  25, RWB, RB}, {LB,  10, RM, RB},  {LB,  40, LWB}, {LB,  10, LM}, {LB,  5, DM},
    {LWB, 40, RWB}, {LWB, 25, RB, RWB}, {LWB, 10, RM, RWB}, {LWB, 40, LB},  {LWB, 10, LM}, {LWB, 5, DM},
    {CB,  25, LB},  {CB,  25, RB},      {CB,  15, DM},      {CB,   5, CM},
    {RB,  40, LB},  {RB,  25, LWB, LB}, {RB,  10, LM, LB},  {RB,  40, RWB}, {RB,  10, RM}, {RB,  5, DM},
    {RWB, 40, LWB}, {RWB, 25, LB, LWB}, {RWB, 10, LM, LWB}, {RWB, 40, RB},  {RWB, 10, RM}, {RWB, 5, DM},
    {LM,  40, RM},  {LM,  15, RWB, RM}, {LM,  10, RW, RM},  {LM,  25, LWB}, {LM,  50, LW},
    {RM,  40, LM},  {RM,  15, LWB, LM}, {RM,  10, LW, LM},  {RM,  25, RWB}, {RM,  50, RW},
    {DM,  75, CM},  {DM,  15, AM, CM},
    {CM,  25, DM},  {CM,  25, AM},      {CM,  15, LM},      {CM,  15, RM},
    {AM,  75, CM},  {AM,  15, CF},      {AM,  25, LW},      {AM,  25, RW},
    {LW,  50, RW},  {LW,  25, RM, RW},  {LW,  50, LM},      {LW,  50, AM},  {LW,  15, CF},
    {RW,  50, LW},  {RW,  25, LM, LW},  {RW,  50, RM},      {RW,  50, AM},  {RW,  15, CF},
    {CF,  25, AM},  {CF,  25, LW},      {CF,  25, RW},      {CF,  10, CM},
};
// clang-format on

bool playsSecondary(const Member& member, Football::Position position)
{
    return std::ranges::count(member.positions_secondary, position) > 0;
}

void drawSecondaryPositions(Member& member)
{
    for (const SecondaryChance& chance : secondaryChances) {
        const bool open =
            chance.primary == member.position_primary && (chance.needs == NONE || playsSecondary(member, chance.needs));
        if (open && RandomRoll(chance.percent))
            member.positions_secondary.push_back(chance.secondary);
    }
}

// Has to follow `drawPotential`, which can still raise the quality. The quality worked out again
// from the attributes is only compared: a gap above 0.001 is logged and nothing is corrected.
void drawAttributes(Member& member)
{
    member.setAttributesFromQuality();
    const float reached = member.getQuality(false);
    if (std::abs(reached - member.quality) > 0.001f)
        Debug_Log::Out(
            3, Debug_Log::ORANGE,
            "Team.CreatePlayer: WARNING! ID = {}, tempPlayer.quality = {}, tempPlayer.getQuality() = {}, do not match!",
            member.ID, member.quality, reached);
}

/// The further a member stands out from his team, the likelier he is to have abilities, and the more of them.
void drawAbilities(Member& member, float aboveTeam)
{
    // The lowest draws that succeed, for the first ability and for each further slot. Draws run
    // from 1 to 9999, so {8500, 8000} means about 15% for a first ability and then about 20% per
    // slot; the top tier gives about 25% and 60%.
    struct Thresholds {
        int first, further; ///< Out of 10,000.
    };
    const Thresholds needed = aboveTeam < 1   ? Thresholds{8500, 8000}
                              : aboveTeam < 3 ? Thresholds{8000, 6000}
                                              : Thresholds{7500, 4000};
    if (rng::whole(1, 10'000) < needed.first)
        return;

    int count = 1;
    for (std::size_t slot = 1; slot < member.specials().size(); ++slot)
        count += rng::whole(1, 10'000) >= needed.further;
    for (int i = 0; i < count; ++i)
        member.generateAbility(count);
}

// The weights are shares of their own sum and need not reach 100: Spain's add up to 80, so its
// first tone has 40 chances in 80. A club without a league gets the `default` row.
std::array<int, 5> skinWeightsOf(s_Country country)
{
    // clang-format off
    switch (country) {
    case s_Country::SPAIN:         return {40, 20, 10,  5,  5};
    case s_Country::GERMANY:       return {50, 10,  5,  5,  5};
    case s_Country::ITALY:         return {30, 20, 20,  5,  5};
    case s_Country::FRANCE:        return {40, 20, 10,  5, 10};
    case s_Country::USA:           return {50,  5,  5,  5, 15};
    case s_Country::CHINA:
    case s_Country::ASIA:          return {10, 50, 10,  5,  5};
    case s_Country::AFRICA:        return { 5,  5, 10, 20, 50};
    case s_Country::AMERICA_NORTH: return {50, 10, 20,  5, 20};
    case s_Country::AMERICA_SOUTH: return {20, 30, 30, 20, 20};
    case s_Country::EUROPE:        return {50, 20, 10, 10, 10};
    case s_Country::OCEANIA:       return {50, 10, 10,  5,  5};
    default:                       return {50,  5,  5,  5, 10};
    }
    // clang-format on
}

}

MemberPtr createMember(const MemberOrder& order)
{
    const Team& club = order.team ? *order.team : *Soccer::teamPlayer;
    const MemberPtr created = std::make_shared<Member>();
    Member& member = *created;
    member.ID = ++Soccer::saveData.squadID;
    member.team = club.team;
    member.position_primary = order.position;
    member.fitness = 100;
    member.transfer_Listed = order.onTransferList;

    drawBirthday(member, order.youth);
    member.quality = drawQuality(member, order);
    drawAgeStages(member);
    const float potentialBoost = drawPotential(member, club, order);

    const auto league = League::findLeague(club.team, true);
    const s_Country country = league ? league->country : s_Country::NONE;
    drawNationalityAndName(member, country);
    member.skinColor = Team::CountrySkinColors(country);

    drawSecondaryPositions(member);
    drawAttributes(member);
    // Gifts are taken off before he is measured against the club. Quality 24 at a club of 20 with
    // a `qualBoost` of 3 stands out by 1; potential 27 with 2 points of boost used stands out by
    // 2. The larger one, 2, picks the tier.
    if (order.abilities)
        drawAbilities(member, std::max(member.quality - club.quality - order.qualBoost,
                                       member.potential - club.quality - (order.qualBoost + potentialBoost)));
    // Has to follow the ability draw, which may grant VERSATILE. The upper bound is exclusive, so
    // he gains 3 to 5 positions.
    if (member.haveAbility(Football::Special::VERSATILE))
        Team::AddSecondaryPositions(member, rng::whole(3, 6));

    member.refreshQualityAndValue();
    return created;
}

// Placeholder ids count down while those of real members count up. Each placeholder needs its own,
// since the squad's record check refuses a repeated id. `dummy` makes the loading code clamp his
// attributes instead of updating them.
MemberPtr Team::CreatePlayerNull()
{
    const MemberPtr placeholder = std::make_shared<Member>();
    placeholder->ID = --Soccer::saveData.nullID;
    placeholder->nameFirstID = "S_NameFirst_NULL";
    placeholder->position_primary = NONE;
    placeholder->dummy = true;
    return placeholder;
}

Football::Position Team::randomPosition(int startPos)
{
    constexpr Football::Position spine[] = {GK, CB, CM, CF};
    constexpr int positions = static_cast<int>(NONE);

    // Draws from `positions` upward fall into four extra places, which are drawn again over the
    // spine, so GK, CB, CM and CF gain extra chances. A `startPos` of 1 leaves GK out of that
    // second draw.
    const int drawn = rng::whole(startPos, positions + std::size(spine));
    return drawn < positions ? static_cast<Football::Position>(drawn)
                             : spine[rng::whole(startPos == 1 ? 1 : 0, std::size(spine))];
}

// Each drawn candidate is erased, so no position is given twice, and the loop ends early when none
// are left. CF and whatever follows it in the enum are never candidates.
void Team::AddSecondaryPositions(Member& member, int number)
{
    std::vector<Football::Position> candidates;
    for (const Football::Position position : enumMembers<Football::Position>())
        if (position < CF && position != member.position_primary && !playsSecondary(member, position))
            candidates.push_back(position);

    for (; number > 0 && !candidates.empty(); --number) {
        const auto drawn = candidates.begin() + rng::whole(0, candidates.size());
        member.positions_secondary.push_back(*drawn);
        candidates.erase(drawn);
    }
}

int Team::CountrySkinColors(s_Country country)
{
    return GenerateSkin(skinWeightsOf(country));
}

// Takes the weights off the roll until it falls below 0. With 40, 20, 10, 5, 5 and a roll of 45,
// the first leaves 5 and the second -15, so the tone is 2. A weight of 0 can never win; when all
// are 0 the loop runs out.
int GenerateSkin(const std::array<int, 5>& weights)
{
    int roll = rng::whole(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (int tone = 1; tone <= std::ssize(weights); ++tone) {
        roll -= weights[tone - 1];
        if (roll < 0)
            return tone;
    }
    return 1;
}
