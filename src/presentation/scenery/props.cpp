/*
 * Moves small props: vehicles that follow a closed route, and a propeller that spins.
 * `PathFollower` turns waypoints into a rounded loop and drives along it by distance, whatever the
 * frame rate. `Plugin_CarPath` works on the `PathFollower` of its own object and has it join the
 * route afresh after a reset.
 */
#include "presentation/scenery/props.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"

#include <algorithm>

PathFollower::PathFollower(Ref<Object> waypoints, float unitsPerSecond)
    : waypoints(std::move(waypoints)), unitsPerSecond(unitsPerSecond)
{
}

// Each round cuts every corner of the loop, by no more than a bend's length so that straights stay straight.
std::vector<Vec3> PathFollower::routeThrough(std::vector<Vec3> loop)
{
    constexpr float longestCut = 6;
    for (int round = 0; round < 3; ++round) {
        std::vector<Vec3> rounded;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const Vec3 from = loop[i], to = loop[(i + 1) % loop.size()];
            // A quarter of the side, but at most 6, 3 and 1.5 units in the three rounds. A side of
            // 100 is first cut by 6 at each end, which leaves 88 straight. Each round doubles the
            // points, so 4 become 32.
            const float cut = std::min(distance(from, to) / 4, longestCut / (1 << round));
            rounded.push_back(maths::moveTowards(from, to, cut));
            rounded.push_back(maths::moveTowards(to, from, cut));
        }
        loop = std::move(rounded);
    }
    return loop;
}

void PathFollower::start()
{
    rebuildPath();
}

void PathFollower::rebuildPath()
{
    route_.clear();
    for (const Object* waypoint : waypoints->children())
        route_.push_back(waypoint->position());
    route_ = routeThrough(std::move(route_));

    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < route_.size(); ++i) {
        const std::size_t next = (i + 1) % route_.size();
        if (const float away = maths::distanceToSegment(object().position(), route_[i], route_[next]); away < nearest) {
            nearest = away;
            // The far end of the nearest stretch, so that the object drives on in the order of the
            // waypoints and not back.
            next_ = next;
        }
    }
}

void PathFollower::update()
{
    constexpr float steeringRate = 8;
    const Vec3 from = object().position();
    Vec3 at = from;
    float wayLeft = unitsPerSecond * clocks::frameTime();
    // One frame may pass several points: with 0.5 units to go and the next point 0.2 away, 0.3 is
    // left for the one after. The count ends the loop after one round, even if all the points
    // coincide.
    for (std::size_t passed = 0; passed < route_.size() && wayLeft > 0; ++passed) {
        const float toNext = distance(at, route_[next_]);
        at = maths::moveTowards(at, route_[next_], wayLeft);
        wayLeft -= toNext;
        if (wayLeft >= 0)
            next_ = (next_ + 1) % route_.size();
    }
    // Without movement there is no direction to face.
    if (at == from)
        return;

    object().setPosition(at);
    object().setRotation(
        maths::slerp(object().rotation(), maths::lookRotation(at - from), steeringRate * clocks::frameTime()));
}

void Plugin_CarPath::start()
{
    follower = object().get<PathFollower>();
    pos_init = object().position();
    rot_init = object().rotation();
}

void Plugin_CarPath::onEnable()
{
    // Until `start` has run there is no starting pose to return to.
    if (!follower)
        return;

    object().setPosition(pos_init);
    object().setRotation(rot_init);
    // Comes after the move, because it joins the route nearest to where the object now is.
    follower->rebuildPath();
}

void Plugin_PlanePropellor::start()
{
    rot_current = object().localEuler();
}

void Plugin_PlanePropellor::update()
{
    // Two turns a second make 14.4 degrees in a frame of 0.02 seconds. Wrapping keeps the angle
    // small, so it does not lose precision over time.
    rot_current.z = maths::repeat(rot_current.z + rot_perSec * 360 * clocks::frameTime(), 360);
    object().setLocalEuler(rot_current);
}
