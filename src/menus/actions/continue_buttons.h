#pragma once

namespace GUI_OnClick {

/// Each slides its button out and sets the latch, `Game_GlobalVar::gameContinue`, for the one step that waits on it.
void OnClick_Continue();
void OnClick_Continue_High();
void OnClick_Continue_Restart();
void OnClick_Continue_Tutorial();

/// Skips a goal's replay, once it has run for half a second.
void OnClick_Continue_Screen();

/// For a waiting step, each frame: brings back the button it names if that has gone missing, and takes the latch.
/// True when the user has pressed continue.
bool checkGameContinue(bool buttonContinue, bool buttonTutorialContinue);

}
