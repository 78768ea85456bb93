/*
 * Turns glyph pictures into distance fields and packs them in rows, or shelves, into one square
 * texture. `find` looks a glyph up in `entries`; for a new one `add` has the typeface draw it
 * three times too large, reserves a corner, measures how far its cells lie from the outline and
 * writes the averaged result. The cache, the cursor, the shelf's height and the full flag belong
 * together, so `recycleIfFull` resets them together.
 */
#include "engine/text/glyph_atlas.h"

#include "engine/render/texture.h"
#include "engine/text/typeface.h"

#include <utility>

namespace glyph_atlas {
namespace {

constexpr int side = 2048;
constexpr int texelsPerEm = 64;
constexpr int oversampling = 3;
// Half the range on each side of the outline: 0.125 em * 64 = 8 texels, the distance at which the
// field has just fallen to 0.
constexpr int margin = static_cast<int>(range / 2 * texelsPerEm);
constexpr float faraway = 1e9f;

std::map<std::pair<const Typeface*, unsigned>, Entry> entries;
Size cursor;
int shelfHeight = 0;
bool isFull = false;

/// Squared distances to the nearest seed, after Felzenszwalb and Huttenlocher: the lower envelope of a parabola
/// for each cell, down the columns and then along the rows.
class DistanceGrid {
public:
    DistanceGrid(Size size, float fill) : size_(size), cells_(size.x * size.y, fill) {}

    float& at(int x, int y) { return cells_[y * size_.x + x]; }

    // The column pass leaves squared vertical distances. The row pass takes them as the heights of
    // its parabolas, so adding the squared horizontal distance gives the full one.
    void spread()
    {
        for (int x = 0; x < size_.x; ++x)
            spreadAlong(&at(x, 0), size_.x, size_.y);
        for (int y = 0; y < size_.y; ++y)
            spreadAlong(&at(0, y), 1, size_.x);
    }

private:
    struct Parabola {
        float centre, height, lowestFrom;
    };

    void spreadAlong(float* first, int stride, int count)
    {
        envelope_.resize(count);
        Parabola* const envelope = envelope_.data();
        int last = -1;
        for (int i = 0; i < count; ++i) {
            Parabola next{static_cast<float>(i), first[i * stride], -faraway};
            if (next.height >= faraway)
                continue;
            for (; last >= 0; --last) {
                const Parabola& top = envelope[last];
                // Where the two parabolas cross: centres 0 and 4 with heights 0 and 8 give (8 +
                // 16) / 8 = 3, and both are 9 there. If that is no further right than where the
                // top one begins, the top one is lowest nowhere and is dropped.
                next.lowestFrom = (next.height - top.height + next.centre * next.centre - top.centre * top.centre) /
                                  (2 * (next.centre - top.centre));
                if (next.lowestFrom > top.lowestFrom)
                    break;
            }
            envelope[++last] = next;
        }
        for (int i = 0, lowest = 0; i < count && last >= 0; ++i) {
            while (lowest < last && envelope[lowest + 1].lowestFrom < i)
                ++lowest;
            const float across = i - envelope[lowest].centre;
            first[i * stride] = envelope[lowest].height + across * across;
        }
    }

    Size size_;
    std::vector<float> cells_;
    std::vector<Parabola> envelope_;
};

// A partly covered pixel tells how far the outline is from its centre, which is what keeps curves smooth.
std::vector<std::uint8_t> distanceField(const Typeface::Picture& picture, Size texels)
{
    DistanceGrid toInk(texels * oversampling, faraway), toPaper(texels * oversampling, 0);
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            const int coverage = picture.coverage[(picture.size.y - 1 - y) * picture.size.x + x];
            if (coverage == 0)
                continue;
            // Coverage 204 gives 0.3, so the centre is 0.3 cells inside: 0 to ink, 0.09 squared to
            // paper. Coverage 51 gives -0.3 and the reverse.
            const float depth = coverage / 255.0f - 0.5f;
            const Size cell = Size(x, y) + margin * oversampling;
            toInk.at(cell.x, cell.y) = depth < 0 ? depth * depth : 0;
            toPaper.at(cell.x, cell.y) = coverage == 255 ? faraway : depth > 0 ? depth * depth : 0;
        }
    }
    toInk.spread();
    toPaper.spread();

    constexpr int samples = oversampling * oversampling;
    std::vector<std::uint8_t> field;
    for (int y = 0; y < texels.y; ++y) {
        for (int x = 0; x < texels.x; ++x) {
            float depth = 0;
            for (int i = 0; i < samples; ++i) {
                const Size cell{x * oversampling + i % oversampling, y * oversampling + i / oversampling};
                depth += std::sqrt(toPaper.at(cell.x, cell.y)) - std::sqrt(toInk.at(cell.x, cell.y));
            }
            // Nine samples 12 cells deep add up to 108, and 108 / 1728 = 0.0625 em, which is
            // stored as 0.75 of 255.
            const float ems = depth / (samples * oversampling * texelsPerEm);
            field.push_back(static_cast<std::uint8_t>(maths::clamp01(0.5f + ems / range) * 255 + 0.5f));
        }
    }
    return field;
}

std::optional<Size> reserve(Size texels)
{
    if (cursor.x + texels.x > side) {
        cursor = {0, cursor.y + shelfHeight};
        shelfHeight = 0;
    }
    if (cursor.y + texels.y > side) {
        // The caller then gets an empty entry, which stays cached until the atlas is recycled, so
        // the glyph is left out and not tried again before that.
        isFull = true;
        return std::nullopt;
    }
    shelfHeight = std::max(shelfHeight, texels.y);
    return std::exchange(cursor, cursor + Size(texels.x, 0));
}

Entry add(const Typeface& face, unsigned glyphId)
{
    const Typeface::Picture picture = face.draw(glyphId, texelsPerEm * oversampling);
    // Rounded up so that no pixels are lost: 100 pixels take 34 texels, and 50 with both margins.
    const Size texels = (picture.size + oversampling - 1) / oversampling + 2 * margin;
    const std::optional<Size> corner = picture.coverage.empty() ? std::nullopt : reserve(texels);
    if (!corner)
        return {};
    texture().write(*corner, texels, distanceField(picture, texels).data());

    // Half a texel in, so that smooth sampling never reads a neighbour.
    const Vec2 low = Vec2(picture.topLeft - Size(0, picture.size.y)) / float{oversampling} - float{margin};
    // Both rectangles lose the same half texel at each edge, so the glyph keeps its scale and
    // place.
    const Vec2 first(0.5f), last = Vec2(texels) - 0.5f;
    return {Rect::fromCorners((low + first) / float{texelsPerEm}, (low + last) / float{texelsPerEm}),
            Rect::fromCorners((Vec2(*corner) + first) / float{side}, (Vec2(*corner) + last) / float{side})};
}

}

Entry find(const Typeface& face, unsigned glyphId)
{
    const auto [entry, isNew] = entries.try_emplace({&face, glyphId});
    if (isNew)
        entry->second = add(face, glyphId);
    return entry->second;
}

gfx::Texture& texture()
{
    static const gfx::TextureRef atlas = gfx::Texture::singleChannel({side, side});
    return *atlas;
}

void recycleIfFull()
{
    if (!std::exchange(isFull, false))
        return;
    // The old texels stay in the texture; a new glyph overwrites its whole rectangle, margin
    // included.
    entries.clear();
    cursor = {};
    shelfHeight = 0;
}

}
