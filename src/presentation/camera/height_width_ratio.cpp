/*
 * Rescales an object's position when the screen's shape changes, always from the position noted at
 * the start, so that repeated changes do not add up.
 */
#include "presentation/camera/height_width_ratio.h"

#include "engine/core/objects/object.h"
#include "shell/globals/global_vars.h"

using Game_GlobalVar::screenHeightWidth_Ratio;
using Game_GlobalVar::screenHeightWidth_Ratio_ref;

void Camera_HeightWidthRatio::start()
{
    pos_init = object().position();
    HeightWidth_ratio = screenHeightWidth_Ratio;
}

void Camera_HeightWidthRatio::update()
{
    // Without a positive reference there is nothing to divide by. The new ratio is not noted
    // either, so the change is picked up once a reference exists.
    if (screenHeightWidth_Ratio == HeightWidth_ratio || screenHeightWidth_Ratio_ref <= 0)
        return;
    HeightWidth_ratio = screenHeightWidth_Ratio;
    ratio_change = screenHeightWidth_Ratio / screenHeightWidth_Ratio_ref;
    object().setPosition(pos_init * ratio_change);
}
