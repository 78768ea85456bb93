#pragma once

#include "engine/core/objects/ref.h"

#include <functional>

class GUIMove_Script;

/// What the menus' buttons do, one header a topic. A handler clicks first, and changes the game state only by posting.
namespace GUI_OnClick {

/// Plays the click.
void Clicked();
/// Undoes the last tap kept over practice's restart, as the back key does, and says whether there was one.
bool dropKeptTap();
/// True while a tap waits for practice to start again.
bool hasKeptTap();

/// Slides a panel in or out at once, over half a second.
void slideIn(const Ref<GUIMove_Script>& panel);
void slideOut(const Ref<GUIMove_Script>& panel);
/// True while a panel slides out: a press on it then is a stray second tap.
bool isLeaving(const Ref<GUIMove_Script>& panel);

/// Goes back to the pitch if a screen `isOpen`, and otherwise opens it.
void toggleScreen(bool isOpen, void (*open)());

/// Carries out what a hub button does, at once; in the frames in which practice is set up again, after its whistle or
/// another tap of this kind, as soon as it is on again, so that the tap counts for the practice that the player saw. A
/// later tap of this kind waits behind it, so that both act in the order in which they came; the back key undoes the
/// last one kept.
void actOverRestart(std::function<void()> action);

}
