/*
 * Takes colours from the palette, a forced colour or the home team's kit to an image or to mesh
 * renderers; a further painter grades two colours over a mesh's vertices. The image is written on
 * every update that is not overridden, while the mesh painters compare with what they last painted
 * and repaint only on a difference. The first two keep their starting colours in `onCreate`, so
 * that an override can be undone.
 */
#include "menus/widgets/painters.h"

#include "engine/core/objects/stage.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "match/match.h"
#include "shell/globals/global_colors.h"
#include "squad/team.h"

namespace {

constexpr float faintAlpha = 0.25f;

Color colorOf(SchemeColor scheme)
{
    using namespace Game_GlobalVar;
    // Indexed by the enum's value, so the order must match `SchemeColor`: `Tertiary` is 3 and
    // picks `ColorTertiary`. The globals are read on each call, so a changed palette shows at the
    // next update.
    const Color palette[] = {ColorNull, ColorPrimary, ColorSecondary, ColorTertiary, ColorQuaternary, ColorQuinary};
    return palette[static_cast<int>(scheme)];
}

}

Color GUIColorScheme::determineColor() const
{
    if (scheme == SchemeColor::None)
        return color_forced;
    const Color color = colorOf(scheme);
    if (color.a > 0)
        return color;
    // Reached only when the scheme colour has no opacity. `showBkgWhenTransparent` wins if both
    // flags are set, giving 0.25 rather than 1.
    return color.withAlpha(showBkgWhenTransparent ? faintAlpha : forceSolidBkg ? 1 : color.a);
}

void GUIColorScheme::setScheme(int number)
{
    const bool isColor = number >= 1 && number <= static_cast<int>(SchemeColor::Quinary);
    scheme = isColor ? static_cast<SchemeColor>(number) : SchemeColor::None;
}

void GUIColorScheme::forceColor(Color color, float alpha)
{
    scheme = SchemeColor::None;
    color_forced = color.withAlpha(alpha);
}

void GUIColorScheme::revertColor()
{
    scheme = init_color;
    color_forced = color_init;
}

void GUIColorScheme::onCreate()
{
    image = stage::componentOf<ui::Image>(object());
    color_init = color_forced = image->color;
    init_color = scheme;
}

void GUIColorScheme::update()
{
    if (!GUIButtonOverride)
        image->color = determineColor();
}

void GUIColorMaterial::resetOverrideColor(std::optional<Color> replacement)
{
    scheme = SchemeColor::None;
    color = replacement.value_or(color_init);
}

void GUIColorMaterial::updateColor()
{
    color_target = color;
    for (const auto& component : object().components()) {
        if (auto* renderer = dynamic_cast<gfx::MeshRenderer*>(component.get()))
            renderer->setColor(color);
    }
}

void GUIColorMaterial::onCreate()
{
    color_init = color;
    updateColor();
}

void GUIColorMaterial::update()
{
    if (scheme != SchemeColor::None) {
        color = colorOf(scheme);
    } else if (use_HomeTeam_Color || use_HomeTeam_Color_A02) {
        const Team* home = Soccer::matchCurrent ? Soccer::matchCurrent->homeTeam.get() : nullptr;
        color = !home ? color_init : use_HomeTeam_Color ? home->color_A01 : home->color_A02;
    }
    // Comes before the comparison so that the renderers receive the kept opacity; after it, they
    // would be given the alpha of the scheme or kit colour.
    if (use_OriginalAlpha)
        color.a = color_init.a;
    if (color != color_target)
        updateColor();
}

void GUIColorMesh::updateColor()
{
    // With `reverse_axis` set, a vertex at 0.25 gets three quarters of `color_02` and one quarter
    // of `color_01`.
    const Color atZero = reverse_axis ? color_02 : color_01, atOne = reverse_axis ? color_01 : color_02;
    for (gfx::Vertex& vertex : renderer_->mesh->vertices) {
        const float share = lerp_color_02_y_axis ? vertex.position.y : vertex.position.z;
        const bool isGraded = lerp_color_02_y_axis || lerp_color_02_z_axis;
        vertex.color = gfx::Pixel::of(isGraded ? maths::lerp(atZero, atOne, share) : color_01);
    }
    renderer_->mesh->markVerticesChanged();
    color_01_init = color_01;
    color_02_init = color_02;
}

void GUIColorMesh::start()
{
    renderer_ = stage::componentOf<gfx::MeshRenderer>(object());
    // Painting writes into the vertices, so without a copy of its own it would recolour whatever
    // else shares the mesh.
    renderer_->mesh = renderer_->mesh ? std::make_shared<gfx::Mesh>(*renderer_->mesh) : std::make_shared<gfx::Mesh>();
    updateColor();
}

void GUIColorMesh::update()
{
    if (color_01 != color_01_init || color_02 != color_02_init)
        updateColor();
}
