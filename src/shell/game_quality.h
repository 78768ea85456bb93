#pragma once

#include "engine/core/objects/component.h"

/// On a device's first runs, steps the draw quality between 3 and 5 until the frame rate is steady, then retires.
class Game_Quality : public Component {
public:
    /// Set when the player chooses a level, which ends the adaptation.
    static inline bool stop = false;

    void update() override;

    /// Ends the adaptation for good, and saves that.
    void Stop();
    /// Counts one frame at that rate into the interval's mean, and returns the mean.
    float UpdateCumulativeAverageFPS(float newFPS);

private:
    Routine AdaptQuality();
    /// Acts on one interval's mean; true once the level is settled.
    bool evaluate();
    void step(int direction);

    int numberOfDataPoints = 0;
    float currentAverageFps = 0;
    float timeRun = 0;
    int stability = 0;  ///< Up with each interval that changes nothing, down with each change.
    int flickering = 0; ///< Changes of direction.
    bool lastMovementWasDown = false;
    bool isAdapting_ = false;
};
