#pragma once

/// Puts the engine's systems together.
namespace runtime {

/// Gives each system its place in the frame. Tests and tools call it before their first frame; a second call does
/// nothing. In an unattended run nothing is drawn unless a picture is asked for.
void start();

/// Runs paced frames in the player's window until the game is closed, then shuts the stage down.
void play();

}
