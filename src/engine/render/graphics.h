#pragma once

#include "engine/render/picture.h"

#include <functional>
#include <string>

/// Drawing, with OpenGL ES 3. Nothing touches the graphics device until a frame is drawn.
namespace gfx {

class Camera;

/// Draws every shown camera and then the overlay into the window; the caller swaps the buffers.
void drawFrame();
/// Draws the same now, at `superSize` times `screen::size()`, and returns the picture.
Picture capture(int superSize = 1);
/// Draws one camera alone, at any size.
Picture capture(Camera& camera, Size size);

/// Waits until the device has done all that was asked of it: for measuring.
void finishDrawing();

/// Says what is drawn last, over all cameras: the interface. It is called with its target bound and the viewport
/// covering `pixels`, which is `screen::size()` or a multiple of it; depth test, culling, blending and scissor are
/// off. It may leave any state behind.
void setOverlay(std::function<void(Size pixels)> draw);

/// From 0 to 5. Sets the sharpness of shadows and switches anti-aliasing off.
void setQualityLevel(int level);
int qualityLevel();
std::string_view qualityLevelName();
/// Samples a pixel: 0 (none), 2 or 4.
void setAntiAliasing(int samples);
int antiAliasing();

/// Whether cameras can keep their depth for shaders (`Camera::depthTextureMode`): every OpenGL ES 3 device can.
bool supportsDepthTextures();
/// Plays a device that cannot, for tests of what a game does there. Cameras then keep no depth.
void withholdDepthTextures(bool withhold);

/// The graphics device, for error reports. Empty texts while nothing has been drawn.
struct DeviceInfo {
    std::string name, vendor, version;
    int maxTextureSize = 0;
};
const DeviceInfo& deviceInfo();

/// What the cameras of the last drawn frame sent to the device.
struct FrameCounts {
    int drawCalls = 0;
    int triangles = 0;
};
FrameCounts lastFrameCounts();

}
