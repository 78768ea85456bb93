#pragma once

#include "engine/core/objects/ref.h"

#include <functional>

class GUIMove_Script;

/// What the menus' buttons do, one header a topic. A handler clicks first, and changes the game state only by posting.
namespace GUI_OnClick {

/// Plays the click.
void Clicked();

/// Slides a panel in or out at once, over half a second.
void slideIn(const Ref<GUIMove_Script>& panel);
void slideOut(const Ref<GUIMove_Script>& panel);
/// True while a panel slides out: a press on it then is a stray second tap.
bool isLeaving(const Ref<GUIMove_Script>& panel);

/// Goes back to the pitch if a screen `isOpen`, and otherwise opens it.
void toggleScreen(bool isOpen, void (*open)());

/// Carries out what a hub button does, at once; in the frames in which practice starts again after its whistle, as
/// soon as it is on again, so that the tap counts for the practice that the player saw.
void actOverRestart(std::function<void()> action);

}
