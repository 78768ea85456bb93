// Which special abilities a member draws, and what those he holds give him.

#include "ai/player.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/team.h"

#include <algorithm>

using Football::Special;
using enum Football::Special;

namespace {

/// The columns of the table of chances.
enum class Role { Keeper, FullBack, WingBack, CentreBack, Midfielder, Playmaker, Striker };

// NONE gives an empty optional, which is how a member without a position ends up with no
// candidates in abilityChances. Each role's place in the enum is also its column in chanceTable,
// so the two must change together.
std::optional<Role> roleOf(Football::Position position)
{
    using Football::Position;
    // clang-format off
    switch (position) {
    case Position::GK:                                                       return Role::Keeper;
    case Position::LB:  case Position::RB:                                   return Role::FullBack;
    case Position::LWB: case Position::RWB:                                  return Role::WingBack;
    case Position::CB:                                                       return Role::CentreBack;
    case Position::LM: case Position::RM: case Position::DM: case Position::CM: return Role::Midfielder;
    case Position::AM: case Position::LW: case Position::RW:                 return Role::Playmaker;
    case Position::CF:                                                       return Role::Striker;
    case Position::NONE:                                                     break;
    }
    // clang-format on
    return std::nullopt;
}

// One row of the table. The chances stand in the order of Role, so the fourth number is for
// CentreBack: 40 for WIDE_BOY. A zero keeps the ability from that role altogether, because
// abilityChances skips it.
struct ChancesByRole {
    Special ability;
    std::array<int, 7> chances;
};

// clang-format off
constexpr ChancesByRole chanceTable[] = {
    {SHOT_STOPPER,       {50,  0,  0,  0,  0,  0,  0}},
    {TACKLER,            {10, 50, 30, 60, 40, 10, 10}},
    {PASS_MASTER,        {10, 20, 20, 20, 40, 30, 20}},
    {HOTSHOT,            { 0, 10, 10, 10, 20, 30, 50}},
    {BULLDOZER,          {10, 20, 10, 30, 20, 20, 30}},
    {WIZARD,             { 0, 20, 20, 10, 10, 30, 20}},
    {SKILFUL,            { 0, 10, 20, 10, 10, 30, 20}},
    {LIGHTNING,          {10, 30, 30, 10, 20, 30, 20}},
    {SOLVARI,            {20, 20, 20, 20, 20, 20, 20}},
    {LONGSHOTS,          { 0, 10, 10, 10, 20, 20, 10}},
    {QUICK_COUNTER,      { 0, 10, 10,  0,  0, 10, 10}},
    {BODY_ON_THE_LINE,   { 0, 10,  0, 20,  0,  0,  0}},
    {CURLY,              {10, 10, 10, 10, 10, 10, 10}},
    {WIDE_BOY,           {50, 10, 10, 40, 20, 10, 20}},
    {AGELESS,            {30, 20, 20, 40, 20, 20, 20}},
    {MATURE,             {20, 20, 20, 20, 20, 20, 20}},
    {OVERRATED,          {20, 20, 20, 20, 20, 20, 20}},
    {ACCELERATION,       {10, 30, 30, 20, 20, 30, 20}},
    {UNDERRATED,         {20, 20, 20, 20, 20, 20, 20}},
    {LAZY,               {10, 10, 10, 10, 10, 10, 10}},
    {LATE_TO_THE_PARTY,  {10, 10, 10, 10, 10, 10, 10}},
    {BIG_KICK,           {30, 10, 10, 10, 10, 10, 10}},
    {SLIDER,             { 0, 20, 20, 20, 10, 10,  5}},
    {SUPER_SUB,          {10, 10, 10, 10, 10, 10, 10}},
    {INTIMIDATE,         {10,  5,  5, 10, 20,  5,  5}},
    {MASCOT,             { 0,  5,  5,  5,  5, 20, 30}},
    {GIANT_KILLER,       {10, 10, 10, 10, 10, 10, 10}},
    {FLAT_TRACK_BULLY,   {10, 10, 10, 10, 10, 10, 10}},
    {BIG_EARNER,         {10, 10, 10, 10, 10, 20, 20}},
    {LOW_WAGE,           {10, 10, 10, 10, 10, 10, 10}},
    {COMEBACK_KING,      {10, 10, 10, 10, 10, 10, 10}},
    {HOMER,              {10, 10, 10, 10, 10, 10, 10}},
    {HEADLESS_CHICKEN,   { 0, 10, 10,  5, 10, 20, 10}},
    {RECEIVER,           { 0,  0, 10,  0, 10, 20, 20}},
    {PARK_THE_BUS,       { 0, 20, 10, 20, 10,  0,  0}},
    {GEGENPRESS,         { 0, 20, 20, 20, 20, 10,  5}},
    {TIKI_TAKA,          { 0, 10, 10, 10, 20, 20, 10}},
    {BOSS_THE_BACK_FOUR, { 0,  0,  0,  0,  0,  0, 10}},
    {BOSS_THE_MIDFIELD,  { 0,  0,  0,  0, 20, 10,  0}},
    {IN_THE_POCKET,      { 0, 20,  0, 30,  0,  0,  0}},
    {VERSATILE,          {10, 10, 10, 10, 10, 10, 10}},
    {BIG_TIME,           {10, 10, 10, 10, 10, 10, 10}},
};
// clang-format on

/// These are about money, ageing or a home ground, none of which a tournament has.
constexpr Special leagueOnly[] = {SOLVARI, AGELESS, MATURE, OVERRATED, UNDERRATED, BIG_EARNER, LOW_WAGE, HOMER};

// Holding either half of a pair bars both halves in mayDraw. No ability is in two pairs, and
// mayDraw relies on that, since it returns at the first pair that matches.
constexpr std::pair<Special, Special> opposites[] = {{OVERRATED, UNDERRATED}, {BIG_EARNER, LOW_WAGE}};

// Decides whether an ability may be offered to this member at all; how likely it then is comes
// from chanceTable.
bool mayDraw(const Member& member, Special ability)
{
    if (Game_GlobalVar::gameZenithMode && std::ranges::count(leagueOnly, ability) > 0)
        return false;
    // For a paired ability this also catches a duplicate: a member with LOW_WAGE can draw neither
    // BIG_EARNER nor a second LOW_WAGE.
    for (const auto& [one, other] : opposites)
        if (ability == one || ability == other)
            return !member.haveAbility(one) && !member.haveAbility(other);
    // Reached only by abilities without an opposite, for which it is enough that the member
    // doesn't hold them yet.
    return !member.haveAbility(ability);
}

/// Whether the moment that a situational ability waits for has come.
bool situationHolds(Special ability, const Member& member, const Team& side)
{
    // The match is dereferenced unchecked, so call this only while one is being played.
    // getAbilityBonusHighest asks isInMatch first.
    const Match& match = *Soccer::matchCurrent;
    const bool usersSide = isUsers(side);
    // A side that isn't the user's is taken to be teamOpponent, whose own opponent is then the
    // user's team.
    const Team& opponent = usersSide ? *Soccer::teamOpponent : *Soccer::teamPlayer;

    switch (ability) {
    case LATE_TO_THE_PARTY: return member.match_Var.played_60mins;
    case SUPER_SUB: return member.subs && !member.match_Var.onBench;
    // Both comparisons of quality are strict, so between equal teams neither GIANT_KILLER nor
    // FLAT_TRACK_BULLY holds.
    case GIANT_KILLER: return side.quality < opponent.quality;
    case FLAT_TRACK_BULLY: return opponent.quality < side.quality;
    case COMEBACK_KING:
        // The scores are kept by user and opponent, not by side, so the comparison has to turn
        // round for the opponent's members. A level score is not yet a comeback.
        return usersSide ? match.score_teamPlayer < match.score_teamOpponent
                         : match.score_teamOpponent < match.score_teamPlayer;
    // Compares addresses, so side must be the match's own team object and not a copy of it.
    case HOMER: return &side == match.homeTeam.get();
    // Abilities without a moment of their own never count towards getAbilityBonusHighest.
    default: return false;
    }
}

}

