#include "scene/interface/tutorial/hands.h"

#include "engine/ui/canvas.h"
#include "menus/widgets/effects.h"

namespace scene::hands {
namespace {

using namespace kit;

constexpr float handSize = 150;
constexpr int pictureTexels = 256;
constexpr Vec2 fingertip{0.4f, 0.9f}; // In the hand's picture.
constexpr Color dimming = theme::veil.withAlpha(0.5f);

/// A stroke with round ends, in shares of the picture.
struct Limb {
    Vec2 from, to;
    float radius;

    float distanceTo(Vec2 point) const { return maths::distanceToSegment(point, from, to) - radius; }
};

constexpr float outline = 0.02f;

/// How much of a texel a shape covers whose edge is that far away.
float cover(float outside)
{
    constexpr float texel = 1.0f / pictureTexels;
    return maths::clamp01(0.5f - outside / texel);
}

// A right hand with its forefinger up, in a cuff of the interface's sky.
Color handColorAt(Vec2 point)
{
    static constexpr Limb limbs[] = {
        {{0.4f, 0.4f}, {0.4f, 0.87f}, 0.062f},     {{0.525f, 0.4f}, {0.525f, 0.59f}, 0.06f},
        {{0.645f, 0.4f}, {0.645f, 0.56f}, 0.058f}, {{0.755f, 0.35f}, {0.757f, 0.51f}, 0.052f},
        {{0.41f, 0.24f}, {0.215f, 0.47f}, 0.062f}, {{0.51f, 0.33f}, {0.64f, 0.33f}, 0.168f},
    };
    static constexpr Limb creases[] = {{{0.464f, 0.53f}, {0.464f, 0.62f}, 0.007f},
                                       {{0.587f, 0.51f}, {0.587f, 0.6f}, 0.007f},
                                       {{0.704f, 0.48f}, {0.704f, 0.56f}, 0.007f}};
    const auto nearest = [&](std::span<const Limb> strokes) {
        float least = 1;
        for (const Limb& stroke : strokes)
            least = std::min(least, stroke.distanceTo(point));
        return least;
    };

    const float skin = nearest(limbs);
    const float cuff = length(max(abs(point - Vec2(0.565f, 0.125f)) - Vec2(0.15f, 0.03f), Vec2(0))) - 0.03f;
    Color color =
        maths::lerp(theme::deepSlate, colors::white, cover(std::max({skin, -nearest(creases), outline - cuff})));
    color = maths::lerp(color, theme::sky, cover(cuff));
    return color.withAlpha(cover(std::min(skin, cuff) - outline));
}

/// Negative inside the corners, which go round anticlockwise and make no dent.
float distanceToConvex(std::initializer_list<Vec2> corners, Vec2 point)
{
    float outside = -1;
    for (Vec2 previous = *std::prev(corners.end()); const Vec2& corner : corners) {
        const Vec2 along = normalize(corner - std::exchange(previous, corner));
        outside = std::max(outside, dot(point - corner, Vec2(along.y, -along.x)));
    }
    return outside;
}

// A cursor on the fingertip's place and a mouse below it, whose left button lights up while it is held.
Color mouseColorAt(Vec2 point, bool isHeld)
{
    constexpr Vec2 hub{0.76f, 0.42f}; // Where the two buttons and the palm meet.
    constexpr Limb body{hub - Vec2(0, 0.17f), hub + Vec2(0, 0.06f), 0.2f};
    constexpr Limb wheel{hub + Vec2(0, 0.1f), hub + Vec2(0, 0.16f), 0.028f};
    constexpr Limb cursorTail{fingertip + Vec2(0.06f, -0.14f), fingertip + Vec2(0.11f, -0.26f), 0.018f};
    const float cursorHead =
        distanceToConvex({fingertip, fingertip + Vec2(0, -0.23f), fingertip + Vec2(0.165f, -0.16f)}, point);

    const float shell = body.distanceTo(point);
    const float shape = std::min({shell, cursorHead, cursorTail.distanceTo(point)});
    const Vec2 fromHub = point - hub;
    const float seam = std::min(std::abs(fromHub.y), fromHub.y > 0 ? std::abs(fromHub.x) : 1) - outline / 2;
    const bool isOnMouse = shell < outline;
    const bool isLit = isHeld && isOnMouse && fromHub.x < 0 && fromHub.y > 0;
    const float edge = isOnMouse ? std::max({shape, -seam, -wheel.distanceTo(point)}) : shape;
    return maths::lerp(theme::deepSlate, isLit ? theme::yellow : colors::white, cover(edge))
        .withAlpha(cover(shape - outline));
}

template <bool IsHeld>
gfx::SpriteRef mouse()
{
    static const gfx::SpriteRef sprite =
        gfx::paintSprite({pictureTexels, pictureTexels}, [](Vec2 point) { return mouseColorAt(point, IsHeld); });
    return sprite;
}

template <int Sides>
gfx::SpriteRef ring()
{
    static const gfx::SpriteRef sprite = gfx::paintSprite({pictureTexels, pictureTexels}, [](Vec2 point) {
        constexpr float sideAngle = 360 * maths::degreesToRadians / Sides;
        const Vec2 spoke = point - 0.5f;
        const float depth = length(spoke) * std::cos(std::remainder(std::atan2(spoke.y, spoke.x), sideAngle));
        return theme::yellow.withAlpha(cover(std::abs(depth - 0.42f) - 0.045f));
    });
    return sprite;
}

ui::Image& hand(Parent marker, std::string name, float turn)
{
    static const gfx::SpriteRef sprite = gfx::paintSprite({pictureTexels, pictureTexels}, handColorAt);
    const Vec2 toFingertip = (0.5f - fingertip) * handSize;
    ui::Image& image = picture(marker, std::move(name),
                               Place().centre(handSize, handSize).moved(toFingertip.x, toFingertip.y), sprite);
    image.box().pivot = fingertip;
    image.object().setLocalEuler({0, 0, turn});
    return image;
}

ui::Box& point(Parent parent, std::string name, const Placing& placing)
{
    return *holder(&parent.object, std::move(name), placing).get<ui::Box>();
}

}

Tutorial_Hand_Script& record(Parent overlay, std::string name)
{
    Object& object = holder(&overlay.object, std::move(name));
    Tutorial_Hand_Script& script = object.add<Tutorial_Hand_Script>();
    script.visuals = holder(&object, "Visuals");
    script.visuals->setActive(false);
    return script;
}

void offerMouse(Tutorial_Hand_Script& record)
{
    record.Mouse_on = mouse<true>();
    record.Mouse_off = mouse<false>();
}

void swipe(Tutorial_Hand_Script& record, const Placing& from, const Placing& to, float seconds)
{
    Object& visuals = *record.visuals;
    record.move_start = point(visuals, "Start", from);
    record.move_end = point(visuals, "End", to);
    record.move_duration = seconds;
    record.gMarker_trail = holder(&visuals, "Trail").add<ui::Streak>();
    record.gMarker_trail->color = theme::yellow;
    record.gMarker_trail->width = 26;

    ui::Image& marker = patch(visuals, "Marker", Place().centre(44, 44), theme::yellow, fullyRound);
    record.gMarker = marker.box();
    record.gImage_01 = hand(marker, "Hand", 35);
    offerMouse(record);
}

void sidewaysSwipe(Tutorial_Hand_Script& record, const Placing& from, const Placing& to)
{
    record.move_start_horiz = point(*record.visuals, "Start_Horiz", from);
    record.move_end_horiz = point(*record.visuals, "End_Horiz", to);
}

void tap(Tutorial_Hand_Script& record, Parent spot, float turn, std::optional<Vec2> at)
{
    // Off the centre, towards the hand, which would otherwise hide the label of what it points at.
    const Vec3 aside = maths::aboutAxis(turn, maths::forward) * Vec3(0, -26, 0);
    const Place marker = at ? Place().across(at->x, at->x).down(1 - at->y, 1 - at->y).centre(48, 48)
                            : Place().centre(48, 48).moved(aside.x, aside.y);
    record.gMarker = point(spot, "Marker", marker);
    record.gMarker_pulse = picture(*record.gMarker, "Ring", Place().inset(-8), ring<60>());
    record.gMarker_pulse->object().add<GUISprite_Script>().sprite_Blocky = ring<10>();
    record.gImage_01 = hand(*record.gMarker, "Hand", turn);
    record.gImage_02 = hand(*record.gMarker, "Hand_Pressing", turn);
    record.gImage_02->object().setLocalScale(Vec3(0.86f));
}

ui::Image& follower(Parent parent, std::string name, std::string target)
{
    ui::Image& image = group(parent, std::move(name));
    image.object().add<ui::Group>().alpha = 0;
    image.object().add<Tutorial_Follower>(std::move(target));
    return image;
}

ui::Image& spotlight(Parent parent, std::string name, std::string target)
{
    constexpr float reach = 1500;
    ui::Image& spot = follower(parent, std::move(name), std::move(target));
    const Place hole = Place().inset(-4);
    const Place band = hole.inset(-reach, 0);
    for (const Place& side :
         {band.top(reach, -reach), band.bottom(reach, -reach), hole.left(reach, -reach), hole.right(reach, -reach)})
        patch(spot, "Dimming", side, dimming, 0);
    patch(spot, "Rim", hole.inset(-4), theme::yellow, 14).stroke = 6;
    return spot;
}

}
