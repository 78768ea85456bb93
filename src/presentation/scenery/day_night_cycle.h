#pragma once

#include "engine/core/objects/object.h"

namespace gfx {
class Light;
}

/// Keeps the time of day that `Soccer::dayNightCycleTime` asks for, and moves the sun and the moon by it.
class DayNightCycle : public Component {
public:
    Ref<Object> sun, moon;
    Ref<gfx::Light> sunLight, moonLight;
    float sun_intensity = 0;

    float radius = 150;               ///< Of the orbit.
    Vec3 posOffset{-40, 0, 600};      ///< From this object to the orbit's centre.
    Vec3 lookAtPosOffset{5, -10, 15}; ///< Both bodies face `posOffset` less this.

    float lengthOfDay = 60;      ///< Seconds.
    float currentDayPercent = 0; ///< From 0 at midnight, through 0.5 at noon, up to 1.
    float currentTimer = 0;      ///< Seconds.
    float hoursInDay = 24;
    float sunriseStart = 4.5f, duskStart = 20; ///< The hours at which the sun crosses the horizon.
    float sunangle = 0, moonangle = 0;

    void start() override;
    void update() override;

private:
    void stepClock();
    float orbitAngle() const;
    void place(Object& body, float angle) const;
};
