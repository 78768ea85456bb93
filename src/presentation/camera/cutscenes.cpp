/*
 * Ends a cutscene in two steps: leaving its last state raises a flag on the animator, and the next
 * CheckEndCutscene lowers the flag and switches the camera off.
 */
#include "presentation/camera/cutscenes.h"

#include "presentation/camera/cameras.h"

using Soccer::Camera_Cutscene_Animator;

void Cutscene_Manager::CheckEndCutscene()
{
    if (!Camera_Cutscene_Animator || !Camera_Cutscene_Animator->getBool(endParameter))
        return;
    // Lowered at once, or the next check would end the following sequence too.
    Camera_Cutscene_Animator->setBool(endParameter, false);
    EndCutscene();
}

void Cutscene_Manager::EndCutscene()
{
    Camera_Cutscene_Animator->setInteger(sequenceParameter, 0);
    Soccer::Camera_Cutscene->setEnabled(false);
}

void EndCutscene::onExit(anim::Animator& animator, anim::StateInfo)
{
    animator.setBool(Cutscene_Manager::endParameter, true);
}
