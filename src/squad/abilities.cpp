/*
 * Turns a special ability into numbers: one table holds its text key, icon, percentage ranges and
 * weight in the market value. A draw goes from `generateAbility`, which picks a candidate by
 * weight, to `initAbility`, which reads the row, and on to `rollBonus`, which sets the strength.
 * `ability` has to be set before `initAbility` runs. The turnover check at the end stands apart
 * and works on the running match.
 */
#include "squad/abilities.h"

#include "ai/player.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "match/match.h"
#include "shell/globals/global_colors.h"
#include "squad/team.h"

#include <algorithm>
#include <array>

using enum Football::Special;

namespace {

/// Whole percentages, both ends included.
struct Range {
    int least, most;
};

/// What an ability rolls for a member who has one, two, three, four or five abilities.
using Tiers = std::array<Range, 5>;

// Neighbouring tiers overlap, so more abilities raise the odds, not each single roll: a member
// with one ability can get 13 % while one with two gets 5 %.
constexpr Tiers standard{{{1, 13}, {5, 16}, {11, 20}, {17, 24}, {20, 25}}};
constexpr Tiers solvari{{{1, 3}, {3, 5}, {5, 7}, {7, 9}, {8, 10}}};
constexpr Tiers wideBoy{{{10, 20}, {18, 28}, {26, 36}, {34, 44}, {42, 50}}};

// Both ends are equal in all five tiers, so the member's number of abilities has no effect and
// `rollBonus` makes no draw.
constexpr Tiers fixed(int percent)
{
    Tiers tiers{};
    tiers.fill({percent, percent});
    return tiers;
}

using Icon = AbilityIcon;

struct Definition {
    Football::Special ability;
    // Completes both text keys: "Wizard" gives "S_Special_Wizard" and "S_Special_Wizard_H".
    std::string_view keyStem;
    Icon icon;
    Tiers tiers;
    // Copied to `value_multipler`. Zero keeps the bonus out of the market value and a negative
    // factor makes it a deduction: -2 with a bonus of 0.1 takes off 20 %.
    float valueMultiplier = 1;
    float Abilities::*attribute = nullptr; ///< The attribute that the bonus also raises.
};

// clang-format off
constexpr Definition definitions[] = {
    {SHOT_STOPPER,       "ShotStopper",     Icon::Goalkeeping, standard,   1,      &Abilities::goalkeeping_bonus},
    {TACKLER,            "Tackler",         Icon::Tackling,    standard,   1,      &Abilities::tackling_bonus},
    {PASS_MASTER,        "PassMaster",      Icon::Passing,     standard,   1,      &Abilities::passing_bonus},
    {HOTSHOT,            "Hotshot",         Icon::Shooting,    standard,   1,      &Abilities::shooting_bonus},
    {BULLDOZER,          "Bulldozer",       Icon::Strength,    standard,   1,      &Abilities::strength_bonus},
    {WIZARD,             "Wizard",          Icon::Dribbling,   standard,   1,      &Abilities::dribbling_bonus},
    {SKILFUL,            "Skilful",         Icon::Skill,       standard,   1,      &Abilities::skill_bonus},
    {LIGHTNING,          "Lightning",       Icon::Speed,       standard,   1,      &Abilities::speed_bonus},
    {SOLVARI,            "Solvaris",        Icon::Cash,        solvari,    2},
    {LONGSHOTS,          "LongShots",       Icon::Shooting,    standard},
    {QUICK_COUNTER,      "QuickCounter",    Icon::Speed,       standard},
    {BODY_ON_THE_LINE,   "BodyOnTheLine",   Icon::Tackling,    standard,   0.75f},
    {CURLY,              "Curly",           Icon::Passing,     standard},
    {WIDE_BOY,           "WideBoy",         Icon::Player,      wideBoy},
    {AGELESS,            "Ageless",         Icon::Age,         standard},
    {MATURE,             "Mature",          Icon::Age,         standard},
    {OVERRATED,          "Overrated",       Icon::Cash,        standard},
    {ACCELERATION,       "Acceleration",    Icon::Speed,       standard},
    {UNDERRATED,         "Underrated",      Icon::Cash,        standard},
    {LAZY,               "Lazy",            Icon::Speed,       standard,   -2},
    {LATE_TO_THE_PARTY,  "LateToTheParty",  Icon::Player,      standard},
    {BIG_KICK,           "BigKick",         Icon::Ball,        standard},
    {SLIDER,             "Slider",          Icon::Tackling,    standard},
    {SUPER_SUB,          "SuperSub",        Icon::Player,      standard},
    {INTIMIDATE,         "Intimidate",      Icon::Player,      standard},
    {MASCOT,             "Mascot",          Icon::Fire,        standard},
    {GIANT_KILLER,       "GiantKiller",     Icon::Player,      standard},
    {FLAT_TRACK_BULLY,   "FlatTrackBully",  Icon::Player,      standard},
    {BIG_EARNER,         "BigEarner",       Icon::Cash,        standard,   0},
    {LOW_WAGE,           "LowWage",         Icon::Cash,        standard,   0},
    {COMEBACK_KING,      "ComebackKing",    Icon::Player,      standard},
    {HOMER,              "Homer",           Icon::Player,      standard},
    {HEADLESS_CHICKEN,   "HeadlessChicken", Icon::Speed,       standard,   -0.25f},
    {RECEIVER,           "Receiver",        Icon::Player,      standard},
    {PARK_THE_BUS,       "ParkTheBus",      Icon::Tackling,    fixed(100), 0.1f},
    {GEGENPRESS,         "Gegenpress",      Icon::Speed,       standard},
    {TIKI_TAKA,          "TikiTaka",        Icon::Passing,     standard,   0.75f},
    {BOSS_THE_BACK_FOUR, "BossTheBackFour", Icon::Strength,    standard},
    {BOSS_THE_MIDFIELD,  "BossTheMidfield", Icon::Strength,    standard},
    {IN_THE_POCKET,      "InThePocket",     Icon::Strength,    standard},
    {VERSATILE,          "Versatile",       Icon::Player,      fixed(100), 0.25f},
    {BIG_TIME,           "BigTime",         Icon::Fire,        standard},
    {CHOPPER,            "Chopper",         Icon::None,        standard},
    {DARK_ARTS,          "DarkArts",        Icon::None,        standard},
    {CARD_MAGNET,        "CardMagnet",      Icon::None,        standard},
    {SICK_NOTE,          "SickNote",        Icon::None,        standard},
    {STROPPY,            "Stroppy",         Icon::None,        standard},
    {GREEDY,             "Greedy",          Icon::None,        standard},
    {ON_FIRE,            "OnFire",          Icon::Fire,        fixed(25)},
    {MORALE_HIGH,        "MoraleHigh",      Icon::Fire,        fixed(10)},
    {MORALE_LOW,         "MoraleLow",       Icon::Fire,        fixed(-10)},
};
// clang-format on

const Definition* definitionOf(Football::Special ability)
{
    // `NONE` has no row, so callers have to handle null.
    const auto found = std::ranges::find(definitions, ability, &Definition::ability);
    return found == std::end(definitions) ? nullptr : found;
}

}

