/*
 * Manages textures filled from a picture, from single-channel bytes or by rendering, and wraps
 * them as sprites. The first two kinds touch OpenGL only when `bind` is called, which creates the
 * texture once and then sends changed rows. `write` changes only `channel_` and the range from
 * `writtenFrom_` to `writtenTo_`, which the next `bind` uploads. A render target leaves storage
 * and binding to `target_`.
 */
#include "engine/render/texture.h"

#include "engine/render/device/target.h"

#include <GLES3/gl3.h>

#include <utility>

namespace gfx {

Texture::Texture(Size size) : size_(size) {}

Texture::Texture(Picture picture, Sampling sampling) : size_(picture.size), sampling_(sampling)
{
    // `mutable` lets the picture be moved out, so this maker is good for one call; `create` makes
    // just one.
    maker_ = [picture = std::move(picture)]() mutable { return std::move(picture); };
}

Texture::Texture(Size size, std::function<Picture()> maker, Sampling sampling)
    : size_(size), sampling_(sampling), maker_(std::move(maker))
{
}

Texture::~Texture()
{
    // The id is zero if the texture was never created on the device.
    if (id_)
        glDeleteTextures(1, &id_);
}

TextureRef Texture::singleChannel(Size size)
{
    TextureRef texture(new Texture(size));
    texture->channel_.resize(static_cast<std::size_t>(size.x) * size.y);
    return texture;
}

TextureRef Texture::renderTarget(Size size)
{
    TextureRef texture(new Texture(size));
    texture->target_ = std::make_unique<Target>(Target::Kind::Color);
    texture->resize(size);
    return texture;
}

void Texture::write(Size corner, Size extent, const std::uint8_t* bytes)
{
    const Size end = corner + extent;
    // `end` is exclusive, so it may equal the size. Textures of the other kinds have no `channel_`
    // and are refused too.
    if (channel_.empty() || corner.x < 0 || corner.y < 0 || end.x > size_.x || end.y > size_.y)
        throw std::out_of_range("The rectangle is not inside a single-channel texture");

    for (int row = 0; row < extent.y; ++row)
        std::copy_n(bytes + row * extent.x, extent.x, channel_.begin() + (corner.y + row) * size_.x + corner.x);
    // Equal ends mean that nothing is pending, so the range starts afresh. Writing rows 5 to 6 and
    // then row 2 gives 2 to 7, end excluded, with the untouched rows between.
    writtenFrom_ = writtenFrom_ == writtenTo_ ? corner.y : std::min(writtenFrom_, corner.y);
    writtenTo_ = std::max(writtenTo_, end.y);
}

void Texture::resize(Size size)
{
    if (!target_)
        return;
    target_->setSize(size);
    // Takes the size that the target reports, not the one asked for.
    size_ = target_->size();
}

void Texture::bind(int unit)
{
    if (target_) {
        target_->bindColorTexture(unit);
        return;
    }
    // The unit must be chosen before `create`, which binds as well and would otherwise displace
    // the texture of another unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!id_)
        create();
    glBindTexture(GL_TEXTURE_2D, id_);
    uploadWrittenRows();
}

void Texture::create()
{
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows are packed tightly. With the default alignment of 4, a single-channel row 5 wide would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (maker_) {
        // Taking the maker out frees what it holds, and the picture itself goes once it is
        // uploaded.
        const Picture picture = std::exchange(maker_, nullptr)();
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_.x, size_.y, 0, GL_RED, GL_UNSIGNED_BYTE, channel_.data());
        // All of `channel_` has just been sent, so earlier writes are no longer pending.
        writtenFrom_ = writtenTo_ = 0;
    }

    const GLint filter = sampling_.isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling_.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // With mipmaps, shrinking is smooth even where `isSmooth` is off; enlarging has no use for
    // them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling_.hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // Must follow the upload, as the smaller levels are computed from it.
    if (sampling_.hasMipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::uploadWrittenRows()
{
    if (writtenFrom_ == writtenTo_)
        return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Sends rows at full width, so that the bytes lie in one run in `channel_`.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, writtenFrom_, size_.x, writtenTo_ - writtenFrom_, GL_RED, GL_UNSIGNED_BYTE,
                    channel_.data() + writtenFrom_ * size_.x);
    writtenFrom_ = writtenTo_ = 0;
}

namespace {

constexpr Sampling spriteSampling{.hasMipmaps = true};

SpriteRef wholeOf(const TextureRef& texture, float worldWidth)
{
    // Only the width is given and the height follows: 200 pixels over a width of 2 make 100 per
    // unit.
    return std::make_shared<const Sprite>(
        Sprite{.texture = texture, .pixelsPerUnit = static_cast<float>(texture->size().x) / worldWidth});
}

}

SpriteRef makeSprite(Picture picture, float worldWidth)
{
    return wholeOf(std::make_shared<Texture>(std::move(picture), spriteSampling), worldWidth);
}

SpriteRef paintSprite(Size size, std::function<Color(Vec2)> colorAt, float worldWidth)
{
    // Runs at the first `bind`, not here, so whatever `colorAt` refers to must live until then.
    auto paint = [size, colorAt = std::move(colorAt)] { return Picture::paint(size, colorAt); };
    return wholeOf(std::make_shared<Texture>(size, std::move(paint), spriteSampling), worldWidth);
}

}
