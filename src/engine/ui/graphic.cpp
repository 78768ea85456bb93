/*
 * Settles the colour a graphic is drawn in, swapping it for dark or light ink where it stands out
 * too little from what it lies on, and finds or adds its object's rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/core/object.h"

namespace ui {
namespace {

constexpr Color darkInk = Color::bytes(38, 42, 44);
constexpr Color lightInk = Color::bytes(250, 250, 250);
constexpr float leastContrast = 3;

// The larger brightness ends up on top, so the order of the colours is free: 1 for equal ones, 21
// for black and white.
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
    return (contrast(darkInk, ground) > contrast(lightInk, ground) ? darkInk : lightInk).withAlpha(color.a);
}

}
