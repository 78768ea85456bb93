#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <vector>

/// Drives its object round a closed, smooth route through waypoints, nose first.
class PathFollower : public Component {
public:
    /// The object whose children are the waypoints, in order.
    Ref<Object> waypoints;
    float unitsPerSecond = 5;

    PathFollower(Ref<Object> waypoints, float unitsPerSecond);

    /// The route through a loop of points, with its corners rounded: where to lay a road for it.
    static std::vector<Vec3> routeThrough(std::vector<Vec3> loop);

    /// Reads the waypoints again, and joins the route where it is nearest.
    void rebuildPath();

    void start() override;
    void update() override;

private:
    std::vector<Vec3> route_;
    std::size_t next_ = 0;
};

/// Puts a vehicle with a `PathFollower` back at its start whenever it is switched on again.
class Plugin_CarPath : public Component {
public:
    void start() override;
    void onEnable() override;

private:
    Ref<PathFollower> follower;
    Vec3 pos_init;
    Quat rot_init = maths::noRotation;
};

/// Spins its object about its own z axis.
class Plugin_PlanePropellor : public Component {
public:
    float rot_perSec = 2;

    void start() override;
    void update() override;

private:
    Vec3 rot_current;
};
