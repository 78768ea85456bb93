#include "menus/actions/click.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "match/flow/steps.h"
#include "menus/widgets/move.h"
#include "screens/switching.h"
#include "shell/audio_manager.h"

namespace GUI_OnClick {

void Clicked()
{
    AudioManager::playSound(AudioManager::soundFX_GUI_click);
}

void slideIn(const Ref<GUIMove_Script>& panel)
{
    if (panel)
        panel->Move(true);
}

void slideOut(const Ref<GUIMove_Script>& panel)
{
    if (panel)
        panel->Move(false);
}

bool isLeaving(const Ref<GUIMove_Script>& panel)
{
    return panel && panel->isMoving && !panel->moveDirection;
}

void toggleScreen(bool isOpen, void (*open)())
{
    if (isOpen)
        GUI_Manager::clearScreens(true);
    else
        open();
}

void actOverRestart(std::function<void()> action)
{
    if (!Soccer::isPracticeRestarting())
        return action();
    frame::beforeNext([action = std::move(action)] {
        logging::guarded("a tap kept over practice's restart", [&] { actOverRestart(action); });
    });
}

}
