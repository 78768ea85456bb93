#pragma once

#include "engine/core/component.h"
#include "shell/enums.h"

/// One record of a lesson: its state, and the hand that points for it.
class Tutorial_Hand_Script : public Component {
public:
    g_TutorialState state = g_TutorialState::READY;
};
