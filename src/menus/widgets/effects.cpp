/*
 * Moves, fades, flashes, swaps and tints parts of the interface by the clock or by what is near
 * them. Most of the widgets note the original colour, opacity or sprite when they start and work
 * from that in later frames, so their changes do not add up. The pop-up differs: Float sets its
 * points and times, update moves it and switches its object off, and a new Float can show it
 * again. Text_Fade runs as a routine that ends by itself.
 */
#include "menus/widgets/effects.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "screens/color_scheme.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/colors.h"
#include "shell/helpers/formatting.h"

namespace {

// In canvas units, to the side.
constexpr float floatJump = 40;
constexpr float floatDrift = 110;

// Shared by GUIFlash_Script and Text_Flash, so the two flash at one pace.
constexpr float flashSpeed = 3;
constexpr float blendingCloseness = 0.3f;

}

void GUIFloat_Script::Float(Vec3 posStart, bool up, bool left, float waitBeforeFloat, float duration, float waitEnd,
                            float floatDistance)
{
    const gfx::Camera* camera = gfx::Camera::main();
    const Ref<ui::Canvas> canvas = object().getAbove<ui::Canvas>();
    // Screen pixels are divided by the scale factor to give canvas units. Without a camera the
    // pop-up appears in the middle of the canvas.
    pos_shown = camera ? Vec2(camera->worldToScreen(posStart)) / canvas->scaleFactor() : canvas->size() / 2.0f;
    place(pos_shown);
    object().setActive(true);

    const float side = left ? -1 : 1;
    // The pop-up waits at pos_shown, then jumps aside before it drifts. Shown at x 500 and going
    // right, it starts from 540 and heads for 650.
    pos_start = {pos_shown.x + side * floatJump, pos_shown.y, 0};
    pos_end = pos_start + Vec3(side * floatDrift, up ? floatDistance : -floatDistance, 0);
    float_time_start = clocks::now() + waitBeforeFloat;
    float_time_stop = float_time_start + duration;
    float_time_end = float_time_stop + waitEnd;
}

void GUIFloat_Script::update()
{
    // No Float has been called yet, so there is nothing to move or to switch off.
    if (float_time_start <= 0)
        return;
    // The easing is timed to float_time_end, but placing stops at float_time_stop, so the pop-up
    // comes to rest short of pos_end.
    if (clocks::now() >= float_time_start && clocks::now() <= float_time_stop)
        place(Game_GlobalFunc::moveExponential(pos_start, pos_end, float_time_start, float_time_end));
    if (clocks::now() > float_time_end)
        object().setActive(false);
}

void GUIFloat_Script::place(Vec2 point)
{
    ui::Box& box = *object().get<ui::Box>();
    const Vec2 room = object().getAbove<ui::Canvas>()->size();
    const Vec2 below = box.size() * box.pivot, above = box.size() - below;
    // Keeps the whole box on the canvas: 200 wide with a pivot of 0.5 on a canvas of 1000, x stays
    // within 100 and 900. The inner max keeps the limits in order for a box larger than the
    // canvas, which then sits against the lower left.
    box.position = clamp(point, below, max(below, room - above));
}

Vec2 GUIFloat_Script::placeAt(float time) const
{
    if (time < float_time_start)
        return pos_shown;
    // The easing runs on to the end, but the pop-up rests from where the float stops.
    const float share = (std::min(time, float_time_stop) - float_time_start) / (float_time_end - float_time_start);
    return Vec2(maths::lerp(pos_start, pos_end, 1 - std::cos(maths::clamp01(share) * maths::pi / 2)));
}

void GUIFadeNearObject_Script::start()
{
    text = object().getBelow<ui::Text>();
    alpha_init = text->color.a;
}

void GUIFadeNearObject_Script::update()
{
    const gfx::Camera* camera = gfx::Camera::main();
    if (!fadeNearThisObject || !camera)
        return;
    const Vec2 other = camera->worldToScreen(fadeNearThisObject->position());
    const float pixels = distance(object().get<ui::Box>()->screenPoint(), other);
    // Computed from the first opacity, not the current one, which would shrink further in each
    // frame. At 25 of 100 pixels, an opacity of 0.8 becomes 0.2.
    text->color.a = maths::inverseLerp(0, distance_fade, pixels) * alpha_init;
}

void GUIFlash_Script::start()
{
    graphic_ = stage::componentOf<ui::Graphic>(object());
    initAlpha = graphic_->color.a;
}

