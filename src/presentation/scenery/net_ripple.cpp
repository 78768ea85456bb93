/*
 * Swings the vertices of a goal's net for a short time after the ball reaches its back.
 * `lateUpdate` notes the place and time of a strike, and `bend`, run by the renderer before
 * drawing, works out the shape from them. While `struckAt_` is empty the net is at rest and costs
 * nothing to draw anew.
 */
#include "presentation/scenery/net_ripple.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/render/renderer.h"
#include "match/ball/ball.h"

namespace {

constexpr float touchingDistance = 1.2f;
constexpr float billow = 1.5f, billowRadius = 2.6f;
constexpr float settlingSeconds = 1.6f;

}

void NetRipple::start()
{
    gfx::MeshRenderer& renderer = *object().get<gfx::MeshRenderer>();
    // A copy, since `bend` overwrites the mesh and must start from the resting shape each time.
    atRest_ = renderer.mesh->vertices;
    bounds_ = renderer.mesh->bounds();
    renderer.beforeDrawing = [self = Ref(*this), mesh = renderer.mesh] { self->bend(*mesh); };
}

// It goes by where the ball is and not by collisions, so that it also works in replays and for a guest.
void NetRipple::lateUpdate()
{
    if (!Soccer::ball)
        return;

    // The ball in the net's own axes, as the bounds are. Scale is not undone, so this expects an
    // unscaled net.
    const Vec3 ball = conjugate(object().rotation()) * (Soccer::ball->getPos() - object().position());
    const bool isTouching = std::abs(ball.x) < bounds_.high.x && ball.y < bounds_.high.y &&
                            ball.z > bounds_.high.z - touchingDistance && ball.z < bounds_.high.z;
    // Only the frame of entry counts as a strike, so a ball lying in the net does not restart it.
    // The exchange stands first so that it also runs when the ball has left.
    if (!std::exchange(wasTouching_, isTouching) && isTouching) {
        impact_ = ball;
        struckAt_ = clocks::elapsed();
    }
}

void NetRipple::bend(gfx::Mesh& mesh)
{
    if (!struckAt_)
        return;

    const auto age = static_cast<float>(clocks::elapsed() - *struckAt_);
    const float liveliness = maths::clamp01(1 - age / settlingSeconds);
    for (std::size_t i = 0; i < atRest_.size(); ++i) {
        const Vec3 knot = atRest_[i].position;
        const float away = distance(knot, impact_) / billowRadius;
        // Zero at the floor, at the sides and where z is 0, so the net stays fixed there.
        const float slack =
            maths::clamp01(std::min({knot.z / 2, knot.y - bounds_.low.y, bounds_.high.x - std::abs(knot.x)}));
        // The swing spreads outwards: a knot 2.6 units away starts after 1/11 of a second. Halfway
        // through the 1.6 seconds, the cube leaves an eighth of the strength.
        const float swing = std::sin(std::max(11 * age - away, 0.0f)) * liveliness * liveliness * liveliness;
        mesh.vertices[i].position = knot + Vec3{0, 0.35f, 1} * (billow * slack * swing / (1 + away * away));
    }
    mesh.markVerticesChanged();
    // Reset only after the loop, which at zero liveliness has just put each knot back in its
    // resting place.
    if (liveliness == 0)
        struckAt_.reset();
}
