/*
 * Makes flag sprites, either from a picture file or by painting a design of our own over Japan's
 * flag. A design is a function from a point to a colour, built from polygon and star tests, and
 * `paintOver` samples it for each pixel. `flagSprite` only checks that the file exists and hands
 * the texture a function that makes the picture later. Both ways give a picture of the same size,
 * so one region cuts the margin off them all.
 */
#include "shell/flags/flag_pictures.h"

#include "engine/storage/files.h"
#include "engine/system/config.h"

#include <algorithm>
#include <span>

namespace {

constexpr Size pictureSize{320, 240};
/// Each picture is a shaded plate with rounded corners, inside an empty margin. In pixels.
constexpr Rect plate{26, 26, 268, 188};

constexpr Color red = Color::bytes(214, 22, 40);
constexpr Color gold = Color::bytes(226, 178, 66);

/// The colour at a point, in pixels from the flag's centre.
using Design = Color (*)(Vec2);

// Counts the edges that a ray from the point towards greater x crosses; an odd count means inside.
// The outline must not be empty, and it closes itself because the walk starts from its last
// corner.
bool isInside(Vec2 point, std::span<const Vec2> outline)
{
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        // Holds only for an edge with one end above the point's height and one not, so a level
        // edge is skipped and the division below cannot be by zero.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x))
            inside = !inside;
        from = to;
    }
    return inside;
}

/// A star about the origin, with one point up; its notches lie at `depth` of the radius.
bool isInStar(Vec2 point, int points, float radius, float depth)
{
    // Spares most pixels the building of the outline.
    if (length(point) > radius)
        return false;

    std::vector<Vec2> outline;
    // Corners alternate between tip and notch, starting with a tip at (0, radius); y therefore
    // grows upwards in the designs. Five points give ten corners, 36 degrees apart.
    for (int corner = 0; corner < 2 * points; ++corner) {
        const float angle = maths::pi * static_cast<float>(corner) / static_cast<float>(points);
        outline.push_back(Vec2(std::sin(angle), std::cos(angle)) * (corner % 2 == 0 ? radius : radius * depth));
    }
    return isInside(point, outline);
}

Color england(Vec2 point)
{
    // A point is in the cross when it is near either axis, so the arms are 38 pixels wide: (10,
    // 80) is red, (50, 40) is white.
    return std::min(std::abs(point.x), std::abs(point.y)) < 19 ? red : colors::white;
}

Color northernIreland(Vec2 point)
{
    static constexpr Vec2 hand[] = {{-7, -19},  {7, -19}, {7, -13},  {11, -7},  {11, 13},   {7, 13},
                                    {7, 1},     {5.5, 1}, {5.5, 18}, {1.5, 18}, {1.5, 1},   {0, 1},
                                    {0, 20},    {-4, 20}, {-4, 1},   {-5.5, 1}, {-5.5, 17}, {-9.5, 17},
                                    {-9.5, -3}, {-14, 4}, {-17, 2},  {-7, -13}};
    static constexpr Vec2 crown[] = {{-20, 50}, {20, 50}, {28, 76}, {12, 65}, {0, 82}, {-12, 65}, {-28, 76}};
    // The first match wins, so this runs from the top layer down: the hand lies on the star, and
    // the crown and star lie on England's cross.
    if (isInside(point - Vec2(2, 0), hand))
        return red;
    if (isInside(point, crown))
        return gold;
    return isInStar(point, 6, 45, 0.577f) ? colors::white : england(point);
}

Color kosovo(Vec2 point)
{
    static constexpr Vec2 land[] = {{-6, 38},  {2, 29},    {12, 25},   {17, 16},   {27, 12},   {29, 2},    {46, -1},
                                    {43, -13}, {35, -24},  {37, -31},  {22, -36},  {18, -47},  {9, -43},   {-4, -50},
                                    {-6, -64}, {-14, -63}, {-16, -47}, {-23, -37}, {-35, -31}, {-37, -20}, {-46, -10},
                                    {-42, 3},  {-31, 4},   {-21, 13},  {-20, 20},  {-12, 25},  {-15, 33}};
    // The stars stand on an arc that drops towards the sides: their centres are at about y = 65
    // for x = 15, 60 for 43 and 51 for 70.
    for (const float x : {-70.0f, -43.0f, -15.0f, 15.0f, 43.0f, 70.0f}) {
        if (isInStar(point - Vec2(x, 66 - x * x / 330), 5, 11, 0.382f))
            return colors::white;
    }
    return isInside(point, land) ? gold : Color::bytes(36, 74, 165);
}

constexpr std::pair<std::string_view, Design> ownDesigns[] = {
    {"england", england}, {"northern_ireland", northernIreland}, {"kosovo", kosovo}};

// A file that cannot be read, or has another size, gives way to a new picture of the expected
// size. `paintOver` and the texture both count on that size.
gfx::Picture readPicture(const std::filesystem::path& file)
{
    std::optional<gfx::Picture> picture = gfx::Picture::load(file);
    return picture && picture->size == pictureSize ? std::move(*picture) : gfx::Picture(pictureSize);
}

/// Paints a design onto Japan's flag, which is the bare plate but for the disc in its middle.
gfx::Picture paintOver(gfx::Picture japan, Design design)
{
    constexpr float discRadius = 67;
    constexpr Vec2 subSamples[] = {{0.375f, 0.125f}, {0.875f, 0.375f}, {0.625f, 0.875f}, {0.125f, 0.625f}};
    for (int y = 0; y < pictureSize.y; ++y) {
        for (int x = 0; x < pictureSize.x; ++x) {
            const Vec2 point = Vec2(x, y) - plate.centre();
            Color paint = colors::clear;
            // Averages four points within the pixel to smooth the edges: where one of them falls
            // on red and three on white, the pixel is a quarter red.
            for (const Vec2& offset : subSamples)
                paint = paint + design(point + offset) * 0.25f;

            gfx::Pixel& pixel = japan.at(x, y);
            // Multiplying keeps the plate's shading and its empty margin. Over the disc the paint
            // replaces the pixel instead, or the disc's red would tint it.
            pixel = gfx::Pixel::of(length(point) < discRadius ? paint : paint * pixel.color());
        }
    }
    return japan;
}

}

gfx::SpriteRef flagSprite(std::string_view picture)
{
    const auto own = std::ranges::find(ownDesigns, picture, &std::pair<std::string_view, Design>::first);
    const Design design = own == std::end(ownDesigns) ? nullptr : own->second;
    // A design of our own needs Japan's file, so it too yields no flag when "jp.png" is missing.
    const std::filesystem::path file = fmt::format("{}/{}.png", config::text("flags.folder"), design ? "jp" : picture);
    if (!storage::exists(file))
        return nullptr;

    // Holds copies, since it runs after this function has returned.
    const auto make = [file, design] { return design ? paintOver(readPicture(file), design) : readPicture(file); };
    const Vec2 whole = pictureSize;
    return std::make_shared<gfx::Sprite>(gfx::Sprite{
        .texture = std::make_shared<gfx::Texture>(pictureSize, make, gfx::Sampling{.hasMipmaps = true}),
        .region = {plate.x / whole.x, plate.y / whole.y, plate.width / whole.x, plate.height / whole.y},
    });
}
