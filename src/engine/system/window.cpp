#include "engine/system/window.h"

#include "engine/core/objects/stage.h"
#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/system/host.h"
#include "engine/system/screen.h"
#include "engine/system/startup_error.h"

#include <SDL.h>

namespace {

constexpr Size smallestWindow{160, 160};

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Size size{720, 1280};
    float renderScale = 1;
    float density = 0;
    bool mayFillDisplay = false;
    bool isInBackground = false;
    int targetFrameRate = 30;
    int verticalSyncCount = 0;
} state;

constexpr std::pair<SDL_Keycode, input::Key> namedKeys[] = {
    {SDLK_ESCAPE, input::Key::Escape},
    {SDLK_AC_BACK, input::Key::Escape},
    {SDLK_RETURN, input::Key::Return},
    {SDLK_KP_ENTER, input::Key::Return},
    {SDLK_BACKSPACE, input::Key::Backspace},
    {SDLK_DELETE, input::Key::Delete},
    {SDLK_TAB, input::Key::Tab},
    {SDLK_SPACE, input::Key::Space},
    {SDLK_LEFT, input::Key::Left},
    {SDLK_RIGHT, input::Key::Right},
    {SDLK_UP, input::Key::Up},
    {SDLK_DOWN, input::Key::Down},
    {SDLK_HOME, input::Key::Home},
    {SDLK_PAGEUP, input::Key::PageUp},
    {SDLK_PAGEDOWN, input::Key::PageDown},
    {SDLK_PRINTSCREEN, input::Key::PrintScreen},
    {SDLK_SYSREQ, input::Key::PrintScreen},
    {SDLK_END, input::Key::End},
};

[[noreturn]] void fail(std::string_view what)
{
    throw StartupError(fmt::format("{}: {}", what, SDL_GetError()));
}

void startVideo()
{
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, host::isUnattended() ? "1" : "0");
    if (host::isUnattended())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen"); // Wayland's library would complain on the console.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("cannot open a display");

    // With no display SDL falls back on a driver that shows nothing, and the player would wait for a window for ever.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!host::isUnattended() && !SDL_getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy"))
        throw StartupError("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY leads to one");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Makes a window of the current size, and draws into it with the one context from now on.
void createWindow(const char* title)
{
    constexpr int centred = SDL_WINDOWPOS_CENTERED;
    SDL_Window* window =
        SDL_CreateWindow(title, centred, centred, state.size.x, state.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window && !state.context)
        state.context = SDL_GL_CreateContext(window);
    if (!state.context || SDL_GL_MakeCurrent(window, state.context) != 0)
        fail("no OpenGL ES 3 context");
    if (SDL_Window* previous = std::exchange(state.window, window))
        SDL_DestroyWindow(previous);
}

void measureWindow()
{
    SDL_GL_GetDrawableSize(state.window, &state.size.x, &state.size.y);
    state.size = glm::max(state.size, Size(1));
}

Vec2 toScreen(int x, int y)
{
    return Vec2(x, state.size.y - 1 - y) * Vec2(screen::size()) / Vec2(state.size);
}

void feedKey(const SDL_KeyboardEvent& event)
{
    std::optional<input::Key> key;
    if (const int function = event.keysym.sym - SDLK_F1; function >= 0 && event.keysym.sym <= SDLK_F12)
        key = static_cast<input::Key>(static_cast<int>(input::Key::F1) + function);
    for (const auto& [code, named] : namedKeys) {
        if (code == event.keysym.sym)
            key = named;
    }
    if (key && !event.repeat)
        (event.state == SDL_PRESSED ? input::feed::keyDown : input::feed::keyUp)(*key);
}

void feedButton(const SDL_MouseButtonEvent& event)
{
    input::feed::pointerIsMouse(event.which != SDL_TOUCH_MOUSEID);
    if (event.button == SDL_BUTTON_LEFT)
        (event.state == SDL_PRESSED ? input::feed::pointerDown : input::feed::pointerUp)(toScreen(event.x, event.y));
}

void setInBackground(bool inBackground)
{
    if (std::exchange(state.isInBackground, inBackground) != inBackground)
        stage::pause(inBackground);
}

void handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: return measureWindow();
    case SDL_WINDOWEVENT_MINIMIZED: return setInBackground(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED: return setInBackground(false);
    }
}

