/*
 * Builds the football pitch from meshes: a striped slab of ground, a see-through grass sprite over
 * it, the markings and the corner flags. authorPitch makes the one for play, with a collider and
 * goals, while addPitchModel makes a copy for show from the same parts. Sprites are made upright
 * in x and y, and layOnGround tips them over so that their y becomes the pitch's z. They lie at
 * one height, so the sorting order decides what covers what: grass at -20, lines at -10.
 */
#include "engine/core/objects/object.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "presentation/scenery/scenery.h"
#include "scene/models/mesh_kit.h"
#include "scene/world/world.h"
#include "shell/football.h"
#include "shell/globals/global_colors.h"

namespace scene {
namespace {

constexpr Vec2 halfPitch{Football::pitchBounds.xMax(), Football::pitchBounds.yMax()};
constexpr int stripesOnPitch = 16;
constexpr float stripeWidth = 2 * halfPitch.y / stripesOnPitch;
// One more stripe beyond each end line, hence the stripesOnPitch + 2 in the loops below.
constexpr Vec2 halfTurf{34.5f, halfPitch.y + stripeWidth};
// Has to fill the hole that town.cpp leaves in the paving, halfHole.
constexpr Vec2 halfApron{38, 54};

constexpr float lineWidth = 0.3f;
constexpr float circleRadius = 8;
constexpr Vec2 goalArea{8.5f, 5}; // Half its width, and its depth.

// The ground is mown across and the see-through grass sprite over it lengthways, which makes a chequer of the two.
constexpr Color lightStripe = Color::bytes(96, 192, 88), darkStripe = Color::bytes(52, 148, 72);
// These are the colours wanted on screen before blending; underGrassTint works out what to store
// for them.
constexpr Color lightLane = Color::bytes(86, 168, 76), darkLane = Color::bytes(78, 160, 74);
constexpr Color wornGrass = Color::bytes(150, 176, 84), shadedGrass = Color::bytes(28, 116, 66);
constexpr Color apron = Color::bytes(36, 112, 84), soil = Color::bytes(168, 124, 98);

/// The markings as strips three lines wide, whose texture fades their edges: smooth from any distance, and far
/// cheaper to draw than a picture as large as the pitch.
class Markings {
public:
    Markings(float scale, float degreesPerSegment) : scale_(scale), degreesPerSegment_(degreesPerSegment)
    {
        // addStrip writes to the first submesh, so it has to exist before anything is drawn.
        mesh_->subMeshes.resize(1);
    }

    void line(Vec2 from, Vec2 to)
    {
        const Vec2 along = normalize(to - from), side = Vec2{along.y, -along.x} * halfStrip;
        // Half a line's width more at both ends, so that two lines meeting at a corner fill it
        // squarely. The ends must differ, since a line without length has no direction.
        const Vec2 overhang = along * (lineWidth / 2);
        addStrip(from - overhang, side, to + overhang, side);
    }

    /// Angles are clockwise from +y.
    void arc(Vec2 centre, float radius, float fromDegrees, float toDegrees)
    {
        // Small arcs get a third of the segments. At 7.5 degrees the centre circle has 48 and a
        // corner arc 4. The angles must rise, or nothing is drawn.
        const int segments = maths::ceilToInt((toDegrees - fromDegrees) / degreesPerSegment_ / (radius < 2 ? 3 : 1));
        const auto outwards = [&](int i) {
            const float share = static_cast<float>(i) / static_cast<float>(segments);
            const float angle = maths::lerp(fromDegrees, toDegrees, share) * maths::degreesToRadians;
            return Vec2{std::sin(angle), std::cos(angle)};
        };
        for (int i = 0; i < segments; ++i) {
            // Neighbouring segments use the same outward direction where they meet, so the bend
            // has no gaps.
            addStrip(centre + outwards(i) * radius, outwards(i) * halfStrip, centre + outwards(i + 1) * radius,
                     outwards(i + 1) * halfStrip);
        }
    }

    // The strip reaches from 0.3 past the centre to 0.6 outside it, and its visible middle third
    // covers radius 0 to 0.3. That makes a filled dot two lines wide.
    void spot(Vec2 centre) { arc(centre, lineWidth / 2, 0, 360); }