void GUIFlash_Script::update()
{
    graphic_->color.a = startFlashing ? Game_GlobalFunc::textFlash(1, flashSpeed) : initAlpha;
}

void Text_Flash::start()
{
    graphic_ = stage::componentOf<ui::Graphic>(object());
    // Must be read before the line that may set the opacity to 0, or the flash would have no
    // height.
    initAlpha = graphic_->color.a;
    timeStart = clocks::now() + delayBeforeFlash;
    if (startInvisible)
        graphic_->color.a = 0;
}

void Text_Flash::update()
{
    if (clocks::now() > timeStart)
        graphic_->color.a = Game_GlobalFunc::textFlash(initAlpha, flashSpeed);
}

void Text_Fade::start()
{
    if (const Ref<ui::Graphic> graphic = object().get<ui::Graphic>())
        run(fade(graphic));
}

// Takes the reference by value, so the routine holds its own copy while it waits between frames.
Routine Text_Fade::fade(Ref<ui::Graphic> graphic)
{
    // Runs over the full range from 0 to 1, whatever opacity the graphic had.
    const float from = fadeIn ? 0 : 1, to = 1 - from;
    const float timeStart = clocks::now() + delayBeforeFade, timeEnd = timeStart + duration;
    while (clocks::now() <= timeEnd) {
        graphic->color.a =
            clocks::now() < timeStart ? from : Game_GlobalFunc::lerp(from, to, timeStart, timeEnd, lerpType);
        co_await Wait::nextFrame();
    }
    // The last frame inside the loop can fall short of the end, so the final value is set
    // outright.
    graphic->color.a = to;
}

void GUISwap_Script::onCreate()
{
    image = stage::componentOf<ui::Image>(object());
    image->color = Game_GlobalVar::ColorDefault;
    move = object().get<GUIMove_Script>();
}

void GUISwap_Script::update()
{
    if (!sprite_01 || !image->isEnabled() || clocks::now() < timer)
        return;
    const std::array sprites{&sprite_01, &sprite_02, &sprite_03};
    // Skips missing sprites, and ends because sprite_01 was checked above. With the first and
    // third given, the counter shows 0, passes over 1 and shows 2.
    while (!*sprites[counter % sprites.size()])
        ++counter;
    image->sprite = *sprites[counter++ % sprites.size()];
    timer = clocks::now() + time;
}

void GUISprite_Script::start()
{
    image = stage::componentOf<ui::Image>(object());
    image->outline = {false, Game_GlobalVar::ColorFontOutline, 2};
    sprite_Default = image->sprite;
    parent_image = object().parent() ? object().parent()->get<ui::Image>() : nullptr;
}

void GUISprite_Script::update()
{
    const bool isBlocky = GUI_Manager::isBlockyScheme();
    // Acts on a change of scheme only, so a sprite set by other code stays until the next change.
    // As wasBlocky_ begins as false, a blocky scheme is applied in the first update.
    if (std::exchange(wasBlocky_, isBlocky) != isBlocky)
        image->sprite = isBlocky && sprite_Blocky ? sprite_Blocky : sprite_Default;

    const bool blendsIn =
        parent_image && Game_GlobalFunc::ColorsAreSimilar(image->color, parent_image->color, blendingCloseness);
    image->outline.isOn = use_outline || (use_auto_outline && use_outline_when_Blocky && (isBlocky || blendsIn));
}

void GUINegative_Script::start()
{
    // Read before lateUpdate first tints the text, or a sign's colour would be taken for its own.
    ownColor_ = object().get<ui::Text>()->color;
}

void GUINegative_Script::lateUpdate()
{
    ui::Text& text = *object().get<ui::Text>();
    const float number = Game_GlobalFunc::getNumberFromText(text.text);
    text.color = number > 0 ? Game_GlobalVar::ColorYes : number < 0 ? Game_GlobalVar::ColorNo : ownColor_;
}

void GUIImage_Cash::start()
{
    ui::Image& icon = *stage::componentOf<ui::Image>(object());
    // The score icon keeps its own colours; the tint is for the cash icon, which also serves when
    // no score icon is given.
    if (Game_GlobalVar::gameZenithMode && score_icon && !force_cash_icon)
        icon.sprite = score_icon;
    else
        icon.color = Game_GlobalVar::ColorCash;
}
