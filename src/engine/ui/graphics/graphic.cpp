/*
 * Finds the rectangle of a graphic's object, adding one where it is lacking, and the colour to
 * draw in: the graphic's own while it can be read on its ground, otherwise that colour moved
 * towards dark or light ink.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/core/objects/object.h"

namespace ui {
namespace {

constexpr Color darkInk = Color::bytes(38, 42, 44);
constexpr Color lightInk = Color::bytes(250, 250, 250);
constexpr float leastContrast = 3;
constexpr float goodContrast = 4.5f;

float contrast(Color a, Color b)
{
    const auto brightness = [](Color color) {
        return 0.05f + dot(pow(Vec3(color.r, color.g, color.b), Vec3(2.2f)), Vec3(0.2126f, 0.7152f, 0.0722f));
    };
    const float ratio = brightness(a) / brightness(b);
    return std::max(ratio, 1 / ratio);
}

}

Box& Graphic::box() const
{
    Box* box = object().tryGet<Box>();
    return box ? *box : object().add<Box>();
}

Color Graphic::drawnColor() const
{
    if (!readableOn || !readableOn->isEnabled() || readableOn->color.a < 0.5f)
        return color;
    const Color ground = readableOn->color;
    if (contrast(color, ground) >= leastContrast)
        return color;

    // A hue may mean something, so it is kept as far as it can be; a grey goes all the way.
    const Color ink = contrast(darkInk, ground) > contrast(lightInk, ground) ? darkInk : lightInk;
    // Channels more than 0.2 apart count as a hue, which moves towards the ink by tenths until it
    // reads well; a grey starts at 1, so the loop ends at once and it becomes the ink.
    const bool hasHue = std::max({color.r, color.g, color.b}) - std::min({color.r, color.g, color.b}) > 0.2f;
    float share = hasHue ? 0 : 1;
    while (share < 1 && contrast(maths::lerp(color, ink, share), ground) < goodContrast)
        share += 0.1f;
    return maths::lerp(color, ink, share).withAlpha(color.a);
}

}
