/*
 * Makes square sprites out of the icon font and keeps them by name, smooth and blocky ones apart,
 * so that asking again gives the same sprite. Each texture is handed a function that makes its
 * picture later by shaping the name, drawing the resulting glyph and copying its coverage into the
 * alpha of a white square.
 */
#include "engine/ui/graphics/sprites.h"

#include "engine/core/log.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

namespace sprites {
namespace {

constexpr int iconSide = 128;
constexpr int blocksPerSide = 16;

using SpritesByName = std::map<std::string, gfx::SpriteRef, std::less<>>;

SpritesByName icons, blockyIcons;

gfx::Picture blockyPicture(std::string_view name)
{
    gfx::Picture picture = iconPicture(name, blocksPerSide);
    // Half-covered pixels would blur the blocks, so each is made full or empty: 111 becomes 255
    // and 110 becomes 0.
    for (gfx::Pixel& pixel : picture.pixels)
        pixel.a = pixel.a > 110 ? 255 : 0;
    return picture;
}

gfx::SpriteRef squareSprite(int side, std::function<gfx::Picture()> maker, gfx::Sampling sampling)
{
    const auto texture = std::make_shared<gfx::Texture>(Size(side), std::move(maker), sampling);
    return std::make_shared<gfx::Sprite>(gfx::Sprite{.texture = texture, .pixelsPerUnit = static_cast<float>(side)});
}

}

gfx::SpriteRef icon(std::string_view name)
{
    // An unknown name gets an empty entry here, which is filled through the reference.
    gfx::SpriteRef& sprite = icons[std::string(name)];
    if (!sprite) {
        // The function keeps its own copy of the name, as the view may be gone by the time it
        // runs.
        const auto maker = [name = std::string(name)] { return iconPicture(name, iconSide); };
        sprite = squareSprite(iconSide, maker, {.hasMipmaps = true});
    }
    return sprite;
}

gfx::SpriteRef blockyIcon(std::string_view name)
{
    gfx::SpriteRef& sprite = blockyIcons[std::string(name)];
    if (!sprite)
        sprite = squareSprite(blocksPerSide, [name = std::string(name)] { return blockyPicture(name); },
                              {.isSmooth = false});
    return sprite;
}

// The font turns an icon's name into its one glyph, by a ligature; each fills an em square on the baseline.
gfx::Picture iconPicture(std::string_view name, int side)
{
    gfx::Picture picture(Size(side), colors::white.withAlpha(0));
    const Typeface& face = Typeface::named(Typeface::icons);
    const std::vector<Typeface::Glyph> glyphs = face.shape(unicode::decode(name));
    // A name without a ligature does not come out as a single glyph; the picture then stays clear.
    if (glyphs.size() != 1) {
        logging::noteDefect(fmt::format("The icon font has no \"{}\".", name));
        return picture;
    }

    const Typeface::Picture glyph = face.draw(glyphs[0].id, side);
    for (int row = 0; row < glyph.size.y; ++row) {
        for (int column = 0; column < glyph.size.x; ++column) {
            // The glyph's rows run downwards and the picture's upwards: with its top at 128, row 0
            // lands on 127. What falls outside the square is dropped.
            const Size at = glyph.topLeft + Size(column, -1 - row);
            if (at.x >= 0 && at.y >= 0 && at.x < side && at.y < side)
                picture.at(at.x, at.y).a = glyph.coverage[row * glyph.size.x + column];
        }
    }
    return picture;
}

}
