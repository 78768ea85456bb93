/*
 * Opens the tactics board, which stands in the world and is seen through the overridden camera.
 * The screens are cleared first, because clearing hides the board and gives the camera back, and
 * both are then set again.
 */
#include "screens/squad/tactics_screen.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "menus/widgets/tactics_shirt.h"
#include "presentation/camera/cameras.h"
#include "presentation/footballer/rig.h"
#include "screens/squad/figure.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

void GUI_Manager::screen_Tactics()
{
    Game_GlobalFunc::GameState(g_GameState::TACTICS);
    clearScreens(false);
    show(gui_Screen_Tactics_Positions, gui_Screen_Tactics);
    cameraOverride(true, 0);

    // Without `gameNewScreens` the board is flat: the camera's orthographic size is set, the
    // backdrop is switched on, and no figure is posed.
    if (!Game_GlobalVar::gameNewScreens) {
        Soccer::Object_GUI_World_Camera->orthographicSize = Game_GlobalFunc::is_iPhoneX()
                                                                ? Soccer::Object_Soccer_Camera_OrthoSize_iPhoneX
                                                                : Soccer::Object_Soccer_Camera_OrthoSize;
        gui_Screen_Tactics_Background->setEnabled(true);
        return;
    }
    for (const auto& shirt : gui_Tactics_Shirts)
        strikePose(*shirt->playerRig);
}
