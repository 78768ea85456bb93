/*
 * Holds the built-in formations and tracks how long the user plays each one. `Init` makes one
 * `Tactic` per table row in `Soccer::tacticsList`, and `convertListToDict` indexes the same
 * objects by formation in `Soccer::tactics`. Lookups go through the map, while the achievement
 * check walks the list; as both share the objects, minutes added through one are seen through the
 * other. The map must be rebuilt whenever the list is replaced.
 */
#include "squad/tactic.h"

#include "career/achievements.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"

#include <algorithm>

using Football::Formation;
using Football::Pitch_Across;
using Football::Pitch_Length;

namespace {

// Short names, so that a formation fits on one line.
constexpr Pitch_Length D = Pitch_Length::D, DM = Pitch_Length::DM, M = Pitch_Length::M, AM = Pitch_Length::AM,
                       F = Pitch_Length::F;
constexpr Pitch_Across L = Pitch_Across::L, CL = Pitch_Across::CL, CC = Pitch_Across::CC, CR = Pitch_Across::CR,
                       R = Pitch_Across::R;
using enum Formation;

// `outfield` leaves out the goalkeeper, so entry 0 is slot 1. The order within a row matters:
// `Position::recreate` puts squad entry k into slot k, so moving an entry changes who plays there.
// In 4-3-3 the central forward is entry 7 and goes to squad entry 8.
struct BuiltIn {
    Formation formation;
    std::string_view name;
    std::array<Football::Pitch_Position, Tactic::slots - 1> outfield;
};

// clang-format off
constexpr BuiltIn builtIns[] = {
    {FOUR_FOUR_TWO,        "4-4-2",     {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {M, CL}, {M, CR}, {M, R}, {F, CL}, {F, CR}}}},
    {FOUR_FOUR_ONE_ONE,    "4-4-1-1",   {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {M, CL}, {M, CR}, {M, R}, {AM, CC}, {F, CC}}}},
    {FOUR_ONE_FOUR_ONE,    "4-1-4-1",   {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {M, CL}, {M, CR}, {M, R}, {DM, CC}, {F, CC}}}},
    {FOUR_FIVE_ONE,        "4-5-1",     {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {M, CL}, {M, CR}, {M, R}, {M, CC}, {F, CC}}}},
    {FOUR_ONE_TWO_ONE_TWO, "4-1-2-1-2", {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {DM, CC}, {AM, CC}, {M, R}, {F, CL}, {F, CR}}}},
    {FOUR_TWO_THREE_ONE,   "4-2-3-1",   {{{D, L}, {D, CL}, {D, CR}, {D, R}, {AM, L}, {M, CL}, {M, CR}, {AM, R}, {AM, CC}, {F, CC}}}},
    {FOUR_ONE_THREE_TWO,   "4-1-3-2",   {{{D, L}, {D, CL}, {D, CR}, {D, R}, {AM, L}, {DM, CC}, {AM, CC}, {AM, R}, {F, CL}, {F, CR}}}},
    {FOUR_THREE_ONE_TWO,   "4-3-1-2",   {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {M, CC}, {AM, CC}, {M, R}, {F, CL}, {F, CR}}}},
    {FOUR_THREE_TWO_ONE,   "4-3-2-1",   {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, CL}, {M, CC}, {AM, R}, {M, CR}, {AM, L}, {F, CC}}}},
    {FOUR_THREE_THREE,     "4-3-3",     {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, CC}, {M, CL}, {M, CR}, {F, CC}, {F, CL}, {F, CR}}}},
    {FIVE_THREE_TWO,       "5-3-2",     {{{DM, L}, {D, CL}, {D, CR}, {DM, R}, {D, CC}, {M, CL}, {M, CR}, {M, CC}, {F, CL}, {F, CR}}}},
    {FIVE_FOUR_ONE,        "5-4-1",     {{{D, L}, {D, CL}, {D, CR}, {D, R}, {D, CC}, {M, CL}, {M, CR}, {M, R}, {M, L}, {F, CC}}}},
    {THREE_FIVE_TWO,       "3-5-2",     {{{M, L}, {D, CL}, {D, CR}, {M, R}, {D, CC}, {M, CL}, {M, CR}, {M, CC}, {F, CL}, {F, CR}}}},
    {THREE_FOUR_THREE,     "3-4-3",     {{{F, CC}, {D, CL}, {D, CR}, {D, CC}, {M, L}, {M, CL}, {M, CR}, {M, R}, {F, CL}, {F, CR}}}},
    {THREE_THREE_FOUR,     "3-3-4",     {{{F, L}, {D, CL}, {D, CR}, {D, CC}, {M, CC}, {M, CL}, {M, CR}, {F, R}, {F, CL}, {F, CR}}}},
    {THREE_FOUR_TWO_ONE,   "3-4-2-1",   {{{F, CC}, {D, CL}, {D, CR}, {D, CC}, {DM, L}, {M, CL}, {M, CR}, {DM, R}, {AM, L}, {AM, R}}}},
    {THREE_FOUR_ONE_TWO,   "3-4-1-2",   {{{AM, CC}, {D, CL}, {D, CR}, {D, CC}, {DM, L}, {M, CL}, {M, CR}, {DM, R}, {F, CL}, {F, CR}}}},
    {FOUR_TWO_FOUR,        "4-2-4",     {{{D, L}, {D, CL}, {D, CR}, {D, R}, {F, L}, {M, CL}, {M, CR}, {F, R}, {F, CL}, {F, CR}}}},
    {FOUR_FOUR_TWO_ATK,    "4-4-2-ATK", {{{D, L}, {D, CL}, {D, CR}, {D, R}, {AM, L}, {M, CL}, {M, CR}, {AM, R}, {F, CL}, {F, CR}}}},
    {FOUR_FOUR_TWO_DEF,    "4-4-2-DEF", {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {DM, CL}, {DM, CR}, {M, R}, {F, CL}, {F, CR}}}},
    {FIVE_FIVE_ZERO,       "5-5-0",     {{{D, L}, {D, CL}, {D, CR}, {D, R}, {D, CC}, {M, CL}, {M, CR}, {M, R}, {M, L}, {M, CC}}}},
    {TWO_FOUR_FOUR,        "2-4-4",     {{{F, L}, {D, CL}, {D, CR}, {F, R}, {M, L}, {M, CL}, {M, CR}, {M, R}, {F, CL}, {F, CR}}}},
    {FIVE_TWO_THREE,       "5-2-3",     {{{DM, L}, {D, CL}, {D, CR}, {DM, R}, {D, CC}, {M, CL}, {M, CR}, {F, CC}, {F, CL}, {F, CR}}}},
    {FIVE_TWO_ONE_TWO,     "5-2-1-2",   {{{D, L}, {D, CL}, {D, CR}, {D, R}, {D, CC}, {M, CL}, {M, CR}, {AM, CC}, {F, CL}, {F, CR}}}},
    {CUSTOM_01,            "Custom_01", {{{D, L}, {D, CL}, {D, CR}, {D, R}, {M, L}, {M, CL}, {M, CR}, {M, R}, {AM, CL}, {F, CR}}}},
};
// clang-format on

