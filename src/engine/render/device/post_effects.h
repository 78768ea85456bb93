#pragma once

#include "engine/render/effects.h"

#include <span>

namespace gfx {

class Camera;
class Target;

/// The effects that are shown beside the cameras of one picture.
class PostEffects {
public:
    explicit PostEffects(std::span<Camera* const> cameras);

    bool isEmpty() const { return !blur_ && !vignette_ && !shafts_ && !blursByPlace(); }
    bool needsDepth() const { return depthOfField_ || distanceBlur_; }

    /// Draws `picture`, with the effects, over all of `output`.
    void apply(Target& picture, Target& output) const;

    /// Applies the effects that come on in the middle of play, and leaves rubbish in `output`. A device prepares a
    /// shader when it is first used, which would otherwise freeze the first goal.
    static void rehearse(Target& output);

private:
    PostEffects() = default;

    bool blursByPlace() const { return tiltShift_ || needsDepth(); }
    void drawShafts(Target& source, Target& shafts) const;

    const Blur* blur_ = nullptr;
    const Vignette* vignette_ = nullptr;
    const SunShafts* shafts_ = nullptr;
    const TiltShift* tiltShift_ = nullptr;
    const DepthOfField* depthOfField_ = nullptr;
    const DistanceBlur* distanceBlur_ = nullptr;
};

}
