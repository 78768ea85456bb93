/*
 * Works out from the open screens whether the globe or the player's figure is shown, and switches
 * the image and the rendered objects to match. It keeps no state, so a change of screens takes
 * effect at the next call. For the globe it reads `Marker_selected` and writes `Earth_posTarget`,
 * which the globe then heads for by itself.
 */
#include "presentation/screen_render_texture.h"

#include "engine/ui/graphics/image.h"
#include "presentation/scenery/earth.h"
#include "presentation/scenery/scenery.h"
#include "screens/career/fixtures_screen.h"
#include "screens/career/table_screen.h"
#include "screens/career/team_choice.h"
#include "screens/render_textures.h"
#include "screens/squad/player_card.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/scene_objects.h"

using namespace GUI_Manager;

namespace {

bool isOpen(const Ref<ui::Image>& screen)
{
    // A screen that does not exist counts as closed.
    return screen && screen->object().isActiveSelf();
}

bool showsStandings()
{
    return isOpen(gui_Screen_Fixtures) || isOpen(gui_Screen_Table);
}

Vec3 placeOf(const Earth_script& globe)
{
    const bool isPortrait = Game_GlobalVar::screenPortrait;
    // While this screen is open it decides alone: without a marker the globe goes to a high place,
    // even if standings are open too.
    if (isOpen(gui_Screen_ChooseTeam_Start_ZN)) {
        if (globe.Marker_selected)
            return isPortrait ? globe.Earth_posZoomedHigh : globe.Earth_posZoomed;
    } else if (showsStandings()) {
        return globe.Earth_posZoomed;
    }
    return isPortrait ? globe.Earth_posHigh : globe.Earth_posHigh_horiz;
}

}

void Screen_RenderTexture::CheckRenderTexture()
{
    if (!ScreenRenderTexture)
        return;

    const bool showsGlobe = isOpen(gui_Screen_ChooseTeamEarth) || showsStandings();
    const bool showsFigure = isOpen(gui_Screen_Player);
    // Both pictures share this image, so either one keeps it on.
    ScreenRenderTexture->object().setActive(showsGlobe || showsFigure);
    if (Earth_RenderTexture)
        Earth_RenderTexture->object().setActive(showsGlobe);
    Game_GlobalFunc::SetActive(Earth_RenderTextureObject, showsGlobe);
    Game_GlobalFunc::SetActive(Player_RenderTextureObject, showsFigure);

    // A hidden globe keeps its last target.
    if (showsGlobe && Soccer::Earth)
        Soccer::Earth->Earth_posTarget = placeOf(*Soccer::Earth);
}