void giveShape(Tactic& tactic, const BuiltIn& shape)
{
    // The played time and the attack and defence places are left alone, so a shape can be given
    // again to a tactic already in use.
    tactic.formation = shape.formation;
    tactic.name = shape.name;
    tactic.formation_length_default[0] = Pitch_Length::GK;
    tactic.formation_across_default[0] = CC;
    for (int slot = 1; slot < Tactic::slots; ++slot) {
        tactic.formation_length_default[slot] = shape.outfield[slot - 1].lengthways;
        tactic.formation_across_default[slot] = shape.outfield[slot - 1].across;
    }
}

void awardIfThreeFormationsUsed()
{
    // Three formations must each reach this many minutes: times of 270, 300 and 269 are not enough
    // outside zenith mode.
    const float minutesNeeded = Game_GlobalVar::gameZenithMode ? 90 : 270;
    const auto usedEnough = [&](const TacticPtr& tactic) { return tactic->achievement_timeUsed >= minutesNeeded; };
    if (std::ranges::count_if(Soccer::tacticsList, usedEnough) < 3)
        return;

    // Every formation starts again from 0, including those that fell short. Otherwise the next
    // call would find the same three and complete the achievement again.
    for (const TacticPtr& tactic : Soccer::tacticsList)
        tactic->achievement_timeUsed = 0;
    Achievement_Manager::CompleteAchievement(AchievementID::DIFFERENT_FORMATIONS, false, false);
}

}

// Slot 0 is the goalkeeper; `at` throws for a slot outside the formation.
Football::Pitch_Position Tactic::place(int slot) const
{
    return {formation_length_default.at(slot), formation_across_default.at(slot)};
}

