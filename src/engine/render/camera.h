#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <memory>
#include <vector>

namespace gfx {

class Texture;

/// The bit of a layer in a set of layers.
constexpr unsigned layerBit(int layer)
{
    return 1u << layer;
}

/// Looks along its object's +z and draws what it sees, to the screen or into a texture.
class Camera : public Component {
public:
    /// What is wiped before the camera draws: with `Depth`, the picture of the cameras below shows through.
    enum class Clear { SolidColor, Depth };
    /// What the camera keeps of its picture for shaders to read; modes are flags, added with `|`.
    enum class DepthTextureMode : unsigned { None = 0, Depth = 1 };

    bool isOrthographic = false;
    float fieldOfView = 60;     ///< Vertical, in degrees.
    float orthographicSize = 5; ///< Half the height of the view.
    float nearPlane = 0.3f;
    float farPlane = 1000;
    unsigned layers = ~0u;
    /// Cameras draw from the lowest order to the highest; those with a `target` come first.
    int order = 0;
    Clear clear = Clear::SolidColor;
    Color background = colors::black;
    /// A `Texture::renderTarget`, or none for the screen.
    std::shared_ptr<Texture> target;
    /// May be the main camera.
    bool isMain = false;
    /// While this camera is shown, the main camera draws nothing.
    bool replacesMain = false;
    /// While this camera is switched off, the overlay is left out too.
    bool carriesOverlay = false;
    /// With `Depth`, the depth of the solid surfaces is kept before the camera draws those that read it
    /// (`Material::readsDepth`). It is only made in the frames that show such a surface, and only where
    /// `supportsDepthTextures`.
    DepthTextureMode depthTextureMode = DepthTextureMode::None;

    /// The shown camera that is marked as main; null while there is none.
    static Camera* main();
    /// Every shown camera.
    static const std::vector<Camera*>& shown();
    /// False while a camera that carries the overlay is switched off.
    static bool isOverlayShown();

    /// The size of the target or of the screen.
    Size pixelSize() const;
    /// Width over height.
    float aspect() const;
    Mat4 worldToClip(float aspect) const;

    /// Pixels from the lower left, and in z the distance in front of the camera.
    Vec3 worldToScreen(Vec3 point) const;
    /// The inverse of `worldToScreen`.
    Vec3 screenToWorld(Vec3 point) const;
    /// From the near plane through a pixel.
    Ray screenRay(Vec2 pixel) const;

    void onEnable() override;
    void onDisable() override;
};

constexpr Camera::DepthTextureMode operator|(Camera::DepthTextureMode one, Camera::DepthTextureMode other)
{
    return Camera::DepthTextureMode{static_cast<unsigned>(one) | static_cast<unsigned>(other)};
}

constexpr Camera::DepthTextureMode& operator|=(Camera::DepthTextureMode& mode, Camera::DepthTextureMode added)
{
    return mode = mode | added;
}

/// Whether `mode` holds all of `wanted`.
constexpr bool has(Camera::DepthTextureMode mode, Camera::DepthTextureMode wanted)
{
    return (static_cast<unsigned>(mode) & static_cast<unsigned>(wanted)) == static_cast<unsigned>(wanted);
}

}
