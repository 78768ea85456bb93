/*
 * Wraps OpenGL ES framebuffers that are made lazily: setting a size only records it, and the first
 * bind or copy creates the framebuffer with the attachments that its kind asks for. A change of
 * size or samples deletes them, and the next use makes new ones. The window is the exception: it
 * stands for framebuffer 0, which is neither created nor deleted here. Creation puts back the draw
 * framebuffer that was bound before.
 */
#include "engine/render/device/target.h"

#include "engine/system/screen.h"

#include <GLES3/gl3.h>

namespace gfx {
namespace {

// Making a target must not disturb the textures that a draw has already bound.
constexpr GLenum spareUnit = GL_TEXTURE7;

// Storage from glTexStorage2D() can't be resized, which is why a new size means a new texture. The
// texture stays bound on the spare unit, so that the caller can set more parameters on it.
GLuint attachTexture(GLenum attachment, GLenum format, Size size, GLint filter)
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glActiveTexture(spareUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture, 0);
    return texture;
}

GLuint attachSamples(GLenum attachment, GLenum format, Size size, int samples)
{
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}

// The size is refreshed on each call, so ask again once the window may have changed. With
// isWindow_ set, framebuffer() returns an untouched 0.
Target& Target::window()
{
    static Target window(Kind::ColorAndDepth);
    window.isWindow_ = true;
    window.size_ = screen::windowSize();
    return window;
}

void Target::setSize(Size size, int samples)
{
    // A side of 0 becomes 1, since OpenGL ES refuses to make empty textures.
    size = glm::max(size, 1);
    if (size == size_ && samples == samples_)
        return;
    release();
    size_ = size;
    samples_ = samples;
}

void Target::bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer());
    glViewport(0, 0, size_.x, size_.y);
}

void Target::bindColorTexture(int unit)
{
    framebuffer();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color_);
}

void Target::bindDepthTexture(int unit)
{
    framebuffer();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth_);
}

void Target::copyTo(Target& destination, bool withDepth)
{
    // Both are fetched before either is bound, because creating one rebinds the read and the draw
    // framebuffer together.
    const GLuint from = framebuffer(), to = destination.framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    // Depth can be blitted only with GL_NEAREST, so `withDepth` needs equal sizes.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, destination.size_.x, destination.size_.y,
                      GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0),
                      size_ == destination.size_ ? GL_NEAREST : GL_LINEAR);
}

void Target::copyDepthTo(Target& destination)
{
    const GLuint from = framebuffer(), to = destination.framebuffer();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, destination.size_.x, destination.size_.y, GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
}

unsigned Target::framebuffer()
{
    if (!framebuffer_ && !isWindow_)
        create();
    return framebuffer_;
}

void Target::create()
{
    GLint previous = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);

    switch (kind_) {
    case Kind::ColorAndDepth:
        depth_ = attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, GL_NEAREST);
        [[fallthrough]];
    case Kind::Color:
        color_ = attachTexture(GL_COLOR_ATTACHMENT0, GL_RGBA8, size_, GL_LINEAR);
        // Fresh storage has undefined content, so the picture starts out as transparent black.
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        break;
    case Kind::Multisampled:
        color_ = attachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, size_, samples_);
        depth_ = attachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, samples_);
        break;
    case Kind::Depth: depth_ = attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size_, GL_NEAREST); break;
    case Kind::ShadowMap:
        depth_ = attachTexture(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT16, size_, GL_LINEAR);
        // Acts on the texture that attachTexture() left bound. OpenGL ES lets a depth texture be
        // filtered linearly only while it compares.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        break;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void Target::release()
{
    if (!framebuffer_)
        return;
    // Kinds without colour or without depth have a 0 here, which the delete calls ignore.
    const GLuint attachments[] = {color_, depth_};
    if (kind_ == Kind::Multisampled)
        glDeleteRenderbuffers(2, attachments);
    else
        glDeleteTextures(2, attachments);
    glDeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = color_ = depth_ = 0;
}

}
