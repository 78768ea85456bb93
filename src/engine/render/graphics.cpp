/*
 * Runs a frame from start to end. The functions that draw call beginFrame() first, which learns
 * the device's limits, counts the frame and resets the state. A whole screen is then made of the
 * cameras with a texture of their own, the stack of screen cameras with its effects, and the
 * overlay on top. It goes to the window, or to an offscreen target that is stretched over the
 * window or read back. Settings and counters are variables shared by the whole file.
 */
#include "engine/render/graphics.h"

#include "engine/render/camera.h"
#include "engine/render/device/camera_pass.h"
#include "engine/render/device/post_effects.h"
#include "engine/render/device/target.h"
#include "engine/render/texture.h"
#include "engine/system/screen.h"

#include <GLES3/gl3.h>

namespace gfx {
namespace {

constexpr std::string_view levelNames[] = {"Bare", "Simple", "Modest", "Good", "Fine", "Finest"};
// Render textures are small, and stand still in the middle of a menu, where jagged edges would show.
constexpr int textureSamples = 4;

std::function<void(Size)> overlay;
int level = 3;
int samples = 0;
bool isDepthWithheld = false;
unsigned frameNumber = 0, frameOfLevelChange = 0;
FrameCounts counts;
DeviceInfo device;

std::string deviceText(GLenum which)
{
    // glGetString() can return null, from which no std::string may be built.
    const auto* text = reinterpret_cast<const char*>(glGetString(which));
    return text ? text : "";
}

void beginFrame()
{
    screen::requireGraphics();
    // A 0 means that the device has not been asked yet. offscreen() clamps to this limit, so it
    // has to be known before any target is sized.
    if (device.maxTextureSize == 0) {
        device = {deviceText(GL_RENDERER), deviceText(GL_VENDOR), deviceText(GL_VERSION)};
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device.maxTextureSize);
    }
    ++frameNumber;
    counts = {};
    resetDeviceState();
}

void wipe(Target& target, Color color)
{
    target.bind();
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool clearsColor(const Camera* camera)
{
    return camera->clear == Camera::Clear::SolidColor;
}

void drawRenderTextures()
{
    static Target multisampled(Target::Kind::Multisampled);
    // Loops over a copy, so that a change to the shown cameras during drawing can't upset the
    // loop.
    for (const Camera* camera : std::vector(Camera::shown())) {
        Target* target = camera->target ? camera->target->target() : nullptr;
        if (!target)
            continue;
        multisampled.setSize(target->size(), textureSamples);
        // The multisampled target is shared, so a camera that does not clear would otherwise draw
        // over what its last use left there.
        if (!clearsColor(camera))
            wipe(multisampled, colors::clear);
        drawCamera(*camera, multisampled, frameNumber, counts);
        multisampled.copyTo(*target);
    }
}

// From the bottom of the stack to its top, leaving out those that a higher one would wipe.
std::vector<Camera*> screenCameras()
{
    std::vector<Camera*> cameras = Camera::shown();
    const bool isMainReplaced = std::ranges::any_of(cameras, &Camera::replacesMain);
    std::erase_if(cameras, [&](const Camera* camera) { return camera->target || (camera->isMain && isMainReplaced); });
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    // Drops all below the topmost camera that clears: of A (clears), B, C (clears) and D, only C
    // and D stay. base() points one past the camera found, hence the prev().
    if (const auto top = std::find_if(cameras.rbegin(), cameras.rend(), clearsColor); top != cameras.rend())
        cameras.erase(cameras.begin(), std::prev(top.base()));
    return cameras;
}

void drawStack(std::span<Camera* const> cameras, Target& target)
{
    // Without this, remains of an earlier picture could show through.
    if (cameras.empty() || !clearsColor(cameras.front()))
        wipe(target, colors::black);
    for (const Camera* camera : cameras)
        drawCamera(*camera, target, frameNumber, counts);
}

// A device may prepare each shader anew for each kind of target. So that the first effect does not freeze the game, the
// first frames at a level take turns at the way that frames with effects go.
bool isRehearsalFrame()
{
    constexpr unsigned framesRehearsed = 8;
    // After a level change at frame 100, frames 102, 104, 106 and 108 take the longer way.
    return frameNumber - frameOfLevelChange <= framesRehearsed && frameNumber % 2 == 0;
}

// Each picture in between costs a full-screen copy, so the plainest frames go straight to the output.
void drawWorld(std::span<Camera* const> cameras, Target& output)
{
    static Target multisampled(Target::Kind::Multisampled), picture(Target::Kind::ColorAndDepth);
    const PostEffects effects(cameras);
    if (samples == 0 && effects.isEmpty() && !isRehearsalFrame()) {
        drawStack(cameras, output);
        return;
    }

    picture.setSize(output.size());
    if (samples == 0) {
        drawStack(cameras, picture);
    } else {
        multisampled.setSize(output.size(), samples);
        drawStack(cameras, multisampled);
        // OpenGL ES resolves samples only between equal sizes and formats. `picture` has both in
        // common with `multisampled`; the output's format may differ.
        multisampled.copyTo(picture, effects.needsDepth());
    }

    if (effects.isEmpty())
        picture.copyTo(output);
    else
        effects.apply(picture, output);
}

void drawScreen(Target& output)
{
    drawRenderTextures();
    drawWorld(screenCameras(), output);
    if (overlay && Camera::isOverlayShown()) {
        output.bind();
        overlay(output.size());
        resetDeviceState();
    }
}

Picture readBack(Target& target)
{
    Picture picture(target.size());
    target.bind();
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // Blending can leave any alpha in the target, but the picture returned is to be opaque.
    for (Pixel& pixel : picture.pixels)
        pixel.a = 255;
    return picture;
}

Target& offscreen(Size size)
{
    static Target target(Target::Kind::ColorAndDepth);
    // One target serves all callers, so its content lasts only until the next use. Beyond the
    // device's limit, the picture comes out smaller than asked.
    target.setSize(glm::min(size, device.maxTextureSize));
    return target;
}

}

void drawFrame()
{
    beginFrame();
    Target& window = Target::window();
    if (frameNumber == 1)
        PostEffects::rehearse(window);
    if (screen::size() == window.size()) {
        drawScreen(window);
        return;
    }
    Target& scaled = offscreen(screen::size());
    drawScreen(scaled);
    scaled.copyTo(window);
}

Picture capture(int superSize)
{
    // A capture counts as a frame: it advances the frame number and replaces the last counts.
    beginFrame();
    Target& target = offscreen(screen::size() * std::max(superSize, 1));
    drawScreen(target);
    return readBack(target);
}

Picture capture(Camera& camera, Size size)
{
    beginFrame();
    Target& target = offscreen(size);
    // Bypasses the render textures, the overlay and the choice of screen cameras, so the camera is
    // drawn even if it is not shown.
    drawWorld(std::array{&camera}, target);
    return readBack(target);
}

void finishDrawing()
{
    glFinish();
}

void setOverlay(std::function<void(Size)> draw)
{
    overlay = std::move(draw);
}

void setQualityLevel(int newLevel)
{
    level = maths::clamp(newLevel, 0, static_cast<int>(std::size(levelNames)) - 1);
    // Set the level before the anti-aliasing, or the choice of samples is lost.
    samples = 0;
    // Starts the rehearsal frames anew.
    frameOfLevelChange = frameNumber;
}

int qualityLevel()
{
    return level;
}

std::string_view qualityLevelName()
{
    return levelNames[level];
}

void setAntiAliasing(int newSamples)
{
    // 1 gives 0, and 8 gives 4, a count that OpenGL ES 3 devices have to support.
    samples = newSamples < 2 ? 0 : std::min(newSamples, 4);
}

int antiAliasing()
{
    return samples;
}

bool supportsDepthTextures()
{
    return !isDepthWithheld;
}

void withholdDepthTextures(bool withhold)
{
    isDepthWithheld = withhold;
}

const DeviceInfo& deviceInfo()
{
    return device;
}

FrameCounts lastFrameCounts()
{
    return counts;
}

}
