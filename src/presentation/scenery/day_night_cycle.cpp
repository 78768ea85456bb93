/*
 * Moves a sun and a moon round the object on opposite sides of one circle, and dims the sun by the
 * time of day. Each update sets the clock from the match's mode, turns the fraction of the day
 * into an angle, places both bodies, and then switches them by their height. `start` must have run
 * first, since the update uses the bodies and the sun's light without a test.
 */
#include "presentation/scenery/day_night_cycle.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "match/controller.h"
#include "match/match.h"

namespace {

constexpr float practiceHour = 15, kickOffHour = 16;

// A body that the scene lacks becomes a bare light.
Ref<Object> findOrMake(const std::string& name, Color lightColor, float intensity)
{
    // A body already in the scene keeps its own light; the colour and intensity given here serve
    // only a new one.
    if (Ref<Object> found = stage::tryFind(name))
        return found;

    Object& body = stage::create(name);
    auto& light = body.add<gfx::Light>();
    light.color = lightColor;
    light.intensity = intensity;
    light.shadows = gfx::Light::Shadows::Hard;
    return body;
}

// Switches the body's light, flare and halo on, and returns the light.
Ref<gfx::Light> kindle(Object& body, Color color)
{
    for (const auto& component : body.components())
        component->setEnabled(true);
    if (auto* sphere = body.tryGet<gfx::MeshRenderer>())
        sphere->setColor(color);
    return stage::componentOf<gfx::Light>(body);
}

}

void DayNightCycle::start()
{
    sun = findOrMake("Sun", Color::bytes(255, 244, 214), 1);
    moon = findOrMake("Moon", colors::grey, 0.1f);
    sunLight = kindle(*sun, colors::yellow);
    moonLight = kindle(*moon, {0.75f, 0.75f, 0.75f});
}

void DayNightCycle::update()
{
    stepClock();
    moonangle = orbitAngle();
    sunangle = moonangle + 180;
    place(*sun, sunangle);
    place(*moon, moonangle);

    // With both off, a screen has put the lights out.
    if (sun->isActive() || moon->isActive()) {
        // A body shows while it is level with the centre or above it.
        for (Object* body : {sun.get(), moon.get()})
            body->setActive(body->position().y >= object().position().y);
    }

    // Full between 0.375 and 0.625 of the day, 0.75 at a quarter, and lowest at midnight with
    // 0.25.
    sun_intensity = maths::clamp01(2 * (0.625f - std::abs(currentDayPercent - 0.5f)));
    sunLight->intensity = sun_intensity;
}

void DayNightCycle::stepClock()
{
    // With 24 hours and a day length of 240, hour 15 gives 150.
    const auto secondsAt = [this](float hour) { return hour / hoursInDay * lengthOfDay; };
    switch (Soccer::dayNightCycleTime) {
    case g_DayNightCycle::NONE: break;
    case g_DayNightCycle::DEFAULT: currentTimer += clocks::frameTime(); break;
    case g_DayNightCycle::PRACTICE: currentTimer = secondsAt(practiceHour); break;
    case g_DayNightCycle::MATCH_INIT: currentTimer = secondsAt(kickOffHour); break;
    case g_DayNightCycle::IN_PROGRESS:
        currentTimer = secondsAt(kickOffHour) + (Soccer::matchCurrent ? Soccer::matchCurrent->match_timer / 60 : 0);
        break;
    }
    // The remainder wraps the clock into a new day: 300 in a day of 240 gives 0.25.
    currentDayPercent = std::fmod(currentTimer, lengthOfDay) / lengthOfDay;
}

// The day takes one half of the circle and the night the other, however long each is.
float DayNightCycle::orbitAngle() const
{
    // With sunrise at 0.25 and dusk at 0.75, midday gives 180, which puts the moon at the bottom
    // and the sun at the top. The pieces meet at 90 and 270, so nothing jumps, and each is reached
    // only when its divisor is above zero.
    const float now = currentDayPercent, sunrise = sunriseStart / hoursInDay, dusk = duskStart / hoursInDay;
    if (now < sunrise)
        return 90 * now / sunrise;
    if (now < dusk)
        return 90 + 180 * (now - sunrise) / (dusk - sunrise);
    return 270 + 90 * (now - dusk) / (1 - dusk);
}

void DayNightCycle::place(Object& body, float angle) const
{
    // Angle 0 is straight up. The object's rotation is applied after the turn, so tilting the
    // object tilts the whole orbit.
    const Quat turn = object().rotation() * maths::aboutAxis(angle, maths::forward);
    body.setPosition(object().position() + turn * Vec3{0, radius, 0} + posOffset);
    body.lookAt(posOffset - lookAtPosOffset);
}
