/*
 * Builds the templates that the match's controller gets for a footballer, his label and the marks
 * on the pitch. A footballer is a root with a "Rotation" child: what must turn with him (body,
 * trails, fire, debug line, collider) hangs under "Rotation", while the pointer and the shadow
 * hang on the root. The figure can also be built alone under another parent. Skins, the kit's
 * material and the body meshes are shared between figures, so a change to one of them shows on all
 * who wear it.
 */
#include "scene/models/footballer.h"

#include "ai/player.h"
#include "engine/core/objects/stage.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/graphics/label_3d.h"
#include "presentation/footballer/body.h"
#include "presentation/footballer/player_text.h"
#include "presentation/footballer/rig.h"
#include "presentation/scenery/scenery.h"
#include "presentation/shapes/shape.h"
#include "presentation/shapes/shape_dashed.h"
#include "scene/models/flames.h"
#include "scene/models/footballer/body_mesh.h"
#include "scene/models/footballer/states.h"
#include "shell/globals/global_colors.h"

namespace scene {

namespace {

constexpr std::array skinTones{Color::bytes(255, 219, 186), Color::bytes(240, 192, 148), Color::bytes(208, 153, 106),
                               Color::bytes(163, 110, 72), Color::bytes(116, 78, 56)};

// What lies on the grass, from the bottom up.
enum DecalOrder { ShadowOrder = -5, SlideOrder, PointerOrder, MarkerOrder };

// Fills only the empty slots, so it can run for each figure and leaves materials that are already
// set alone. It must run before a figure's renderer takes slot 0.
void supplySkins()
{
    for (std::size_t tone = 0; tone < skinTones.size(); ++tone) {
        if (!Soccer::mat_PlayerSkin[tone])
            Soccer::mat_PlayerSkin[tone] = gfx::makeMaterial({.name = "Skin", .color = skinTones[tone]});
    }
}

// A disc with a nose that shows the way he faces: all there is of him at the lowest draw quality.
gfx::SpriteRef pointerSprite()
{
    constexpr int pixels = 128;
    const auto colorAt = [](Vec2 at) {
        const Vec2 point = at * 2.0f - 1.0f;
        // The factor 0.7071 turns the sum into a true distance from the nose's slanted edge. Along
        // the diagonals, where nose and disc meet, both formulas give about 0.68 less 1.41 times
        // |x|, so no seam shows.
        const float inNose = (0.96f - point.y - std::abs(point.x)) * 0.7071f;
        const float inside = point.y > std::abs(point.x) ? inNose : 0.68f - length(point);
        // The outer 0.12 is the opaque rim, and by 0.16 the alpha has sunk to 0.85. The picture is
        // 2 units wide, so `inside * pixels / 2` counts pixels and the edge fades over one of
        // them.
        const float rim = maths::inverseLerp(0.16f, 0.12f, inside);
        return colors::white.withAlpha(maths::lerp(0.85f, 1.0f, rim) * maths::clamp01(inside * pixels / 2));
    };
    return gfx::paintSprite(Size{pixels}, colorAt, 2);
}

// It starts at his feet and runs down the picture, which is turned towards the sun.
gfx::SpriteRef shadowSprite()
{
    const auto colorAt = [](Vec2 at) {
        // The shadow is all that lies within a radius of this upright line. The picture is twice
        // as high as wide, so x is halved to measure both directions alike.
        const Vec2 spine{0.5f, maths::clamp(at.y, 0.24f, 0.72f)};
        const float radius = maths::lerp(0.23f, 0.17f, at.y);
        const float away = length((at - spine) * Vec2{0.5f, 1});
        return colors::white.withAlpha(glm::smoothstep(0.0f, 0.09f, radius - away));
    };
    // The sprite is copied because its pivot has to change. At 0.74 the pivot lies by the upper
    // end of the line above, which puts that end at his feet.
    gfx::Sprite sprite = *gfx::paintSprite({32, 64}, colorAt, 1.3f);
    sprite.pivot = {0.5f, 0.74f};
    return std::make_shared<const gfx::Sprite>(std::move(sprite));
}

// The tail fades to the same colour at zero alpha, so it does not shift in hue. The end width and
// the duration are left to the caller.
gfx::TrailRenderer& addTrail(Object& rotation, std::string name, float height, Color color, float width)
{
    Object& object = rotation.addChild(std::move(name));
    object.setLocalPosition({0, height, 0});
    auto& trail = object.add<gfx::TrailRenderer>();
    trail.startColor = color;
    trail.endColor = color.withAlpha(0);
    trail.startWidth = width;
    return trail;
}

void addTrails(Object& rotation)
{
    auto& sprint = addTrail(rotation, "Trail_Sprint", -0.5f, colors::white.withAlpha(0.55f), 1.1f);
    sprint.endWidth = 0.2f;
    sprint.seconds = 0.35f;

    // The furrow lies on the grass while he is lowered for the slide.
    const float furrowHeight = -0.46f - Player::slidingHeight;
    // Its order of -4 draws the furrow over the shadow at -5 and under the pointer at -3.
    auto& slide = addTrail(rotation, "Trail_Slide", furrowHeight, Color::bytes(112, 84, 48, 200), 0.9f);
    slide.endWidth = 0.5f;
    slide.seconds = 1.1f;
    slide.liesFlat = true;
    slide.sortingOrder = SlideOrder;
}

void addFire(Object& rotation)
{
    Object& object = rotation.addChild("Fire");
    object.setLocalPosition({0, -1, 0}); // At his boots, so that his shirt still tells his side.
    gfx::ParticleSystem& fire = addFlames(object, 1.5f);
    fire.rate = 26;
    fire.radius = 0.6f;
}

// Starts switched off, so nothing is drawn until other code activates the object.
void addDebugLine(Object& rotation)
{
    Object& object = rotation.addChild("Player_Line");
    auto& line = object.add<ShapeDashed_Script>();
    line.type = ShapeDashed_Script::shapeType::DASHED_LINE;
    line.widthOfLine = 0.2f;
    object.setActive(false);
}

// Both texts start inactive and must be switched on by whoever fills them. Sorting order 10 lies
// above all the decals on the grass.
Label3D& addText(Object& label, std::string name, float height)
{
    Object& object = label.addChild(std::move(name));
    object.setLocalPosition({0, height, 0});
    object.setActive(false);
    auto& text = object.add<Label3D>();
    text.style.font = fonts::find("Fonts/BebasNeue SDF");
    text.unitsPerPoint = 0.085f;
    text.outline = {.isOn = true, .color = Color::bytes(51, 51, 51), .width = 1.2f};
    text.sortingOrder = 10;
    return text;
}

}

Object& addFootballerFigure(Object& parent)
{
    supplySkins();
    Object& rotation = parent.addChild("Rotation");
    Object& rig = rotation.addChild("Mesh");
    const Ref<anim::Animator> animator = rig.add<anim::Animator>(footballer::controller());
    rig.add<Player_Rig_script>();

    // Made on the first call only, so `ColorPlayer` is read once and later changes to it do not
    // reach this material.
    static const auto kit = gfx::makeMaterial({.name = "Kit", .color = Game_GlobalVar::ColorPlayer, .vividness = 1});
    const auto& variants = footballer::bodyMeshes();
    Object& body = rig.addChild("Player_Rig_Mesh");
    // The materials follow the mesh's parts: kit, skin, then shorts and boots. The last is plain,
    // as their colours are in the mesh itself.
    auto& skin = body.add<gfx::SkinnedMeshRenderer>(variants.front().near,
                                                    std::vector{kit, Soccer::mat_PlayerSkin[0], gfx::plainMaterial()});
    skin.distantMesh = variants.front().far;
    skin.distantBelow = 24;
    // Copies the pose over just before drawing. The lambda outlives this function, so it holds its
    // own references to the animator and the renderer.
    skin.beforeDrawing = [animator, renderer = Ref(skin)] {
        const std::span<const Mat4> bones = animator->skinMatrices();
        renderer->bones.assign(bones.begin(), bones.end());
    };
    body.add<FootballerBody>(variants);
    return rotation;
}

Object& footballerTemplate()
{
    Object& root = stage::createTemplate("Player");
    Object& rotation = addFootballerFigure(root);
    addTrails(rotation);
    addFire(rotation);
    addDebugLine(rotation);
    // The capsule is 2.5 high around -0.25, so it reaches from -1.5, the height of his soles, up
    // to 1.
    rotation.addChild("Player_Collision")
        .add<physics::Collider>(physics::Shape::capsule(0.45f, 2.5f, {0, -0.25f, 0}), 0.3f);

    root.addChild("Pointer").add<gfx::SpriteRenderer>(pointerSprite(), colors::white, PointerOrder);
    root.addChild("Shadow").add<gfx::SpriteRenderer>(shadowSprite(), Color::bytes(6, 44, 44, 110), ShadowOrder);
    // Goes on last, when all the named children are in place.
    root.add<Player>();
    return root;
}

Object& labelTemplate()
{
    Object& root = stage::createTemplate("PlayerText");
    auto& label = root.add<Player_Text_Script>();
    label.Name = addText(root, "Name", 2.7f);
    label.Debug = addText(root, "Debug", -2.5f);
    // Changed after `addText`, which gives both texts the same style.
    label.Debug->style.size = 10;
    return root;
}

Object& shapeTemplate()
{
    Object& root = stage::createTemplate("Shape");
    auto& line = root.add<gfx::LineRenderer>();
    line.liesFlat = true;
    // At -2 the marks cover the shadow, the furrow and the pointer.
    line.sortingOrder = MarkerOrder;
    root.add<Shape_Script>().widthOfLine = 0.35f;
    return root;
}

Object& dashedShapeTemplate()
{
    Object& root = stage::createTemplate("ShapeDashed");
    root.add<ShapeDashed_Script>().widthOfLine = 0.3f;
    return root;
}

}
