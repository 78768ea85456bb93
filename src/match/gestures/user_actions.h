#pragma once

#include "engine/core/maths.h"

#include <vector>

// What the user's gestures do on the pitch. `MP_Client` marks those of a network match's guest.
namespace Soccer {

/// The sprint clock, which stands in a pause, and its reading at the user's last sprint.
inline float Sprints_Timer = 0;
inline float Sprints_Timer_LastSprint = 0;
/// When the user's recent sprints began, oldest first: too many of them tire a footballer.
inline std::vector<float> Sprints_Player;

/// The side's carrier sprints, or else the footballer it controls.
void OnTap(bool MP_Client);
/// The side's carrier kicks, or else the footballer it controls slides. A local swipe is read from the swipe record;
/// the guest's comes with its two points.
void OnSwipe(bool MP_Client, Vec3 MP_Client_touchStart = {}, Vec3 MP_Client_touchEnd = {});
/// Acts on the local user's tap or swipe of this frame, if there is one.
void ActOnGesture();
/// Forgets old sprints and advances the sprint clock.
void UpdateSprintTimers();

}
