#pragma once

#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace gfx {

/// Emits small shapes that face the camera and stay behind in the world. Without a texture they are hexagons.
/// It is its own renderer: while it is not shown, nothing is emitted.
class ParticleSystem : public Renderer {
public:
    float rate = 30;       ///< Particles a second while playing.
    float lifetime = 0.6f; ///< Seconds.
    float radius = 0.2f;   ///< Of the sphere round the object in which they are born.
    Vec3 velocity{0, 2, 0};
    float scatter = 0.5f; ///< The greatest random speed added to that.
    float tilt = 180;     ///< The most degrees by which one is turned from upright.
    Vec3 acceleration;
    float startSize = 0.5f, endSize = 0;
    Color startColor = colors::white, endColor = colors::white.withAlpha(0);

    ParticleSystem();

    void play() { isPlaying_ = true; }
    /// Emits no more; the particles there are live on.
    void stop() { isPlaying_ = false; }
    void clear() { particles_.clear(); }
    bool isPlaying() const { return isPlaying_; }

    void lateUpdate() override;
    void submit(DrawList& list) override;

private:
    struct Particle {
        Vec3 origin, velocity;
        float angle;
        double birth;
    };

    void emit(Vec3 centre, double birth);

    std::vector<Particle> particles_; ///< The oldest first.
    rng::Stream random_{1};
    Mesh mesh_;
    float owed_ = 0;
    bool isPlaying_ = false;
};

}
