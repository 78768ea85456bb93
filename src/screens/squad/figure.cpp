/*
 * Prepares the footballer models that other screens show, by setting a figure's pose flags and by
 * colouring its body for a member.
 */
#include "screens/squad/figure.h"

#include "engine/core/objects/object.h"
#include "engine/render/renderer.h"
#include "presentation/footballer/body.h"
#include "presentation/footballer/rig.h"
#include "shell/globals/global_colors.h"
#include "squad/member.h"
#include "squad/team.h"

void GUI_Manager::strikePose(Player_Rig_script& figure)
{
    figure.Pose = true;
    figure.Pose_prev = false;
}

void GUI_Manager::dressFigure(Player_Rig_script& figure, const Member& member, const Team& team, bool isGoalkeeper)
{
    // The result is dereferenced unchecked, so the figure must have a `FootballerBody` below it.
    FootballerBody& body = *figure.object().getBelow<FootballerBody>();
    body.chooseVariant(member.ID);
    body.setSkinTone(member.skinColor);
    // The colour goes to the `Kit` part alone, which leaves the skin tone as set above.
    body.object().get<gfx::SkinnedMeshRenderer>()->setColor(isGoalkeeper ? Game_GlobalVar::ColorGK : team.color_A01,
                                                            FootballerBody::Kit);
}
