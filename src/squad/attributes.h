#pragma once

#include "squad/member.h"

#include <string_view>

/// Where one attribute is kept in a member and in an ability, so that a rule for all eight is one loop.
struct AttributeFields {
    std::string_view label; ///< For the log.
    int Member::*shown;
    float Member::*start;
    float Member::*real;
    float Abilities::*bonus;
};

/// In the order of `Member::Weights`.
inline constexpr std::array<AttributeFields, 8> memberAttributes{{
    {"GK", &Member::goalkeeping, &Member::goalkeeping_start, &Member::goalkeeping_real, &Abilities::goalkeeping_bonus},
    {"TCK", &Member::tackling, &Member::tackling_start, &Member::tackling_real, &Abilities::tackling_bonus},
    {"PASS", &Member::passing, &Member::passing_start, &Member::passing_real, &Abilities::passing_bonus},
    {"SHT", &Member::shooting, &Member::shooting_start, &Member::shooting_real, &Abilities::shooting_bonus},
    {"STR", &Member::strength, &Member::strength_start, &Member::strength_real, &Abilities::strength_bonus},
    {"DRB", &Member::dribbling, &Member::dribbling_start, &Member::dribbling_real, &Abilities::dribbling_bonus},
    {"SKL", &Member::skill, &Member::skill_start, &Member::skill_real, &Abilities::skill_bonus},
    {"SPD", &Member::speed, &Member::speed_start, &Member::speed_real, &Abilities::speed_bonus},
}};
