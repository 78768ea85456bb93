#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/ref.h"
#include "shell/enums.h"

#include <array>
#include <string>

class Object;

/// What the whole game reads and writes, none of it saved. The colours are in "shell/globals/global_colors.h", the
/// fonts in "shell/globals/global_fonts.h", the configured texts in "shell/globals/identity.h" and the archives in
/// "shell/save/archive.h".
namespace Game_GlobalVar {

// The build and the career it plays.

inline constexpr int frameRate_target = 30;
/// Only a career that began in this year is continued.
inline constexpr int gameYear = 2018;
/// The tournament career, or else the league career. Set before the game scene loads and never after.
inline bool gameZenithMode = true;
/// The tactics screen shows the pitch itself and not a flat board.
inline bool gameNewScreens = true;
/// The build's date, number and version, once a career has started.
inline std::array<std::string, 3> buildDateAndNumber;
inline g_Device device = g_Device::NONE;
inline bool warningMouseNotPresent = false;
/// The device's language tag, such as "pt_BR".
inline std::string language_system;
inline std::string gameDirectory;
/// The renderer's quality level in force.
inline int qualityLevel = 0;

// The debug mode.

inline bool debug = false;
/// With `debug`: show the read-outs.
inline bool debugInfo = false;
/// With `debug`: show where each footballer is heading.
inline bool playerDebug = false;
/// The vignette and the share buttons are hidden.
inline bool DebugVignette = false;
inline bool testAIPassing = false;
/// The debug keys leave the camera alone.
inline bool network = false;
/// Smoothed, and only while the read-outs show.
inline float frameRate = 0;

// The open screen, pausing and continuing.

/// Both change through `Game_GlobalFunc::GameState`.
inline g_GameState currentGameState = g_GameState::NONE;
inline g_GameState currentGameState_prev = g_GameState::NONE;
/// Play stands still. The screen manager works it out every frame.
inline bool gamePaused = false;
/// A sliding panel holds play.
inline bool gamePaused_GUIMove = false;
/// The message between two halves holds play.
inline bool gamePaused_Override = false;
/// A replay's or the debug key's request: 0 none, 1 hold play, 2 release it.
inline int gameDebugPaused = 0;
/// Set by a continue button and cleared by the state that was waiting for it.
inline bool gameContinue = false;
/// The pitch is blurred behind a menu.
inline bool screenBlur = false;
/// The camera in use follows the ball.
inline bool Camera_Follow = false;

// The pointer, its gestures and the panels.

/// How a kick's power is taken from a swipe.
inline int swipeType = 0;
/// Where the pointer was released and pressed, and what lay under it then.
inline Vec2 mouse_Pos{0, 0};
inline Vec2 mouse_Pos_init{0, 0};
inline Ref<Object> selectedObject;
inline Ref<Object> selectedObject_init;
/// Each is true for the one frame in which the gesture ends.
inline bool gestureTap = false;
inline bool gestureSwipe = false;
inline bool gestureFlick = false;
inline bool gestureHold = false;
/// How long the pointer has been down.
inline float mouseDown_time = 0;
/// A panel has slid out; lasts until the end of the state machine's next step.
inline bool FakeEvent_GUIMoveExit = false;

// The advert after a match.

/// A rewarded video was watched to its end.
inline bool AdWatched = false;
/// An advert has been seen showing.
inline bool AdStarted = false;
/// None will come: there is none, it was declined, or it took too long.
inline bool AdUnavailable = false;
/// How long one has been waited for.
inline float AdPlayingTime = 0;

// The screen, in pixels unless the name says otherwise.

inline float screenDPI = 0;
/// Now; 0 until the first frame.
inline int screenWidth = 0;
inline int screenHeight = 0;
inline float screenHeightWidth_Ratio = 0;
/// When the game scene was made.
inline int screenWidth_init = 0;
inline int screenHeight_init = 0;
inline float screenWidth_inches = 0;
inline float screenHeight_inches = 0;
inline float screenSize_inches = 0; ///< The diagonal.
/// What the interface is laid out for.
inline int screenWidth_ref = 0;
inline int screenHeight_ref = 0;
inline float screenHeightWidth_Ratio_ref = 0;
/// At least as high as wide: now, and as last announced.
inline bool screenPortrait = true;
inline bool screenPortrait_prev = true;
/// What the main camera saw of the ground at the start, in units, rounded up to even numbers.
inline int frustumWidth = 0;
inline int frustumHeight = 0;

}
