#pragma once

#include "engine/core/maths.h"

namespace gfx {

/// Pixels to draw into, made on the graphics device when first needed.
class Target {
public:
    enum class Kind { Color, ColorAndDepth, Multisampled, ShadowMap, Depth };

    explicit Target(Kind kind) : kind_(kind) {}
    Target(const Target&) = delete;
    ~Target() { release(); }

    /// The window's own pixels, with a depth buffer.
    static Target& window();

    /// Drops the content if anything differs. Only a multisampled target has `samples`.
    void setSize(Size size, int samples = 0);
    Size size() const { return size_; }

    /// Makes it what is drawn into, all of it.
    void bind();
    /// Not for the window or a multisampled target.
    void bindColorTexture(int unit);
    void bindDepthTexture(int unit);
    /// Stretches the picture over another target; a multisampled one needs the same size.
    void copyTo(Target& destination, bool withDepth = false);
    /// Copies the depth alone into a target of the same size.
    void copyDepthTo(Target& destination);

private:
    unsigned framebuffer();
    void create();
    void release();

    Kind kind_;
    Size size_{1};
    int samples_ = 0;
    bool isWindow_ = false;
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
};

}
