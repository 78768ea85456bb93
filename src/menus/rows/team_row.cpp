/*
 * The common part of rows about teams: whether they show, their colour and their badges. present
 * and dismiss set the flags, and update turns them into a colour and switches off a row that is
 * not visible.
 */
#include "menus/rows/team_row.h"

#include "engine/core/objects/object.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "screens/list_screen.h"
#include "shell/flags/flags.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "squad/team.h"

void Row_Team::present(bool isUsers)
{
    visible = true;
    highlighted = isUsers;
    object().setActive(true);
    list_screen::slideIn(object(), rowNumber);
}

void Row_Team::dismiss()
{
    visible = false;
    object().setActive(false);
}

void Row_Team::onCreate()
{
    row = stage::componentOf<ui::Image>(object());
}

void Row_Team::update()
{
    row->color = highlighted ? Game_GlobalVar::ColorHighlight : Game_GlobalVar::ColorPrimary;
    // Also catches a row that is active but was never presented, as `visible` starts out false.
    if (!visible)
        object().setActive(false);
}

void Row_Team::showBadge(ui::Image& badge, std::string_view team)
{
    // In this mode no club is looked up, so each id is drawn as a flag.
    const TeamPtr club = Game_GlobalVar::gameZenithMode ? nullptr : Team::findTeam(team);
    badge.sprite = club ? nullptr : Game_GlobalFunc::getFlag(team);
    badge.color = club ? club->color_A01 : colors::white;

    ui::Image& secondColor = *stage::findIn<ui::Image>(badge.object(), "Image_Kit");
    // Clear for a flag, so that the second colour of a club shown earlier does not cover it.
    secondColor.color = club ? club->color_A02 : colors::clear;
}
