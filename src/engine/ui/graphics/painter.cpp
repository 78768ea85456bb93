/*
 * Cuts shapes, pictures and letters into quads and gathers them as triangles in batches that one
 * draw call each can handle. Everything passes through add, which applies the clip and the tint as
 * they are at that moment, so both must be set before the call they are meant for. It then lets
 * batchFor choose a batch that keeps the painting order. Nothing reaches the graphics device until
 * finish, which uploads all batches at once, draws them in order and leaves the painter empty. The
 * shaders and buffers there are shared by all painters.
 */
#include "engine/ui/graphics/painter.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

#include <GLES3/gl3.h>

namespace ui {
namespace {

constexpr float noRim = -1e4f;
// A software renderer pays by the pixel: beyond this many, a plain patch is worth a cheaper program of its own.
constexpr float largePatch = 6000;

Vec2 lowOf(const Rect& rect)
{
    return {rect.x, rect.y};
}

}

Rect overlapOf(const Rect& a, const Rect& b)
{
    const Vec2 low = max(lowOf(a), lowOf(b));
    return Rect::fromCorners(low, max(low, min(lowOf(a) + a.size(), lowOf(b) + b.size())));
}

Rect ninth(const Vec2 (&cuts)[4], int patch)
{
    // Patch 5, for example, is column 2 of row 1: the middle of the right side.
    const int column = patch % 3, row = patch / 3;
    return Rect::fromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

// Nine patches: the corners are quarter discs, the sides their edges drawn out, and the middle is plain.
void Painter::shape(const Area& area, const Shape& shape)
{
    const float pixels = area.pixelsPerUnit() * fineness;
    // Written as a negation so that a scale that is not a number is turned away too.
    if (!(pixels > 0) || area.size.x <= 0 || area.size.y <= 0)
        return;
    // An edge fades over at least one pixel of the target; a blur fades over twice its length,
    // half inside the edge and half outside.
    const float softness = std::max(2 * shape.blur, 1 / pixels);
    // The corner patches must have room for the rim and its fade, yet never pass the middle, or
    // the cuts would cross. A radius of 100 on a height of 40 becomes 20, which makes a pill.
    const float radius =
        std::min({std::max({shape.radius, shape.stroke + softness, 2 * shape.blur}), area.size.x / 2, area.size.y / 2});
    // With no rounding and no fade the outer and inner cuts coincide, so the eight outer patches
    // are empty and add drops them. One crisp quad remains.
    const bool isSquare = shape.radius == 0 && shape.stroke == 0 && shape.blur == 0 && area.isUpright();
    const Vec2 inside(isSquare ? 0 : radius), outside(isSquare ? 0 : softness / 2);
    const Vec2 cuts[] = {-outside, inside, area.size - inside, area.size + outside};
    // Distances from the corner's centre: they fall to 0 at the inner cuts and stay 0 between
    // them, so along a side only the distance across it counts.
    const Vec2 sources[] = {inside + outside, {0, 0}, {0, 0}, inside + outside};
    const Vec3 edge(std::max(radius, softness), 1 / softness, shape.stroke > 0 ? radius - shape.stroke : noRim);

    for (int patch = 0; patch < 9; ++patch) {
        const Rect part = ninth(cuts, patch);
        Quad quad{Brush::Rounded,
                  part,
                  ninth(sources, patch),
                  maths::lerp(shape.bottom, shape.top, part.yMax() / area.size.y),
                  maths::lerp(shape.bottom, shape.top, part.yMin() / area.size.y),
                  edge};
        if (patch == 4 && (shape.stroke > 0 || shape.blur > 0))
            continue;
        // No edge runs through the middle, so it can do without the rounded program. Solid is
        // drawn without blending and therefore needs both ends of the gradient to be opaque after
        // the tint.
        if (patch == 4 && part.width * part.height * pixels * pixels > largePatch)
            quad.brush = std::min(quad.top.a, quad.bottom.a) * tint.a >= 1 ? Brush::Solid : Brush::Flat;
        add(area, quad);
    }
}

void Painter::picture(const Area& area, const Rect& part, gfx::Texture& texture, const Rect& region, Color color)
{
    add(area, {Brush::Picture, part, region, color, color, {}, &texture});
}

void Painter::text(const Area& area, const TextLayout& layout, Color color, const Outline& outline)
{
    if (outline.isOn && outline.width > 0 && layout.size > 0) {
        // A share of the letter size, as the atlas works in those: a width of 2 at size 40 is
        // 0.05. Glyphs can't grow beyond outlineReach.
        const float spread = std::min(outline.width / layout.size, outlineReach);
        glyphs(area, layout, outline.color.withAlpha(outline.color.a * color.a * color.a), spread);
    }
    glyphs(area, layout, color, 0);
}

void Painter::glyphs(const Area& area, const TextLayout& layout, Color color, float spread)
{
    const float pixelsPerEm = layout.size * area.pixelsPerUnit() * fineness;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const glyph_atlas::Entry entry = glyph_atlas::find(*glyph.face, glyph.id);
        Vec2 pen = glyph.pen;
        // Upright letters have their baseline put on a whole pixel, then turned back into the
        // area's units. Across the line they stay where the layout set them.
        if (area.isUpright())
            pen.y = (std::round(area.toPixels(pen).y) - area.origin.y) / area.up.y;

        const Vec2 low = pen + lowOf(entry.bounds) * layout.size;
        const std::optional<Color>& own = glyph.emphasis.color;
        // A letter's own colour is for its ink alone; in the outline pass, where spread is above
        // 0, all letters share the outline's colour.
        const Color ink = own && spread == 0 ? own->withAlpha(own->a * color.a) : color;
        // Lowering the level at which the ink ends makes a letter fatter, which serves outlines
        // and bold alike.
        const float inkEnd = 0.5f - (spread + (glyph.emphasis.isBold ? boldSpread : 0)) / glyph_atlas::range;
        const float sharpness = std::max(pixelsPerEm * glyph_atlas::range, 0.5f / inkEnd);
        add(area,
            {Brush::Glyph, Rect::fromCorners(low, low + entry.bounds.size() * layout.size), entry.region, ink, ink,
             Vec3(inkEnd, sharpness, 0), &glyph_atlas::texture(), glyph.emphasis.isItalic ? italicSlant : 0});
    }
}

void Painter::add(const Area& area, const Quad& quad)
{
    const Rect shown = area.isUpright()
                           ? overlapOf(quad.part, Rect::fromCorners(area.toLocal(lowOf(clip)),
                                                                    area.toLocal(lowOf(clip) + clip.size())))
                           : quad.part;
    if (shown.width <= 0 || shown.height <= 0 || std::max(quad.top.a, quad.bottom.a) * tint.a <= 0)
        return;

    Vertex corners[4];
    Vec2 low(1e9f), high(-1e9f);
    for (int i = 0; i < 4; ++i) {
        const Vec2 point = lowOf(shown) + shown.size() * Vec2(i % 2, i / 2);
        // Taken from the whole part and not from what the clip left, so a cut quad shows a piece
        // of its picture and gradient instead of squeezing them in. Cut at 25 of 100, it starts at
        // a share of 0.25.
        const Vec2 share = (point - lowOf(quad.part)) / quad.part.size();
        // Leans about the middle of the quad's height: the top goes one way and the bottom the
        // other.
        const Vec2 pixel = area.toPixels(point + Vec2((point.y - quad.part.centre().y) * quad.slant, 0));
        corners[i] = {pixel, lowOf(quad.source) + quad.source.size() * share, quad.edge,
                      gfx::Pixel::of(maths::lerp(quad.bottom, quad.top, share.y) * tint)};
        low = min(low, pixel);
        high = max(high, pixel);
    }
    if (overlapOf(clip, Rect::fromCorners(low, high)).height <= 0)
        return;
    std::vector<Vertex>& vertices = batchFor(quad, low, high).vertices;
    // The corners count lower left, lower right, upper left, upper right; the two triangles share
    // the edge between 1 and 2.
    vertices.insert(vertices.end(), {corners[0], corners[1], corners[2], corners[2], corners[1], corners[3]});
}

// A quad joins an earlier batch of its kind unless something drawn since lies under it.
Painter::Batch& Painter::batchFor(const Quad& quad, Vec2 low, Vec2 high)
{
    // Goes from the newest batch back and stops at the first of another kind whose box overlaps
    // the quad, since joining anything older would put the quad beneath it. Boxes that merely
    // touch don't count. The box grows with each quad and may cover gaps, which can cost a batch
    // but not the order. The reference holds only until another batch is added.
    for (auto batch = batches_.rbegin(); batch != batches_.rend(); ++batch) {
        if (batch->brush == quad.brush && batch->texture == quad.texture) {
            batch->low = min(batch->low, low);
            batch->high = max(batch->high, high);
            return *batch;
        }
        constexpr float touching = 0.01f;
        if (all(lessThan(low + touching, batch->high)) && all(greaterThan(high - touching, batch->low)))
            break;
    }
    return batches_.emplace_back(Batch{quad.brush, quad.texture, low, high});
}

void Painter::finish(const Mat4& pixelsToClip)
{
    static gfx::Shader flat("interface"), rounded("interface", "ROUNDED"), glyph("interface", "GLYPH"),
        picture("interface", "PICTURE");
    // In the order of Brush, whose value is the index. Solid and Flat share a program and differ
    // only in blending.
    gfx::Shader* const shaders[] = {&flat, &flat, &rounded, &glyph, &picture};
    static GLuint layout = 0, buffer = 0;
    if (layout == 0) {
        glGenVertexArrays(1, &layout);
        glGenBuffers(1, &buffer);
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto describe = [](GLuint attribute, int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Whatever is not a float is normalised, so colour bytes arrive as 0 to 1.
        glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    describe(0, 2, GL_FLOAT, offsetof(Vertex, position));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, source));
    describe(2, 3, GL_FLOAT, offsetof(Vertex, edge));
    describe(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));

    std::vector<Vertex> all;
    for (const Batch& batch : batches_)
        all.insert(all.end(), batch.vertices.begin(), batch.vertices.end());
    glBufferData(GL_ARRAY_BUFFER, all.size() * sizeof(Vertex), all.data(), GL_STREAM_DRAW);

    // Alpha adds up on its own terms, so a transparent target keeps a true coverage: half over
    // half gives 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    int first = 0;
    for (const Batch& batch : std::exchange(batches_, {})) {
        gfx::Shader& shader = *shaders[static_cast<int>(batch.brush)];
        shader.use();
        shader.set("pixelsToClip", pixelsToClip);
        if (batch.texture)
            batch.texture->bind();
        batch.brush == Brush::Solid ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        const int count = static_cast<int>(batch.vertices.size());
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
    }
    glBindVertexArray(0);
    // Left until after the last draw call, because the gathered vertices point at places in the
    // glyph atlas.
    glyph_atlas::recycleIfFull();
}

}
