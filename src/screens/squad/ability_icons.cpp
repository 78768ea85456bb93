/*
 * Finds the picture of an ability or attribute in two steps: `abilityIconName` maps the enum value
 * to an icon name, and `abilitySprite` looks that name up among the plain or the blocky sprites,
 * as the colour scheme asks.
 */
#include "screens/squad/ability_icons.h"

#include "engine/ui/graphics/sprites.h"
#include "screens/color_scheme.h"

std::string_view GUI_Manager::abilityIconName(AbilityIcon icon)
{
    // clang-format off
    switch (icon) {
    case AbilityIcon::Goalkeeping: return "pan_tool";
    case AbilityIcon::Tackling:    return "security";
    case AbilityIcon::Passing:     return "call_split";
    case AbilityIcon::Shooting:    return "gps_fixed";
    case AbilityIcon::Strength:    return "fitness_center";
    case AbilityIcon::Dribbling:   return "gesture";
    case AbilityIcon::Skill:       return "auto_awesome";
    case AbilityIcon::Speed:       return "flash_on";
    case AbilityIcon::Cash:        return "payments";
    case AbilityIcon::Player:      return "directions_run";
    case AbilityIcon::Age:         return "hourglass_bottom";
    case AbilityIcon::Ball:        return "sports_soccer";
    case AbilityIcon::Fire:        return "whatshot";
    // With no `default` label, a compiler that warns about unhandled enumerators can point at a
    // new icon that has no name yet.
    case AbilityIcon::None:        break;
    }
    // clang-format on
    return {};
}

gfx::SpriteRef GUI_Manager::abilitySprite(AbilityIcon icon)
{
    // `None` has no name to look up, so it leaves before either set of sprites is asked.
    if (icon == AbilityIcon::None)
        return nullptr;
    return isBlockyScheme() ? sprites::blockyIcon(abilityIconName(icon)) : sprites::icon(abilityIconName(icon));
}
