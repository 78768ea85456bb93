/*
 * Picks the meshes and the skin material of a footballer's renderer. Haircut and detail are stored
 * separately and joined in apply(), so they can be set in either order.
 */
#include "presentation/footballer/body.h"

#include "engine/core/objects/object.h"
#include "engine/render/renderer.h"
#include "presentation/scenery/scenery.h"

void FootballerBody::chooseVariant(int number)
{
    // Unsigned, so that a negative number cannot give a negative index. With 4 variants, 10 gives
    // 2. There must be at least one variant.
    chosen_ = static_cast<unsigned>(number) % variants_.size();
    apply();
}

void FootballerBody::setSkinTone(int tone)
{
    const auto& skins = Soccer::mat_PlayerSkin;
    object().get<gfx::MeshRenderer>()->materials.at(Skin) =
        skins[tone >= 1 && tone <= std::ssize(skins) ? tone - 1 : 0];
}

void FootballerBody::setDetailed(bool isDetailed)
{
    isDetailed_ = isDetailed;
    apply();
}

void FootballerBody::apply() const
{
    gfx::MeshRenderer& renderer = *object().get<gfx::MeshRenderer>();
    const Variant& variant = variants_.at(chosen_);
    renderer.mesh = isDetailed_ ? variant.near : variant.far;
    renderer.distantMesh = variant.far;
}
