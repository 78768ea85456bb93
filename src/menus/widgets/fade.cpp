/*
 * Runs each fade as a coroutine that sets the image's alpha once a frame by the clock, and each
 * expansion as a scale worked out in `update`. The three public fades choose whether the layer
 * catches touches and then hand over to `fade`. `Expand` only stores the text and the time span
 * that `update` reads.
 */
#include "menus/widgets/fade.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

void GUIFade_Script::onCreate()
{
    if (image)
        return;
    image = stage::componentOf<ui::Image>(object());
    color = image->color;
}

void GUIFade_Script::FadeOut(float fadeDuration, float wait, bool blockRaycast, Curve curve)
{
    image->catchesTouches = blockRaycast;
    run(fade(0, 1, wait, fadeDuration, curve));
}

void GUIFade_Script::FadeIn(float fadeDuration, float wait, bool blockRaycast, Curve curve)
{
    image->catchesTouches = blockRaycast;
    run(fade(1, 0, wait, fadeDuration, curve));
}

void GUIFade_Script::FadeOutIn(float fadeDuration, float wait, bool blockRaycast, Curve curve)
{
    image->catchesTouches = blockRaycast;
    // With 0.5 seconds, 0.05 go to turning opaque and the other 0.45 to clearing.
    run(fade(0, 1, wait, fadeDuration * 0.1f, curve, fadeDuration * 0.9f));
}

Routine GUIFade_Script::fade(float from, float to, float wait, float duration, Curve curve, float thenClearOver)
{
    const auto show = [this](float alpha) {
        color.a = alpha;
        image->color = color;
        image->setEnabled(true); // An earlier fade that has just ended may have switched it off.
    };
    const float begin = clocks::now() + wait, end = begin + duration;
    while (clocks::now() <= end) {
        show(clocks::now() < begin ? from : Game_GlobalFunc::lerp(from, to, begin, end, curve));
        co_await Wait::nextFrame();
    }
    // The last frame of the loop falls short of the end, so the final alpha is set exactly here.
    show(to);
    image->setEnabled(to > 0);
    if (thenClearOver > 0)
        run(fade(1, 0, 0, thenClearOver, curve));
}

void GUIExpand_Script::onCreate()
{
    text = object().getBelow<ui::Text>();
}

void GUIExpand_Script::Expand(std::string textExpand, float waitBeforeExpand, float duration)
{
    // Shrunk before it is activated, so that the panel doesn't flash up at its old size.
    object().setLocalScale(Vec3(0));
    text->text = std::move(textExpand);
    object().setActive(true);
    expand_time_start = clocks::now() + waitBeforeExpand;
    expand_time_end = expand_time_start + duration;
}

void GUIExpand_Script::update()
{
    // A start of 0 means `Expand` has not run yet; going on would force the scale to 1.
    if (expand_time_start <= 0 || clocks::now() < expand_time_start)
        return;
    const bool isGrown = clocks::now() >= expand_time_end;
    object().setLocalScale(
        isGrown ? Vec3(1) : Game_GlobalFunc::moveExponential(Vec3(0), Vec3(1), expand_time_start, expand_time_end));
}
