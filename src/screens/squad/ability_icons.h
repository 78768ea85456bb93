#pragma once

#include "engine/render/texture.h"
#include "squad/abilities.h"

namespace GUI_Manager {

/// The sprite of an ability or an attribute, blocky in the blocky colour schemes; null for `None`.
gfx::SpriteRef abilitySprite(AbilityIcon icon);

/// How the card names and pictures an attribute.
struct AttributeLook {
    std::string_view name; ///< Ends the names of its objects, and of its text key after "S_Attribute_".
    AbilityIcon icon;
};

/// In the order of `memberAttributes`.
inline constexpr AttributeLook attributeLooks[] = {
    {"Goalkeeping", AbilityIcon::Goalkeeping},
    {"Tackling", AbilityIcon::Tackling},
    {"Passing", AbilityIcon::Passing},
    {"Shooting", AbilityIcon::Shooting},
    {"Strength", AbilityIcon::Strength},
    {"Dribbling", AbilityIcon::Dribbling},
    {"Skill", AbilityIcon::Skill},
    {"Speed", AbilityIcon::Speed},
};

/// The icon font's name for that picture.
std::string_view abilityIconName(AbilityIcon icon);

}