    /// Three sides of a rectangle that stands on an end line.
    void area(float end, float halfWidth, float depth)
    {
        // A negative depth puts the rectangle behind the end line, which is how addPitchModel
        // draws the goals.
        const float back = end * halfPitch.y, front = end * (halfPitch.y - depth);
        line({-halfWidth, back}, {-halfWidth, front});
        line({-halfWidth, front}, {halfWidth, front});
        line({halfWidth, front}, {halfWidth, back});
    }

    gfx::SpriteRef sprite() const
    {
        // The middle third, 16 of 48 pixels, is opaque. The rest is white as well, just
        // transparent, so that filtering blends the edge without darkening it.
        const gfx::Picture profile = gfx::Picture::paint(
            {48, 1}, [](Vec2 at) { return colors::white.withAlpha(std::abs(at.x - 0.5f) < 1.0f / 6 ? 1 : 0); });
        const auto texture = std::make_shared<gfx::Texture>(profile, gfx::Sampling{.hasMipmaps = true});
        // The sprite shares the mesh with this object, so finish drawing before handing it out.
        return std::make_shared<gfx::Sprite>(gfx::Sprite{.texture = texture, .shape = mesh_});
    }

private:
    static constexpr float halfStrip = 1.5f * lineWidth;

    void addStrip(Vec2 from, Vec2 fromSide, Vec2 to, Vec2 toSide)
    {
        // Taken before the four corners go in, since the indices count from here. The texture runs
        // across the strip, from 0 on one side to 1 on the other.
        const auto first = static_cast<std::uint32_t>(mesh_->vertices.size());
        const auto add = [&](Vec2 point, float u) {
            mesh_->vertices.push_back({.position = {point * scale_, 0}, .uv = {u, 0}});
        };
        add(from - fromSide, 0);
        add(to - toSide, 0);
        add(to + toSide, 1);
        add(from + fromSide, 1);
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3})
            mesh_->subMeshes[0].push_back(first + corner);
    }

    // The scale is applied when a vertex is stored, so the methods above work in pitch units and
    // line widths shrink along with the rest.
    float scale_, degreesPerSegment_;
    gfx::MeshRef mesh_ = std::make_shared<gfx::Mesh>();
};

gfx::SpriteRef markingsSprite(float scale, float degreesPerSegment)
{
    const Rect& box = Football::pitchGoalAreaDown;
    const float arcSpread = std::acos((Football::penaltySpot - box.yMin()) / circleRadius) * maths::radiansToDegrees;

    Markings marks(scale, degreesPerSegment);
    marks.line({-halfPitch.x, 0}, {halfPitch.x, 0});
    marks.arc({}, circleRadius, 0, 360);
    marks.spot({});
    for (const float end : {-1.0f, 1.0f}) {
        const float towardsCentre = end > 0 ? 180 : 0;
        // One pass draws a touchline as well as an end line, so two passes close the outline.
        marks.line({end * halfPitch.x, -halfPitch.y}, {end * halfPitch.x, halfPitch.y});
        marks.line({-halfPitch.x, end * halfPitch.y}, {halfPitch.x, end * halfPitch.y});
        marks.area(end, box.xMax(), box.height);
        marks.area(end, goalArea.x, goalArea.y);
        marks.spot({0, end * Football::penaltySpot});
        marks.arc({0, end * Football::penaltySpot}, circleRadius, towardsCentre - arcSpread, towardsCentre + arcSpread);
        // The corner on the right at the upper end turns from 180 to 270, from down to left, which
        // is into the pitch. The next line mirrors it for the other corner.
        marks.arc(end * halfPitch, 1.2f, towardsCentre, towardsCentre + 90);
        marks.arc(end * halfPitch * Vec2{-1, 1}, 1.2f, towardsCentre - 90, towardsCentre);
    }
    return marks.sprite();
}

// The vertex colour that the grass sprite's own tint turns into `wanted`.
Color underGrassTint(Color wanted)
{
    // The renderer multiplies by the tint, so this divides by it: 0.4 wanted under a tint of 0.5
    // is stored as 0.8. No channel of the tint may be 0. It is read while the sprite is built, so
    // a later change of GrassColor doesn't reach these vertices.
    const Color tint = Game_GlobalVar::GrassColor;
    return {wanted.r / tint.r, wanted.g / tint.g, wanted.b / tint.b};
}

