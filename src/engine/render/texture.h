#pragma once

#include "engine/render/picture.h"

#include <memory>

namespace gfx {

class Mesh;
class Target;

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool isSmooth = true;
    bool repeats = false;
    /// For textures that are drawn much smaller than they are.
    bool hasMipmaps = false;
};

/// A picture for the graphics device, with (0, 0) at its lower left. It gets there when it is first drawn.
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = {});
    /// A picture that is only made if it is ever drawn.
    Texture(Size size, std::function<Picture()> maker, Sampling sampling = {});
    Texture(const Texture&) = delete;
    ~Texture();

    /// One byte a pixel, all 0 at first, which shaders read as red: for glyphs. Fill it with `write`.
    static std::shared_ptr<Texture> singleChannel(Size size);
    /// Something for a camera to draw into; clear until one has.
    static std::shared_ptr<Texture> renderTarget(Size size);

    Size size() const { return size_; }

    /// Replaces a rectangle of a single-channel texture with tightly packed rows, the lowest first.
    void write(Size corner, Size extent, const std::uint8_t* bytes);
    /// Gives a render target another size.
    void resize(Size size);

    /// Makes this the texture that shaders see on that unit.
    void bind(int unit = 0);
    /// What a camera draws into; null unless this is a render target.
    Target* target() const { return target_.get(); }

private:
    explicit Texture(Size size);
    void create();
    void uploadWrittenRows();

    Size size_;
    Sampling sampling_;
    std::function<Picture()> maker_;
    std::vector<std::uint8_t> channel_;
    int writtenFrom_ = 0, writtenTo_ = 0; ///< The rows of `channel_` that the device has not seen.
    std::unique_ptr<Target> target_;
    unsigned id_ = 0;
};

using TextureRef = std::shared_ptr<Texture>;

/// A part of a texture, shown by an interface image or by a `SpriteRenderer`.
struct Sprite {
    TextureRef texture;
    Rect region{0, 0, 1, 1};   ///< As shares of the texture.
    Vec4 border{0};            ///< Left, bottom, right and top, in pixels: what nine-slicing does not stretch.
    float pixelsPerUnit = 100; ///< In the world.
    Vec2 pivot{0.5f};
    /// In the world, drawn in place of the rectangle: spares a large, mostly empty sprite its empty pixels.
    std::shared_ptr<Mesh> shape;

    /// In pixels.
    Vec2 size() const { return region.size() * Vec2(texture->size()); }
};

using SpriteRef = std::shared_ptr<const Sprite>;

/// A smooth sprite of a whole picture that is `worldWidth` units wide in the world.
SpriteRef makeSprite(Picture picture, float worldWidth = 1);
/// The same from `Picture::paint`, which runs only if the sprite is ever drawn.
SpriteRef paintSprite(Size size, std::function<Color(Vec2)> colorAt, float worldWidth = 1);

}
