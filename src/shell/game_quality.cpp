/*
 * Averages the frame rate over intervals of play and moves the saved draw quality by at most one
 * level per interval. `update` feeds the running mean, while a routine wakes after each interval,
 * has the mean judged and starts a fresh one. A settled level or a raised `stop` ends both through
 * `Stop`, whose saved flag makes later updates return at once.
 */
#include "shell/game_quality.h"

#include "engine/core/clocks.h"
#include "engine/render/graphics.h"
#include "engine/system/host.h"
#include "presentation/settings/draw_quality.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"

namespace {

constexpr float TimeIntervalToAdaptQualitySettings = 3;
constexpr float LowerFPSThreshold = 25;
constexpr float UpperFPSThreshold = 29;
constexpr int lowestLevel = 3;
constexpr int highestLevel = 5;
/// More evaluations than this without a change, less the changes, settle the level.
constexpr int enoughStability = 3;

void tellDeveloper(std::string_view text)
{
    if (host::isDevelopmentBuild())
        Debug_Log::Out(3, "Game_Quality.AdaptQuality: {}", text);
}

}

void Game_Quality::update()
{
    if (Soccer::saveSettings.setting_FPS_Check)
        return;

    // Relies on the order of `Game_State`: states declared before `PRACTICE`, such as choosing a
    // team, are not measured.
    if (Soccer::State >= Football::Game_State::PRACTICE && !Game_GlobalVar::gamePaused)
        UpdateCumulativeAverageFPS(1 / clocks::frameTime());
    if (Soccer::State == Football::Game_State::PRACTICE && !std::exchange(isAdapting_, true))
        run(AdaptQuality());

    if (std::exchange(stop, false)) {
        Debug_Log::Out(3, "Game_Quality.Update: override and stop automatic adaptation.");
        // The routine ends first, so it cannot step the level again.
        stopRoutines();
        Stop();
    }
}

void Game_Quality::Stop()
{
    Soccer::saveSettings.setting_FPS_Check = true;
    Soccer::saveSettings.Save();
    setEnabled(false);
}

float Game_Quality::UpdateCumulativeAverageFPS(float newFPS)
{
    timeRun += clocks::frameTime();
    // Needs no running sum: after one frame at 30, a frame at 20 gives 30 + (20 - 30) / 2 = 25.
    currentAverageFps += (newFPS - currentAverageFps) / static_cast<float>(++numberOfDataPoints);
    return currentAverageFps;
}

Routine Game_Quality::AdaptQuality()
{
    do {
        timeRun = currentAverageFps = 0;
        numberOfDataPoints = 0;
        co_await Wait::forSeconds(TimeIntervalToAdaptQualitySettings);
    } while (!evaluate());
    Stop();
}

bool Game_Quality::evaluate()
{
    tellDeveloper(fmt::format("Current Average Framerate is: {} , stability: {}", currentAverageFps, stability));
    // Pauses add no time, so an interval with under 1.5 of its 3 seconds measured is thrown away
    // and counts for nothing.
    const bool isValid = timeRun >= TimeIntervalToAdaptQualitySettings / 2;
    Debug_Log::Out(3, "Game_Quality.AdaptQuality: {} timeRun = {}", isValid ? "valid" : "invalid", timeRun);
    if (!isValid)
        return false;

    const int level = Soccer::saveSettings.setting_DrawQuality;
    // A mean from 25 to 29 changes nothing, nor does a slow one at level 3 or a fast one at level
    // 5. Without any steps, the fourth such interval settles the level; each step costs one more.
    if (currentAverageFps < LowerFPSThreshold && level > lowestLevel) {
        step(-1);
        // Checked only after a step down, so a wavering level comes to rest on the lower side.
        if (flickering > 1) {
            tellDeveloper(fmt::format("Flickering detected, staying at {} to stabilise.", gfx::qualityLevelName()));
            return true;
        }
    } else if (currentAverageFps > UpperFPSThreshold && level < highestLevel) {
        step(1);
    } else if (++stability > enoughStability) {
        tellDeveloper("Framerate is stable now, removing automatic adaptation.");
        return true;
    }
    return false;
}

void Game_Quality::step(int direction)
{
    const int level = Soccer::saveSettings.setting_DrawQuality += direction;
    GUI_OnSlider::SetDrawQuality();

    const bool isDown = direction < 0;
    --stability;
    // The flag starts as false, so a first step down already counts: down, up, down makes 3.
    if (std::exchange(lastMovementWasDown, isDown) != isDown)
        ++flickering;
    tellDeveloper(fmt::format("{} Quality Level, now {}", isDown ? "Reducing" : "Increasing", level));
}