// A lane's colour at a point: worn where the keepers and the kick-offs tread, patchy, and darker towards the stands.
Color grassAt(Vec2 point, Color lane)
{
    const auto nearness = [&](Vec2 centre, Vec2 reach) {
        // 1 in the middle and 0 from the edge of an ellipse outwards. Taking abs(point) mirrors
        // it, so one call wears both goalmouths.
        return glm::smoothstep(1.0f, 0.0f, length((abs(point) - centre) / reach));
    };
    const float wear = 0.7f * nearness({0, halfPitch.y - 1.5f}, {8, 6}) + 0.2f * nearness({}, {24, 34});
    // Starts 8 inside the lines and is complete at the turf's edge. The larger of the two
    // directions counts, so corners don't darken twice.
    const Vec2 outwards = glm::smoothstep(halfPitch - 8.0f, halfTurf, abs(point));
    const float patches = std::sin(point.x * 0.31f + 2 * std::sin(point.y * 0.17f)) * std::sin(point.y * 0.27f + 1);
    const Color grass =
        maths::lerp(maths::lerp(lane, wornGrass, wear), shadedGrass, 0.45f * std::max(outwards.x, outwards.y));
    return grass.shaded(1 + 0.03f * patches);
}

// Blades of grass, which give the eye something to measure speed by. As triangles they cost far less than a texture.
void addTufts(MeshKit& kit)
{
    constexpr int tufts = 900;
    rng::Stream random(1);
    for (int i = 0; i < tufts; ++i) {
        // A tuft reaches at most about 0.65 from its root, so the margin of 1 keeps it on the
        // turf. The fixed seed gives the same grass each time.
        const Vec2 root = Vec2{random.real(-1, 1), random.real(-1, 1)} * (halfTurf - 1.0f);
        const auto frame = kit.at({root.x, 0, root.y}, {0, random.real(-25, 25), 0}, Vec3{random.real(0.7f, 1.2f)});
        kit.color(underGrassTint(i % 2 == 0 ? shadedGrass : Color::bytes(140, 191, 96)).withAlpha(0.4f));
        kit.triangle({-0.1f, 0, 0}, {-0.2f, 0, 0.5f}, {0.04f, 0, 0});
        kit.triangle({0.04f, 0, 0}, {0.26f, 0, 0.42f}, {0.18f, 0, 0});
    }
}

gfx::SpriteRef turfSprite()
{
    constexpr int lanes = 12, lengths = stripesOnPitch + 2;
    constexpr Vec2 cell{2 * halfTurf.x / lanes, 2 * halfTurf.y / lengths};
    MeshKit kit;
    // The kit lays tiles flat in x and z. This frame stands them up as a sprite, and layOnGround
    // turns them back.
    const auto upright = kit.at({}, {-90, 0, 0});
    for (int lane = 0; lane < lanes; ++lane) {
        const std::size_t first = kit.mesh().vertices.size();
        for (int length = 0; length < lengths; ++length) {
            const Vec2 centre = (Vec2(lane, length) + 0.5f) * cell - halfTurf;
            kit.tile({centre.x, 0, centre.y}, cell);
        }
        // Recolours just the vertices this lane has added. After the turn their x and y are the
        // place on the pitch. Colours are sampled at the tiles' corners and blended between, which
        // is why a lane is cut into lengths.
        for (gfx::Vertex& vertex : std::span(kit.mesh().vertices).subspan(first))
            vertex.color =
                gfx::Pixel::of(underGrassTint(grassAt(Vec2(vertex.position), lane % 2 == 0 ? darkLane : lightLane)));
    }
    // The tufts come after the lanes, so they are drawn over them and keep their own colours.
    addTufts(kit);
    return std::make_shared<gfx::Sprite>(gfx::Sprite{.shape = kit.build()});
}

void layOnGround(Object& pitch, const char* name, gfx::SpriteRef sprite, Color tint, int order)
{
    Object& object = pitch.addChild(name);
    // Lifted slightly, because at the same height as the ground the two would flicker through each
    // other.
    object.setLocalPosition({0, groundLevel + 0.005f, 0});
    object.setLocalEuler({90, 0, 0});
    object.add<gfx::SpriteRenderer>(std::move(sprite), tint, order).receivesShadows = true;
}

