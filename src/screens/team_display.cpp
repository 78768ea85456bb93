/*
 * Looks up a team by its id for display and, when the lookup finds none, fills a new Team that
 * carries the id as all three of its names.
 */
#include "screens/team_display.h"

#include "shell/globals/global_colors.h"
#include "squad/team.h"

namespace GUI_Manager {

TeamPtr standInFor(const std::string& id)
{
    const TeamPtr team = std::make_shared<Team>();
    team->team = team->name = team->t_abbrv = id;
    team->color_A01 = Game_GlobalVar::ColorDefault;
    team->color_A02 = Game_GlobalVar::ColorTertiary;
    return team;
}

TeamPtr teamOrStandIn(const std::string& id)
{
    const TeamPtr team = Team::findTeam(id);
    return team ? team : standInFor(id);
}

}