// Lets the five separate fields be walked as one list, in slot order. The pointers lead into this
// member, so writing through them changes him, and they must not be kept after he is moved or
// destroyed.
std::array<std::optional<Abilities>*, 5> Member::specials()
{
    return {&special_01, &special_02, &special_03, &special_04, &special_05};
}

std::array<const std::optional<Abilities>*, 5> Member::specials() const
{
    return {&special_01, &special_02, &special_03, &special_04, &special_05};
}

// Slots are numbered from 1 to 5 here. A number outside that range and an empty slot both give
// nullptr. The pointer still belongs to the member and goes stale when the slot is refilled.
const Abilities* Member::special(int number) const
{
    const auto slots = specials();
    // The range is tested before the index is used, and the slot before its content is; the order
    // of the conditions matters.
    return number >= 1 && number <= std::ssize(slots) && *slots[number - 1] ? &**slots[number - 1] : nullptr;
}

bool Member::haveAbility(Special ability) const
{
    for (const auto* slot : specials())
        if (*slot && (*slot)->ability == ability)
            return true;
    return false;
}

// Adds up every slot with this ability, so two at 0.1 give 0.2. It is 0 when none is held, which
// lets callers use the result without asking haveAbility.
float Member::getAbilityBonus(Special ability) const
{
    float sum = 0;
    for (const auto* slot : specials())
        if (*slot && (*slot)->ability == ability)
            sum += (*slot)->bonus;
    return sum;
}

// Built afresh on each call, since what mayDraw allows changes with every ability gained. The list
// is empty for a member without a position.
std::vector<AbilityChance> Member::abilityChances() const
{
    std::vector<AbilityChance> candidates;
    if (const auto role = roleOf(position_primary))
        for (const auto& [ability, chances] : chanceTable)
            if (const int chance = chances[static_cast<int>(*role)]; chance > 0 && mayDraw(*this, ability))
                candidates.push_back({ability, chance});
    return candidates;
}

// Fills the first empty slot and no more; a member with all five taken is left as he is. The
// candidates are listed before the slot is written, so they are checked against what he held until
// now. numAbilities is only handed on to the draw and doesn't set how many slots are filled.
void Member::generateAbility(int numAbilities)
{
    for (auto* slot : specials())
        if (!*slot) {
            *slot = Abilities::generateAbility(abilityChances(), numAbilities);
            return;
        }
}

// Gives an empty string for a slot that is empty or doesn't exist, so a screen can ask for all
// five without checking.
std::string Member::getAbilityText(int number) const
{
    const Abilities* held = special(number);
    return held ? Strings::getString(held->stringID) + " " + held->getAbilityBonusAsPercentage() : "";
}

// Different abilities don't add up here: with GIANT_KILLER at 0.1 and HOMER at 0.2 both holding,
// the result is 0.2. Outside a match it is 0. The side comes from player, which must have a team
// once a match is on.
float Member::getAbilityBonusHighest(const Player& player)
{
    float highest = 0;
    if (Soccer::isInMatch())
        for (const auto* slot : specials())
            if (*slot && situationHolds((*slot)->ability, *this, *player.team))
                highest = std::max(highest, getAbilityBonus((*slot)->ability));

    // Set on every call, even outside a match, so the mark goes out again once the moment has
    // passed.
    match_Var.underSpecialAffectingAllAttributes = highest > 0;
    return highest;
}
