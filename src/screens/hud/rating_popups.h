#pragma once

#include "engine/core/maths.h"
#include "screens/handles.h"

#include <string>

namespace GUI_Manager {

/// The pop-up that the others are copied from, and the layer that holds the copies.
inline Ref<ui::Image> Message_Score;
inline Ref<ui::Image> Message_Score_Container;
/// The pop-ups made so far; an inactive one is free.
inline std::vector<Ref<Object>> Message_Score_Pool;

/// Pop-ups that arrive together start this many seconds apart.
inline constexpr float scoreMessageDelay = 0.25f;
/// The earliest time at which the next one may start.
inline float scoreMessageTimer = 0;

/// Floats a translated `text` away from a point of the pitch, with its points while a match is on. Nothing shows for a
/// `team` other than the user's; none counts as the user's.
void addScoreMessage(const std::string& text, int score, Vec3 pos, const Team* team, bool up, bool left);

}
