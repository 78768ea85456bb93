#pragma once

#include "engine/core/color.h"
#include "shell/football.h"
#include "squad/fwd.h"

#include <optional>
#include <string>
#include <vector>

/// The pictures that abilities share; the interface holds a smooth and a blocky sprite for each.
enum class AbilityIcon {
    None,
    Goalkeeping,
    Tackling,
    Passing,
    Shooting,
    Strength,
    Dribbling,
    Skill,
    Speed,
    Cash,
    Player,
    Age,
    Ball,
    Fire
};

/// One candidate of an ability draw, with its weight.
struct AbilityChance {
    Football::Special ability;
    int chance;
};

/// One special ability of a member, or a passing morale ability of a member or a side.
struct Abilities {
    Football::Special ability = Football::Special::NONE;
    std::string stringID;     ///< Text key of the name.
    std::string helpStringID; ///< Text key of the explanation; morale abilities have none.
    int match_timer = 0;      ///< The last match minute in which a morale ability holds.
    float bonus = 0;          ///< Strength as a fraction: 0.07 is 7 %.

    // Added to the multiplier of that attribute.
    float goalkeeping_bonus = 0, tackling_bonus = 0, passing_bonus = 0, shooting_bonus = 0;
    float strength_bonus = 0, dribbling_bonus = 0, skill_bonus = 0, speed_bonus = 0;

    /// The market value grows by value x `bonus` x this.
    float value_multipler = 1;

    XML_RECORD(Abilities, ability, stringID, helpStringID, match_timer, bonus, goalkeeping_bonus, tackling_bonus,
               passing_bonus, shooting_bonus, strength_bonus, dribbling_bonus, skill_bonus, speed_bonus,
               value_multipler);

    /// Fills in the keys and rolls the bonus of `ability`; the more abilities its member has, the higher the roll.
    void initAbility(int numAbilities);
    /// Sets `bonus` to a whole percentage from `min` to `max`, both included.
    void rollBonus(int min, int max);
    /// A weighted draw of one ability; none when there is no candidate.
    static std::optional<Abilities> generateAbility(const std::vector<AbilityChance>& candidates, int numAbilities);

    /// Whether it is one of the three that last for only part of a match.
    static bool isMorale(Football::Special ability);
    /// Whether a member's or a side's morale ability, which may be null, is `ON_FIRE`.
    static bool isOnFire(const Abilities* morale) { return morale && morale->ability == Football::Special::ON_FIRE; }

    AbilityIcon getAbilityIcon() const;
    /// The "no" colour for a drawback, else the "yes" colour.
    Color getAbilityColor() const;
    /// "+7%" or "-10%"; empty for an ability that is all or nothing.
    std::string getAbilityBonusAsPercentage() const;

    /// Marks the footballers of a side that has just taken the ball off the other side.
    static void checkTurnover_QuickCounter(Team& teamWinPossesion);
};