void Tactic::InitAttackDef()
{
    formation_length_attack.fill(Pitch_Length::NONE);
    formation_across_attack.fill(Pitch_Across::NONE);
    formation_length_def.fill(Pitch_Length::NONE);
    formation_across_def.fill(Pitch_Across::NONE);
}

// A formation that is not in the table gives a `Tactic` as default-constructed.
Tactic Tactic::builtIn(Formation formation)
{
    Tactic tactic;
    if (const auto shape = std::ranges::find(builtIns, formation, &BuiltIn::formation); shape != std::end(builtIns))
        giveShape(tactic, *shape);
    return tactic;
}

TacticPtr Tactic::find(Formation formation)
{
    const auto found = Soccer::tactics.find(formation);
    return found == Soccer::tactics.end() ? nullptr : found->second;
}

// Unlike `find`, it always returns a tactic or throws: an unknown formation falls back to 4-4-2,
// and `at` throws if that is missing too, as it is before the map has been filled.
Tactic& Tactic::of(Formation formation)
{
    const auto found = Soccer::tactics.find(formation);
    return found == Soccer::tactics.end() ? *Soccer::tactics.at(FOUR_FOUR_TWO) : *found->second;
}

// The equal size and the single match for each row together rule out missing, repeated and unknown
// formations. Size alone would accept a list with one formation twice and another absent. Entries
// must not be null, since each is dereferenced.
bool Tactic::isCompleteSet(const std::vector<TacticPtr>& list)
{
    return list.size() == std::size(builtIns) && std::ranges::all_of(builtIns, [&](const BuiltIn& shape) {
               return std::ranges::count(list, shape.formation, &Tactic::formation) == 1;
           });
}

void Tactic::Init()
{
    Soccer::tacticsList.clear();
    for (const BuiltIn& shape : builtIns)
        Soccer::tacticsList.push_back(std::make_shared<Tactic>(builtIn(shape.formation)));
    convertListToDict();
}

// Rewrites the name and default places inside the existing objects, so the list, the map and the
// played times stay valid. Formations absent from the map are skipped, not added.
void Tactic::InitTactic()
{
    for (const BuiltIn& shape : builtIns)
        if (const TacticPtr tactic = find(shape.formation))
            giveShape(*tactic, shape);
}

void Tactic::convertListToDict()
{
    // It may point at a tactic from an earlier list, and minutes added there would not count
    // towards the achievement. Once cleared, the next `tactic_TimeUsed` looks it up again.
    currentPlayerTactic = nullptr;
    Soccer::tactics.clear();
    // `emplace` keeps the first tactic when a formation is repeated.
    for (const TacticPtr& tactic : Soccer::tacticsList)
        Soccer::tactics.emplace(tactic->formation, tactic);
}

// The line of the pitch picks the group and the side picks within it: (DM, L) is LWB, (AM, R) is
// RW, and CL, CC and CR all count as centre, so (M, CL) is CM. GK and F ignore the side.
Football::Position Tactic::getFormationPosition(Pitch_Length length, Pitch_Across across)
{
    using Role = Football::Position;
    const auto bySide = [&](Role left, Role centre, Role right) {
        return across == Pitch_Across::NONE ? Role::NONE : across == L ? left : across == R ? right : centre;
    };

    // clang-format off
    switch (length) {
    case Pitch_Length::GK: return Role::GK;
    case D:                return bySide(Role::LB, Role::CB, Role::RB);
    case DM:               return bySide(Role::LWB, Role::DM, Role::RWB);
    case M:                return bySide(Role::LM, Role::CM, Role::RM);
    case AM:               return bySide(Role::LW, Role::AM, Role::RW);
    case F:                return Role::CF;
    default:               return Role::NONE;
    }
    // clang-format on
}

void Tactic::tactic_TimeUsed(float matchTimeDelta)
{
    // The tactic is looked up only when there is none yet or the formation has changed, which also
    // limits the log to those moments. If the formation has no tactic, the time is dropped.
    if (!currentPlayerTactic || currentPlayerTactic->formation != Soccer::saveData.formation) {
        currentPlayerTactic = find(Soccer::saveData.formation);
        if (!currentPlayerTactic)
            return;
        Debug_Log::Out(3, "Tactic.tactic_TimeUsed: player using tactic = {}, achievement_timeUsed = {}",
                       currentPlayerTactic->name, currentPlayerTactic->achievement_timeUsed);
    }
    // Added before the check, so the call that reaches the limit also completes the achievement.
    // The amount is in minutes, as the limit is.
    currentPlayerTactic->achievement_timeUsed += matchTimeDelta;
    awardIfThreeFormationsUsed();
}
