#pragma once

#include "engine/animation/animator.h"

/// Sequences played by the animator of `Soccer::Camera_Cutscene`.
namespace Cutscene_Manager {

inline constexpr anim::Id sequenceParameter = anim::idOf("CutsceneNum"); ///< 0 is none.
inline constexpr anim::Id endParameter = anim::idOf("End");

/// Once a frame: ends the sequence if its last state has been left.
void CheckEndCutscene();
/// Asks for no sequence and switches the cutscene camera off.
void EndCutscene();

}

/// Belongs on the last state of a sequence.
class EndCutscene : public anim::StateBehaviour {
public:
    void onExit(anim::Animator& animator, anim::StateInfo state) override;
};
