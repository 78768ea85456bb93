#pragma once

#include "shell/football.h"
#include "squad/fwd.h"

#include <array>

/// What is asked of a member who is about to be made.
struct MemberOrder {
    Football::Position position = Football::Position::GK;
    float quality = 1;
    bool youth = false;         ///< Younger, and the younger the further below `quality`.
    const Team* team = nullptr; ///< Null for the user's team.
    float maxPotential = 0;     ///< 0 for no cap; only the league career has one.
    bool abilities = true;      ///< He may draw special abilities.
    int qualBoost = 0;          ///< How much of `quality` is a gift, and so does not count towards abilities.
    float potentialBoost = 0;
    bool onTransferList = false;
};

/// Makes a member with the career's next id. He is in no list yet, and has neither wage nor shirt number.
MemberPtr createMember(const MemberOrder& order);

/// Draws a skin tone, 1 to 5, by these weights; 1 when they are all 0.
int GenerateSkin(const std::array<int, 5>& weights);