// Touches arrive as the mouse events that SDL makes of the first finger.
void handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: return host::requestQuit();
    case SDL_WINDOWEVENT: return handleWindowEvent(event.window);
    case SDL_APP_WILLENTERBACKGROUND: return setInBackground(true);
    case SDL_APP_DIDENTERFOREGROUND: return setInBackground(false);
    case SDL_MOUSEMOTION: return input::feed::pointerMove(toScreen(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return feedButton(event.button);
    case SDL_MOUSEWHEEL: return input::feed::wheel(event.wheel.preciseY);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return feedKey(event.key);
    case SDL_TEXTINPUT: return input::feed::text(event.text.text);
    }
}

// A monitor's inches say nothing of how far a mouse moves, so a window on one counts as the screen of a phone.
float densityForSwipes()
{
    constexpr float phoneInches = 4.5f, largestTabletInches = 13;
    const int index = SDL_GetWindowDisplayIndex(state.window);
    float density = 0;
    SDL_Rect display;
    if (SDL_GetDisplayDPI(index, &density, nullptr, nullptr) != 0 || density <= 0 ||
        SDL_GetDisplayBounds(index, &display) != 0)
        return 0;

    const bool isMonitor = length(Vec2(display.w, display.h)) / density > largestTabletInches;
    return isMonitor ? length(Vec2(state.size)) / phoneInches : density;
}

}

void window::open(const std::string& title, std::optional<Size> size)
{
    startVideo();

    SDL_DisplayMode display;
    state.mayFillDisplay = !size;
    if (size)
        state.size = *size;
    else if (SDL_GetDesktopDisplayMode(0, &display) == 0)
        state.size = {display.w, display.h};

    createWindow(title.c_str());
    SDL_SetWindowMinimumSize(state.window, smallestWindow.x, smallestWindow.y);
    SDL_StopTextInput();
    measureWindow();
    screen::setVerticalSyncCount(state.verticalSyncCount);
    state.density = densityForSwipes();
}

void window::setIcon(const gfx::Picture& icon)
{
    std::vector<gfx::Pixel> topFirst;
    for (int y = icon.size.y - 1; y >= 0; --y) {
        for (int x = 0; x < icon.size.x; ++x)
            topFirst.push_back(icon.at(x, y));
    }
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topFirst.data(), icon.size.x, icon.size.y, 32,
                                                                  4 * icon.size.x, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(state.window, surface);
        SDL_FreeSurface(surface);
    }
}

void window::pumpEvents()
{
    // In the background the game stands still, as it does on a phone.
    SDL_Event event;
    while (state.isInBackground && !host::isQuitRequested() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))
        handle(event);
}

void window::present()
{
    SDL_GL_SwapWindow(state.window);
}

namespace screen {

Size size()
{
    return glm::max(Size(Vec2(state.size) * state.renderScale), Size(1));
}

Size windowSize()
{
    return state.size;
}

float density()
{
    return state.density;
}

void setRenderScale(float scale)
{
    state.renderScale = maths::clamp(scale, 0.05f, 1.0f);
}

void resize(Size size)
{
    state.size = size;
    if (!host::isUnattended())
        SDL_SetWindowSize(state.window, size.x, size.y);
    else if (state.window)
        createWindow(""); // An offscreen surface keeps the size it was made with.
}

bool isFullScreen()
{
    return state.window && (SDL_GetWindowFlags(state.window) & SDL_WINDOW_FULLSCREEN);
}

bool enterFullScreen()
{
    if (!state.mayFillDisplay || SDL_SetWindowFullscreen(state.window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        return false;
    measureWindow();
    return true;
}

int targetFrameRate()
{
    return state.targetFrameRate;
}

void setTargetFrameRate(int framesPerSecond)
{
    state.targetFrameRate = std::max(framesPerSecond, 1);
}

int verticalSyncCount()
{
    return state.verticalSyncCount;
}

void setVerticalSyncCount(int count)
{
    state.verticalSyncCount = count;
    if (!host::isUnattended())
        SDL_GL_SetSwapInterval(count);
}

void setTextInput(bool wanted)
{
    if (!host::isUnattended())
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
}

void requireGraphics()
{
    if (state.window)
        return;
    startVideo();
    createWindow("");
}

}

#ifdef __SANITIZE_ADDRESS__
// Leaks that are not ours: Mesa's software renderer loses a few blocks when a surface is replaced, and libzip 1.7 does
// on some damaged archives.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:swrast_dri\nleak:libzip";
}

// The sanitizers follow the thread-local blocks that libraries loaded at run time hand out, and Mesa's software
// renderer hands one out, once a camera keeps its depth, that they misread as a block of some hundred gigabytes: the
// leak check at exit then faults reading it. Our own thread-locals are in the program and are checked as before.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif
