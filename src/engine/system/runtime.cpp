/*
 * Registers each system's work under a phase of the frame, then drives the frames. `play` calls
 * `start` itself, adds the drawing, and repeats wait, window events and frame until a quit is
 * requested.
 */
#include "engine/system/runtime.h"

#include "engine/audio/audio.h"
#include "engine/core/frame.h"
#include "engine/core/objects/stage.h"
#include "engine/input/input.h"
#include "engine/net/link.h"
#include "engine/net/replica.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/system/host.h"
#include "engine/system/pacer.h"
#include "engine/system/screen.h"
#include "engine/system/window.h"
#include "engine/ui/toolkit.h"

#include <csignal>

namespace runtime {

void start()
{
    static bool hasStarted = false;
    // The flag is raised before anything is registered, so `play` may follow an earlier `start`
    // without any work running twice a frame.
    if (std::exchange(hasStarted, true))
        return;

    // A write past the limit on a file's size then fails like any other, where it would end the process.
    std::signal(SIGXFSZ, SIG_IGN);

    using frame::Phase;
    frame::addWork(Phase::Network, net::deliver);
    frame::addWork(Phase::Network, net::coastReplicas);
    frame::addWork(Phase::Input, input::sample);
    frame::addWork(Phase::Input, ui::dispatchTouches);
    frame::addWork(Phase::Physics, physics::step);
    frame::addWork(Phase::Sound, audio::update);
    audio::start();
    frame::addWork(Phase::Sending, net::sendReplicas);
    frame::addWork(Phase::Sending, net::flush);
    gfx::setOverlay(ui::draw);
}

void play()
{
    start();
    frame::addWork(frame::Phase::Draw, [] {
        gfx::drawFrame();
        window::present();
    });

    // The request is tested between frames, so the frame that makes it still runs to its end
    // before the stage quits.
    for (Pacer pacer; !host::isQuitRequested();) {
        const float seconds = pacer.awaitFrame(screen::targetFrameRate());
        window::pumpEvents();
        frame::run(seconds);
    }
    stage::quit();
}

}
