#pragma once

#include "engine/core/color.h"
#include "shell/football.h"

#include <string>

struct Member;

// Texts are in the current language, and empty where there is nothing to say.
namespace Football {

/// The word for a member's quality or potential.
std::string getQuality(const Member& player, bool potential);
/// His colour by his number of special abilities; with none it is transparent if `NormalNoAlpha` is set.
Color getQualityColor(const Member& player, bool NormalNoAlpha);
std::string getMorale(const Member& player, bool longVer);

std::string getPosition(Position pos);
std::string getPositionShort(Position pos);
/// Left, centre or right; nothing for a goalkeeper.
std::string getSide(Position pos, bool includeBrackets);
/// The label of slot 0 to 10 of the user's formation.
std::string getPositionInFormation(int posNum);

}
