/*
 * Recolours the circle on every update from `Soccer::selectedPlayer`, so a change of selection
 * needs no signal.
 */
#include "menus/widgets/position_circle.h"

#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "screens/squad/player_card.h"
#include "squad/member.h"

#include <algorithm>

void Player_Screen_Pos_Circle_Script::start()
{
    circle = stage::componentOf<ui::Image>(object());
}

void Player_Screen_Pos_Circle_Script::update()
{
    const MemberPtr& member = Soccer::selectedPlayer;
    // Tested first, so a position that is both primary and secondary shows the primary colour;
    // with nobody selected the default is painted.
    if (member && member->position_primary == position)
        circle->color = primaryColor;
    else if (member && std::ranges::count(member->positions_secondary, position) > 0)
        circle->color = secondaryColor;
    else
        circle->color = defaultColor;
}
