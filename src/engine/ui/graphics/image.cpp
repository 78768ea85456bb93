/*
 * Turns images, whole textures and streaks into calls to the painter. An image is first aligned to
 * whole pixels, then its clip is narrowed to the filled share, then its outline copies are
 * painted, and last the image itself on top of them. Each of these copies goes through the same
 * choice between a sprite and a plain rectangle. A streak is a chain of pills, one for each pair
 * of neighbouring points.
 */
#include "engine/ui/graphics/image.h"

#include "engine/ui/graphics/painter.h"

namespace ui {
namespace {

constexpr Color shadowColor{0.03f, 0.07f, 0.08f, 0.34f};

Rect fittedInto(Vec2 room, Vec2 pictureSize, bool keepsAspect)
{
    // The smaller ratio wins, so the picture touches two sides and is centred between the others:
    // 50 by 50 in a room of 200 by 100 is scaled by 2 and runs from x 50 to 150.
    const Vec2 size = keepsAspect ? pictureSize * std::min(room.x / pictureSize.x, room.y / pictureSize.y) : room;
    return Rect::fromCorners((room - size) / 2.0f, (room + size) / 2.0f);
}

void paintSliced(Painter& painter, const Area& area, const gfx::Sprite& sprite, Color tint)
{
    const Vec2 borderLow(sprite.border.x, sprite.border.y), borderHigh(sprite.border.z, sprite.border.w);
    // Borders too large for the area shrink to share it: two of 20 in a width of 30 are scaled by
    // 0.75 to 15 each. The 1 below the line keeps an axis without borders from dividing by zero.
    const Vec2 squeeze = min(area.size / max(borderLow + borderHigh, Vec2(1)), Vec2(1));
    const Vec2 texels = sprite.texture->size();
    const Vec2 regionLow(sprite.region.x, sprite.region.y), regionHigh = regionLow + sprite.region.size();
    const Vec2 cuts[] = {{0, 0}, borderLow * squeeze, area.size - borderHigh * squeeze, area.size};
    const Vec2 sources[] = {regionLow, regionLow + borderLow / texels, regionHigh - borderHigh / texels, regionHigh};
    for (int patch = 0; patch < 9; ++patch)
        painter.picture(area, ninth(cuts, patch), *sprite.texture, ninth(sources, patch), tint);
}

void paintSprite(Painter& painter, const Area& area, const Image& image, Color tint)
{
    const gfx::Sprite& sprite = *image.sprite;
    if (sprite.border != Vec4(0))
        paintSliced(painter, area, sprite, tint);
    else
        painter.picture(area, fittedInto(area.size, sprite.size(), image.keepsAspect), *sprite.texture, sprite.region,
                        tint);
}

void paintRectangle(Painter& painter, const Area& area, const Image& image, Color color)
{
    if (image.shadow > 0) {
        Area fallen = area;
        fallen.origin.y -= image.shadow * area.pixelsPerUnit() * 0.35f;
        // The alpha counts twice, so a shadow fades sooner than its rectangle: at half alpha it
        // keeps a quarter of its strength.
        const Color shade = shadowColor.withAlpha(shadowColor.a * color.a * color.a);
        painter.shape(fallen, {shade, shade, image.cornerRadius, 0, image.shadow});
    }
    painter.shape(area, {color, color * image.tintBelow, image.cornerRadius, image.stroke});
}

// Edges between two pixels look blurred, and differ between rows that should look alike.
Area onWholePixels(Area area)
{
    if (!area.isUpright())
        return area;
    const Vec2 scale(area.across.x, area.up.y);
    const Vec2 pixels = area.size * scale;
    if (pixels.x < 1 || pixels.y < 1)
        return area;
    // Both ends are rounded, not the length, so areas that touch still touch afterwards. From 10.4
    // and 20.3 pixels long, the ends 10.4 and 30.7 become 10 and 31, a length of 21.
    area.size = (round(area.origin + pixels) - round(area.origin)) / scale;
    area.origin = round(area.origin);
    return area;
}

}

Image::Image(Color tint, gfx::SpriteRef picture) : sprite(std::move(picture))
{
    color = tint;
}

void Image::paint(Painter& painter, const Area& exactArea) const
{
    const Area area = onWholePixels(exactArea);
    if (fillAmount < 1) {
        // The clip is cut and not the area, so the picture and its corners keep their shape
        // however little is filled. The clip stays narrowed afterwards; draw sets it afresh for
        // each graphic.
        Area filled = area;
        filled.size.x *= std::max(fillAmount, 0.0f);
        painter.clip = overlapOf(painter.clip, filled.bounds());
    }

    const auto paintIn = [&](const Area& where, Color tint) {
        sprite && sprite->texture ? paintSprite(painter, where, *this, tint)
                                  : paintRectangle(painter, where, *this, tint);
    };
    if (outline.isOn) {
        // Four copies shifted along the diagonals show as a rim once the image covers their
        // middle, so they have to be painted first.
        for (const Vec2& direction : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
            Area shifted = area;
            shifted.origin = area.toPixels(direction * outline.width);
            paintIn(shifted, outline.color.withAlpha(outline.color.a * color.a));
        }
    }
    paintIn(area, drawnColor());
}

RawImage::RawImage(gfx::TextureRef picture, Color tint) : texture(std::move(picture))
{
    color = tint;
}

void RawImage::paint(Painter& painter, const Area& area) const
{
    if (texture)
        painter.picture(area, fittedInto(area.size, texture->size(), keepsAspect), *texture, {0, 0, 1, 1}, color);
}

void Streak::paint(Painter& painter, const Area& area) const
{
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = area.toPixels(points[i - 1]), step = area.toPixels(points[i]) - from;
        if (length(step) < 0.01f)
            continue;
        // With five points the first piece has a share of 0.4 and so 0.58 of the full thickness,
        // and the last has all of it.
        const float share = static_cast<float>(i + 1) / points.size();
        const float thickness = width * area.pixelsPerUnit() * (0.3f + 0.7f * share);
        const Vec2 along = normalize(step), sideways(-along.y, along.x);
        // Longer than the step by one thickness and set back by half of it, so the round ends are
        // centred on the two points and neighbouring pieces overlap in a round joint. The axes
        // have length 1, so the sizes here are in pixels.
        const Area piece{
            {length(step) + thickness, thickness}, from - (along + sideways) * thickness / 2.0f, along, sideways};
        const Color tint = color.withAlpha(color.a * std::min(share * 2, 1.0f));
        painter.shape(piece, {tint, tint, thickness / 2});
    }
}

}
