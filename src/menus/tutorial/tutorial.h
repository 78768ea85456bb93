#pragma once

#include "engine/core/objects/component.h"
#include "shell/enums.h"
#include "shell/frame_order.h"

class Player;
class Tutorial_Hand_Script;

/// What the rest of the game knows of the tutorial.
namespace Tutorial_Manager {

/// Seconds since the last lesson, or since the touch that put one off.
inline float tutorial_timer = 0;
/// The next automatic lesson is due. (The first lesson's saved flag of the same name is in `Save_Settings`.)
inline bool tutorial_start = false;
/// Automatic lessons need not wait until they are due.
inline bool tutorial_speed = false;
/// Taps and swipes act although the game is paused.
inline bool tutorial_testControlsWhilstPaused = false;
/// The footballer in front of whom the ball is held meanwhile.
inline Ref<Player> tutorial_testControl_Player;

/// The lessons' records, each with its state and its hand.
using Record = Ref<Tutorial_Hand_Script>;
inline Record start, swipe_kick, swipe_tackle, tap_sprint, no_Flick;
inline Record help, practice, match, settings;
inline Record tactics_formation, tactics_tactics, squad, squad_swap, fitness;
inline Record transfers, transfers_stars, transfers_sort, controls;

/// Finds the records and puts them away until their lessons, after the screen manager has found their overlays.
class Controller : public Component {
public:
    static constexpr auto startOrder = StartOrder::Tutorial;

    void start() override;
};

/// A record's state; an empty record is always `READY`.
g_TutorialState stateOf(const Record& record);
void setState(const Record& record, g_TutorialState state);

/// A record runs unless it is `READY` or at its `END`.
bool isTutorialRunning(const Record& record);
bool isAnyTutorialRunning();
/// The same without paused records, of which the user sees nothing.
bool isAnyTutorialShowing();

/// One frame of the fourteen lessons, in their fixed order, and of the tutorial's clock.
void stepLessons();
/// Starts the lesson about swiping too quickly, if this swipe calls for it.
void tutorialStart_NoFlick(bool fromDebugScript);
/// Slides a random tip in.
void showTip();
/// Makes every lesson new again, saves that and restarts practice.
void reset();

}
