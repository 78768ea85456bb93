#include "driver/bot.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/system/screen.h"
#include "presentation/camera/cameras.h"
#include "presentation/settings/sliders.h"
#include "shell/save/save_settings.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

double millisecondsToDraw()
{
    const auto began = std::chrono::steady_clock::now();
    gfx::drawFrame();
    gfx::finishDrawing();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

/// The same for a frame that is nothing but one plain square over the whole screen.
double millisecondsForBarePass()
{
    constexpr int spareLayer = 31;
    Object& stand = stage::create("Bare Pass");
    auto& camera = stand.add<gfx::Camera>();
    camera.layers = gfx::layerBit(spareLayer);
    camera.order = 100;

    Object& square = stand.addChild("Square");
    square.layer = spareLayer;
    square.setLocalPosition({-2, -2, 1});
    square.setLocalScale(Vec3{4});
    square.add<gfx::MeshRenderer>(std::make_shared<gfx::Mesh>(gfx::unitSquare()), gfx::makeMaterial({.isLit = false}));

    Soccer::Object_GUI_Overlay_Camera->setEnabled(false);
    millisecondsToDraw();
    const double milliseconds = millisecondsToDraw();
    Soccer::Object_GUI_Overlay_Camera->setEnabled(true);
    stand.setActive(false);
    stage::destroy(stand);
    return milliseconds;
}

double quantile(std::vector<double> samples, double share)
{
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

/// Frames from all through a match at one draw level, at 720 x 1280 through the default camera, with the interface.
/// A bare pass is timed beside each, so that a busy machine slows both alike.
void drawnFrame(benchmark::State& state)
{
    screen::resize({720, 1280});
    driver::staging::startFreshMatch(1);
    Soccer::saveSettings.setting_FPS_Check = true;
    GUI_OnSlider::OnSlider_Setting_DrawQuality(static_cast<float>(state.range(0)));

    std::vector<double> frames, barePasses, triangles;
    for (auto _ : state) {
        driver::play(0.5f);
        millisecondsToDraw(); // Whatever is drawn for the first time is loaded here.
        frames.push_back(millisecondsToDraw());
        triangles.push_back(gfx::lastFrameCounts().triangles);
        barePasses.push_back(millisecondsForBarePass());
        state.SetIterationTime(frames.back() / 1000);
    }

    state.counters["median_ms"] = quantile(frames, 0.5);
    state.counters["p95_ms"] = quantile(frames, 0.95);
    state.counters["bare_pass_ms"] = quantile(barePasses, 0.5);
    state.counters["bare_passes"] = quantile(frames, 0.5) / quantile(barePasses, 0.5);
    state.counters["triangles"] = quantile(triangles, 0.5);
    GUI_OnSlider::OnSlider_Setting_DrawQuality(static_cast<float>(Save_Settings{}.setting_DrawQuality));
}

BENCHMARK(drawnFrame)
    ->ArgName("level")
    ->DenseRange(0, 5)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}
