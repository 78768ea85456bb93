#include "menus/actions/click.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "match/flow/steps.h"
#include "menus/widgets/move.h"
#include "screens/switching.h"
#include "shell/audio_manager.h"

#include <cstdint>

namespace GUI_OnClick {
namespace {

/// Counts the clicks and the backs: a tap kept over practice's restart acts only while no other has come since.
std::uint64_t taps = 0;

void keepOverRestart(std::function<void()> action, std::uint64_t tapped)
{
    if (tapped != taps)
        return;
    if (!Soccer::isPracticeRestarting())
        return action();
    frame::beforeNext([action = std::move(action), tapped] {
        logging::guarded("a tap kept over practice's restart", [&] { keepOverRestart(action, tapped); });
    });
}

}

void Clicked()
{
    ++taps;
    AudioManager::playSound(AudioManager::soundFX_GUI_click);
}

void dropKeptTaps()
{
    ++taps;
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
    keepOverRestart(std::move(action), taps);
}

}