// A slab, so that the pitch also stands well on its own, without the island.
gfx::MeshRef groundMesh(Vec2 halfSlab)
{
    constexpr float thickness = 3;
    MeshKit kit;
    const auto level = kit.at({0, groundLevel, 0});
    for (int i = 0; i < stripesOnPitch + 2; ++i) {
        // The first stripe starts at -halfTurf.y and lies behind the end line, so the first one on
        // the pitch is light.
        kit.color(i % 2 == 0 ? darkStripe : lightStripe)
            .tile({0, 0, (static_cast<float>(i) + 0.5f) * stripeWidth - halfTurf.y}, {2 * halfTurf.x, stripeWidth});
    }

    const auto rim = [](Vec2 half) {
        return std::vector<Vec3>{
            {-half.x, 0, -half.y}, {-half.x, 0, half.y}, {half.x, 0, half.y}, {half.x, 0, -half.y}};
    };
    // Fills the ring between turf and slab, so halfSlab must be larger than halfTurf.
    kit.color(apron).loft(rim(halfSlab), rim(halfTurf));
    // Centred half its thickness down, which puts the top level with the ground.
    kit.color(soil).box({0, -thickness / 2, 0}, {2 * halfSlab.x, thickness, 2 * halfSlab.y},
                        MeshKit::Top | MeshKit::Bottom);
    return kit.build();
}

gfx::MeshRef cornerFlags()
{
    MeshKit kit;
    for (const float x : {-halfPitch.x, halfPitch.x}) {
        for (const float z : {-halfPitch.y, halfPitch.y}) {
            const auto frame = kit.at({x, groundLevel, z}, {0, -30, 0});
            const Vec3 low{0, 1.65f, 0}, high{0, 2.5f, 0}, tip{1.2f, 2, 0};
            kit.color(colors::white).cylinder({}, high, 0.08f, 0.07f, 4, false);
            // The same triangle twice, in opposite order, so that the flag shows from both sides.
            kit.color(Color::bytes(255, 206, 70)).triangle(low, high, tip).triangle(high, low, tip);
        }
    }
    return kit.build();
}

}

Object& addPitchModel(Object& parent)
{
    constexpr Vec2 goal{4.5f, 2}; // Half its width, and its depth.
    Markings goals(1, 7.5f);
    for (const float end : {-1.0f, 1.0f})
        goals.area(end, goal.x, -goal.y);

    Object& model = parent.addChild("Pitch_Model");
    model.addChild("Model_Turf").add<gfx::MeshRenderer>(groundMesh(halfTurf + 1.0f));
    model.addChild("Model_Flags").add<gfx::MeshRenderer>(cornerFlags());
    layOnGround(model, "Model_Grass", turfSprite(), Game_GlobalVar::GrassColor.withAlpha(0.45f), -20);
    layOnGround(model, "Model_Lines", markingsSprite(1, 7.5f), Game_GlobalVar::LinesColor, -10);
    layOnGround(model, "Model_Goals", goals.sprite(), Game_GlobalVar::GoalColor, -10);
    return model;
}

void authorPitch(Object& soccer)
{
    constexpr float groundBounce = 0.6f;
    // The box is 4 thick and centred 2 below, so its top is at groundLevel, where the turf is
    // drawn.
    soccer.addChild("Ground_Collision")
        .add<physics::Collider>(physics::Shape::box({600, 4, 600}, {0, groundLevel - 2, 0}), groundBounce);

    Object& pitch = soccer.addChild("Objects");
    const gfx::MaterialRef floodlit = gfx::makeMaterial({.name = "Turf", .isLit = false});
    pitch.addChild("Turf").add<gfx::MeshRenderer>(groundMesh(halfApron), floodlit).castsShadows = false;
    pitch.addChild("Corner_Flags").add<gfx::MeshRenderer>(cornerFlags());

    Soccer::Pitch_High = markingsSprite(1, 7.5f);
    // An eighth of the size and half the segments: its centre circle has 24 instead of 48.
    Soccer::Pitch_Low = markingsSprite(1.0f / 8, 15);
    layOnGround(pitch, "Grass_Sprite", turfSprite(), Game_GlobalVar::GrassColor, -20);
    // Uses the sprite stored above, so that has to be set first.
    layOnGround(pitch, "Lines_Sprite", Soccer::Pitch_High, Game_GlobalVar::LinesColor, -10);
    authorGoals(pitch);
}

}
