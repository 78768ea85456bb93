#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace gfx {

/// A ribbon with soft edges, whose width and colour run from its start to its end.
class Ribbon : public Renderer {
public:
    float startWidth = 0.5f, endWidth = 0.5f;
    Color startColor = colors::white, endColor = colors::white;
    /// Level, like paint on the ground, instead of facing the camera.
    bool liesFlat = false;

    Ribbon();

protected:
    /// Submits the ribbon through these points of the world.
    void submitThrough(std::span<const Vec3> points, DrawList& list);

private:
    Mesh mesh_;
};

/// A ribbon through given points.
class LineRenderer : public Ribbon {
public:
    std::vector<Vec3> positions;
    /// Whether the positions are in the world or in the object's own space.
    bool usesWorldSpace = true;

    void submit(DrawList& list) override;
};

/// A ribbon that its object leaves behind; it starts at the object.
class TrailRenderer : public Ribbon {
public:
    float seconds = 0.5f;     ///< How long a point of it lasts.
    float minDistance = 0.1f; ///< Between two points.
    bool isEmitting = true;

    void clear() { points_.clear(); }

    void lateUpdate() override;
    void onDisable() override;
    void submit(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        double time;
    };

    std::vector<Point> points_; ///< The oldest first.
};

}