bool Abilities::isMorale(Football::Special ability)
{
    return ability == ON_FIRE || ability == MORALE_HIGH || ability == MORALE_LOW;
}

void Abilities::initAbility(int numAbilities)
{
    const Definition* definition = definitionOf(ability);
    // Set before the early return, so an ability without a row still gets a key, "S_Special_None",
    // while its bonus stays as it was.
    stringID = fmt::format("S_Special_{}", definition ? definition->keyStem : "None");
    if (!definition)
        return;

    if (!isMorale(ability))
        helpStringID = stringID + "_H";
    // The count is held between 1 and 5 and then made an index: 0 and 1 read the first tier, 3 the
    // third, 7 the fifth. Morale awards pass 0 and rely on this.
    const Range range = definition->tiers[std::clamp<int>(numAbilities, 1, definition->tiers.size()) - 1];
    rollBonus(range.least, range.most);
    value_multipler = definition->valueMultiplier;
    // Adds instead of assigning, so a second call on the same record would add a second bonus.
    // Morale abilities name no attribute and can be initialised repeatedly.
    if (definition->attribute)
        this->*definition->attribute += bonus;
}

void Abilities::rollBonus(int min, int max)
{
    // `rng::whole` leaves out its upper end, hence the + 1. A roll of 7 is stored as 0.07.
    bonus = (min == max ? min : rng::whole(min, max + 1)) / 100.0f;
}

std::optional<Abilities> Abilities::generateAbility(const std::vector<AbilityChance>& candidates, int numAbilities)
{
    int total = 0;
    for (const AbilityChance& candidate : candidates)
        total += candidate.chance;

    // Subtracts weights until the roll drops below zero. With weights 3 and 5 the roll is 0 to 7:
    // a 4 leaves 1 after the first candidate and -4 after the second, which is drawn. A candidate
    // of weight 0 is never drawn.
    int roll = rng::whole(0, total);
    for (const AbilityChance& candidate : candidates) {
        roll -= candidate.chance;
        if (roll >= 0)
            continue;
        Abilities drawn;
        drawn.ability = candidate.ability;
        drawn.initAbility(numAbilities);
        return drawn;
    }
    return std::nullopt;
}

AbilityIcon Abilities::getAbilityIcon() const
{
    const Definition* definition = definitionOf(ability);
    return definition ? definition->icon : Icon::None;
}

Color Abilities::getAbilityColor() const
{
    const bool drawback = ability == LAZY || ability == BIG_EARNER || ability == HEADLESS_CHICKEN;
    return drawback ? Game_GlobalVar::ColorNo : Game_GlobalVar::ColorYes;
}

std::string Abilities::getAbilityBonusAsPercentage() const
{
    // Exactly 1 marks all or nothing; `fixed(100)` yields it without rounding error. A negative
    // number brings its own minus sign, so only the plus is added.
    return bonus == 1 ? "" : fmt::format("{}{}%", bonus > 0 ? "+" : "", maths::roundToInt(bonus * 100));
}

void Abilities::checkTurnover_QuickCounter(Team& teamWinPossesion)
{
    // Has to name the side that had the ball until now, so the check must run before the new
    // possession is recorded.
    const auto& holder = Soccer::matchCurrent->teamInPossession;
    if (!holder || &*holder == &teamWinPossesion)
        return;
    for (const auto& player : teamWinPossesion.match_Var.players)
        if (player)
            player->match_Var.wonTurnover = true;
}
