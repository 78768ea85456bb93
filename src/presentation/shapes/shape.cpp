/*
 * Turns a shape's fields into world points for its line renderer. The renderer is fetched and
 * hidden on creation, `start` gives it the colours, and `lateUpdate` rebuilds the points while it
 * is enabled. Other code may call `trace` itself to have the points at once.
 */
#include "presentation/shapes/shape.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/render/lines.h"
#include "shell/debug_log.h"
#include "shell/helpers/colors.h"

void Shape_Script::onCreate()
{
    lineRenderer = rend = object().get<gfx::LineRenderer>();
    rend->setEnabled(false);
}

void Shape_Script::start()
{
    setColor(color01, color02, "START");
}

void Shape_Script::setColor(Color from, Color to, std::string_view ID)
{
    using Game_GlobalFunc::ColorsAreSame;
    // At the start the colours passed in are the fields themselves, so without the exception for
    // "START" the renderer would never receive them.
    if (ID != "START" && ColorsAreSame(from, color01, true) && ColorsAreSame(to, color02, true))
        return;

    color01 = from;
    color02 = to;
    if (object().name == "Ball_Marker")
        Debug_Log::Out(3, "Shape_Script.setColor: name = {}, ID = {}, alpha = {}", object().name, ID, alpha);
    if (lineRenderer) {
        lineRenderer->startColor = from.withAlpha(alpha);
        lineRenderer->endColor = to.withAlpha(alpha);
    }
}

void Shape_Script::lateUpdate()
{
    if (rend->isEnabled())
        trace();
}

void Shape_Script::trace()
{
    lineRenderer->startWidth = lineRenderer->endWidth = widthOfLine;
    std::vector<Vec3>& points = lineRenderer->positions;
    const Vec3 origin = object().position();
    points.clear();

    switch (type) {
    case shapeType::LINE: points = {pointA, pointB}; break;
    case shapeType::CURVE: points = vertexInCurve; break;
    case shapeType::CIRCLE:
        // The ring overlaps itself by one segment, which hides its ends.
        for (int i = 0; i <= pointsInCircle + 1; ++i) {
            // With 60 points each step is 6 degrees: `i` = 60 is back at the first point and 61
            // lies on the second.
            const float angle = 2 * maths::pi * i / pointsInCircle;
            points.push_back(origin + radiusOfCircle * Vec3{std::cos(angle), 0, std::sin(angle)});
        }
        break;
    case shapeType::SINE_WAVE:
    case shapeType::NONE:
        for (int i = 0; i < lengthOfCurve; ++i) {
            // `NONE` gives a straight row one unit apart; the wave has half that spacing and moves
            // with the clock.
            const Vec3 offset =
                type == shapeType::NONE ? Vec3(i, 0, 0) : Vec3(0.5f * i, std::sin(i + clocks::elapsed()), 0);
            points.push_back(maths::aboutAxis(270, maths::right) * (origin + offset));
        }
        break;
    }
}
