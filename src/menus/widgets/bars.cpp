/*
 * Draws numbers as a comparison bar, an arrow, a row of stars and a power gradient. The widgets
 * share no state: each looks up its parts in onCreate and redraws from its public fields in
 * update. The star and power bars also write the clamped value back into their field, so other
 * code reads the limited number afterwards. The power bar then moves itself over the object it
 * follows, if it has one.
 */
#include "menus/widgets/bars.h"

#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "shell/globals/global_colors.h"
#include "shell/helpers/geometry.h"

using namespace Game_GlobalVar;

namespace {

// Half of one star, as each of the five takes 0.2 of the row.
constexpr float leastStarFill = 0.1f;
constexpr float powerBarAlpha = 192 / 255.0f;

gfx::SpriteRef powerGradient()
{
    // One pixel for each of the four colours, so the size and the list must change together.
    gfx::Picture gradient({4, 1});
    gradient.pixels = {gfx::Pixel::of(colors::green), gfx::Pixel::of(colors::yellow), gfx::Pixel::of(ColorHighlight),
                       gfx::Pixel::of(colors::red)};
    return gfx::makeSprite(std::move(gradient));
}

}

void GUIBar_Script::onCreate()
{
    // Both children are used without a check, so the bar's object must have them.
    bar = object().tryDescendant("Bar")->get<ui::Image>();
    difference = object().tryDescendant("Difference")->get<ui::Image>();
    text_Value = stage::findIn<ui::Text>(object(), "Lumatype_Text_Value");
    text = stage::findIn<ui::Text>(object(), "Lumatype_Text_Label");
}

void GUIBar_Script::update()
{
    const float end = maths::inverseLerp(0, max, current);
    bar->box().anchorMax = {end, 1};
    text_Value->text = fmt::format("{}", current);
    label_.refresh(text.get(), text_string);

    difference->setEnabled(compare);
    if (!compare)
        return;
    const float gain = current - compare_with_value;
    // The strip spans the two values. With max 100, current 60 and a comparison of 45 it runs from
    // 0.45 to 0.6 in ColorYes; with a comparison of 80 it runs from 0.6 to 0.8 in ColorNo. A max
    // of 0 is not allowed, as it divides.
    const float otherEnd = maths::clamp01(end - gain / max);
    difference->color = gain < 0 ? ColorNo : ColorYes;
    difference->box().setAnchors({std::min(end, otherEnd), 0}, {std::max(end, otherEnd), 1});
}

void GUIArrow_Script::onCreate()
{
    guiArrow = stage::componentOf<ui::Image>(object());
}

void GUIArrow_Script::update()
{
    guiArrow->setEnabled(newValue != oldValue);
    if (newValue == oldValue)
        return;
    const bool isRise = newValue > oldValue;
    guiArrow->color = isRise ? ColorYes : ColorNo;
    // Half a turn makes the upward arrow point down.
    object().setLocalEuler({0, 0, isRise ? 0 : 180});
}

void GUIBar_Star_Script::setVisible(bool shown)
{
    object().setActive(shown);
}

void GUIBar_Star_Script::onCreate()
{
    barStar = stage::componentOf<ui::Image>(object());
    bar = stage::findIn<ui::Image>(object(), "Bar");
    stars = stage::findIn<ui::Image>(object(), "Bar/Stars");
    for (std::size_t i = 0; i < starsComponents.size(); ++i)
        starsComponents[i] = stage::findIn<ui::Image>(stars->object(), fmt::format("Star_0{}", i + 1));
}

void GUIBar_Star_Script::update()
{
    if (!visible)
        setVisible(false);
    percent = maths::clamp01(percent);

    // A value exactly on a third stays with the lower metal, so 1/3 is a full bronze row and not
    // an empty silver one.
    const int metal = !GoldSilverBronze || percent > 2.0f / 3 ? 2 : percent > 1.0f / 3 ? 1 : 0;
    // Stretches the metal's own third to the whole row: 0.5 is silver, and (0.5 - 1/3) * 3 fills
    // half of it.
    const float fill = GoldSilverBronze ? (percent - metal / 3.0f) * 3 : percent;
    starColor = std::array{ColorBronze, ColorSilver, ColorGold}[metal];

    // The window narrows by as much as the row inside it is widened again, so the stars keep their size.
    const float hidden = (1 - std::max(fill, leastStarFill)) * barStar->box().size().x;
    bar->box().sizeOffset = {-hidden, 0};
    stars->box().sizeOffset = {hidden, 0};
    for (const Ref<ui::Image>& star : starsComponents)
        star->color = starColor.withAlpha(starAlpha);
}

void GUIBar_Power_Script::onCreate()
{
    powerBar_Foreground = stage::findIn<ui::Image>(object(), "GUIBar_Power_Foreground");
    powerBar_Background = stage::findIn<ui::Image>(object(), "GUIBar_Power_Background");
    powerBar_Foreground->sprite = powerGradient();
    powerBar_Foreground->fillAmount = 0;
    powerBar_Foreground->color = powerBar_Background->color = colors::white.withAlpha(powerBarAlpha);
}

void GUIBar_Power_Script::update()
{
    // Tested before the clamp, which would lift a 0 to a positive minValue and keep the bar in
    // view.
    const bool isHidden = hide_when_Zero && currentValue <= 0;
    powerBar_Foreground->setEnabled(!isHidden);
    powerBar_Background->setEnabled(!isHidden);
    if (isHidden)
        return;
    currentValue = maths::clamp(currentValue, minValue, maxValue);
    // Measured from 0 and not from minValue: a value of 20 between 20 and 100 fills a fifth.
    powerBar_Foreground->fillAmount = maths::inverseLerp(0, maxValue, currentValue);
    follow();
}

void GUIBar_Power_Script::follow()
{
    const gfx::Camera* camera = gfx::Camera::main();
    if (!gameObjectAttach || !camera)
        return;
    // Read anew in each frame, so the bar stays on its object when the canvas changes size.
    const Vec2 canvasSize = object().getAbove<ui::Canvas>()->size();
    position =
        Game_GlobalFunc::WorldToCanvas(canvasSize, gameObjectAttach->position(), *camera) + gameObjectAttachOffset;
    object().get<ui::Box>()->position = position;
}
