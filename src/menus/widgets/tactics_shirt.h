#pragma once

#include "engine/core/component.h"
#include "engine/core/maths.h"
#include "shell/football.h"

namespace gfx {
class SpriteRenderer;
}

/// One place of the tactics board. It shows the member who stands there in the formation in use, if anyone does.
class Tactics_Screen_Pos_Shirt_Script : public Component {
public:
    Football::Pitch_Length length = Football::Pitch_Length::NONE;
    Football::Pitch_Across across = Football::Pitch_Across::NONE;
    /// The formation's slot that it shows, or showed last.
    int listNumber = 0;
    bool visible = false;

    /// The shirt's body, whose position is the place on the board.
    Ref<gfx::SpriteRenderer> shirt;
    /// The head of its attacking run, and that one's rotation as the scene has it.
    Ref<gfx::SpriteRenderer> Arrow;
    Quat Arrow_Rot_init = maths::noRotation;
};
