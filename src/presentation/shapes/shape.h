#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <string_view>
#include <vector>

namespace gfx {
class LineRenderer;
}

/// A line, circle, wave or curve that lies flat on the pitch however its object is turned.
/// Write its fields; it follows them in every frame. It is hidden until `rend` is enabled.
class Shape_Script : public Component {
public:
    enum class shapeType { NONE, LINE, CIRCLE, SINE_WAVE, CURVE };

    /// Two names for the one renderer, there as soon as the shape is made.
    Ref<gfx::LineRenderer> lineRenderer, rend;
    /// The colours at the line's two ends; change them with `setColor`, which also applies `alpha`.
    Color color01 = colors::red, color02 = colors::blue;
    float alpha = 1;
    float widthOfLine = 0.5f;

    /// A `LINE`'s ends, in the world.
    Vec3 pointA, pointB;
    /// The points of a `SINE_WAVE`.
    int lengthOfCurve = 20;
    /// A `CURVE`'s points, in the world.
    std::vector<Vec3> vertexInCurve;
    /// A `CIRCLE` lies around the object.
    float radiusOfCircle = 0;
    int pointsInCircle = 60;
    shapeType type = shapeType::CIRCLE;

    /// Does nothing when the colours are unchanged, unless `ID`, the caller's label, is "START".
    void setColor(Color from, Color to, std::string_view ID);

    void onCreate() override;
    void start() override;
    void lateUpdate() override;
    /// Hands the line its points at once.
    void trace();
};
