#include "menus/actions/click.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "menus/widgets/move.h"
#include "screens/switching.h"
#include "shell/audio_manager.h"
#include "shell/game_state.h"

#include <deque>

namespace GUI_OnClick {
namespace {

/// The taps kept over practice's restart, oldest first: they act in the order in which they came.
std::deque<std::function<void()>> kept;
bool isWaiting = false;

/// Practice is being set up: after its whistle, or another practice chosen, or a match played out, or a friendly left.
/// A hub button's tap then would find no practice to act on.
bool isSettingUp()
{
    using enum Football::Game_State;
    return Soccer::State == PRACTICE_INIT || Soccer::State == PRACTICE_TYPE_INIT || Soccer::State == MP_QUIT;
}

void actOnKept()
{
    isWaiting = false;
    while (!kept.empty()) {
        if (isSettingUp()) {
            isWaiting = true;
            frame::beforeNext(actOnKept);
            return;
        }
        const std::function<void()> action = std::move(kept.front());
        kept.pop_front();
        logging::guarded("a tap kept over practice's restart", action);
    }
}

}

void Clicked()
{
    AudioManager::playSound(AudioManager::soundFX_GUI_click);
}

bool dropKeptTap()
{
    if (kept.empty())
        return false;
    kept.pop_back();
    return true;
}

bool hasKeptTap()
{
    return !kept.empty();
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
    if (kept.empty() && !isSettingUp())
        return action();
    kept.push_back(std::move(action));
    if (!std::exchange(isWaiting, true))
        frame::beforeNext(actOnKept);
}

}
