/*
 * Simulates particles on the CPU and draws them as one mesh. `lateUpdate` drops the expired ones
 * and emits new ones, while `submit` rebuilds `mesh_` for the view at hand, since the shapes must
 * face its eye. A particle stores only its state at birth; place, size and colour are worked out
 * from its age, so changed settings such as `acceleration` also affect living ones.
 */
#include "engine/render/particles.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/core/random_points.h"
#include "engine/render/draw_list.h"

namespace gfx {
namespace {

// A regular polygon that faces the eye; one of four corners carries a whole texture.
void addShape(Mesh& mesh, std::uint32_t corners, Vec3 centre, Quat turn, float radius, Color color)
{
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::uint32_t i = 0; i < corners; ++i) {
        // The half step sets a square upright, with corners at 45, 135, 225 and 315 degrees
        // clockwise from the top. At 45 degrees, uv comes to (1, 1).
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * maths::pi / static_cast<float>(corners);
        const Vec2 out{std::sin(angle), std::cos(angle)};
        mesh.vertices.push_back({.position = centre + turn * Vec3{out * radius, 0},
                                 .color = Pixel::of(color),
                                 .uv = out * std::sqrt(0.5f) + 0.5f});
        // A fan round the first corner: four corners give (0, 1, 2) and (0, 2, 3).
        if (i >= 2)
            mesh.subMeshes[0].insert(mesh.subMeshes[0].end(), {first, first + i - 1, first + i});
    }
}

}

ParticleSystem::ParticleSystem()
{
    setMaterial(flatMaterial());
}

void ParticleSystem::emit(Vec3 centre, double birth)
{
    particles_.push_back({centre + insideSphere(random_, radius), velocity + insideSphere(random_, scatter),
                          random_.real(-tilt, tilt), birth});
}

// A particle's place follows from its age, so a frame that is not drawn only has births and deaths to see to.
void ParticleSystem::lateUpdate()
{
    if (!isPlaying_ && particles_.empty())
        return;

    const double now = clocks::elapsed();
    std::erase_if(particles_, [&](const Particle& particle) { return now - particle.birth >= lifetime; });
    if (!isPlaying_)
        return;

    // `owed_` carries the fraction of a particle over to the next frame. Births are spread back
    // over time: at rate 30, owing 3 gives births 2/30, 1/30 and 0 seconds ago, the oldest first.
    for (owed_ += rate * clocks::frameTime(); owed_ >= 1; owed_ -= 1)
        emit(object().position(), now - (owed_ - 1) / rate);
}

void ParticleSystem::submit(DrawList& list)
{
    if (particles_.empty() || !material())
        return;

    const bool isTextured = material()->texture != nullptr;
    mesh_.vertices.clear();
    mesh_.subMeshes.assign(1, {});
    for (const Particle& particle : particles_) {
        const auto age = static_cast<float>(clocks::elapsed() - particle.birth);
        const float size = maths::lerp(startSize, endSize, age / lifetime);
        addShape(mesh_, isTextured ? 4 : 6, particle.origin + (particle.velocity + acceleration * (age / 2)) * age,
                 list.view.rotation * maths::aboutAxis(particle.angle, maths::forward),
                 size * (isTextured ? std::sqrt(0.5f) : 0.5f), maths::lerp(startColor, endColor, age / lifetime));
    }
    mesh_.markChanged();
    // The vertices are already in world space, hence the identity matrix.
    list.add(*this, mesh_, Mat4{1});
}

}
