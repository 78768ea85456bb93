/*
 * Builds a dashed line or circle from child copies of the shape prefab. Each late update first
 * matches the number of children to `numberDashes`, then styles, places, shows and traces each
 * dash.
 */
#include "presentation/shapes/shape_dashed.h"

#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "match/controller.h"
#include "presentation/shapes/shape.h"

void ShapeDashed_Script::lateUpdate()
{
    // A negative count is taken as 0; otherwise it would never equal the size and the dashes would
    // be remade in every frame.
    if (std::ssize(shapes) != std::max(numberDashes, 0))
        makeDashes();
    if (type == shapeType::NONE)
        return;

    int number = 0;
    for (const Ref<Shape_Script>& dash : shapes) {
        if (!dash)
            continue;

        dash->alpha = alpha;
        dash->widthOfLine = widthOfLine;
        dash->setColor(color, color, type == shapeType::DASHED_LINE ? "Dashed_Line" : "Dashed_Circle");
        if (type == shapeType::DASHED_LINE)
            placeOnLine(*dash, number++);
        else
            placeOnCircle(*dash, number++);
        dash->rend->setEnabled(true);
        // Traced here, so the points do not wait for the dash's own late update.
        dash->trace();
    }
}

void ShapeDashed_Script::makeDashes()
{
    for (const Ref<Shape_Script>& dash : std::exchange(shapes, {})) {
        if (dash)
            stage::destroy(dash->object());
    }
    for (int i = 0; i < numberDashes; ++i) {
        Object& dash = stage::copy(*Soccer::soccer->Prefab_Shape, &object());
        dash.layer = object().layer;
        shapes.push_back(dash.get<Shape_Script>());
    }
}

// The line begins and ends with a dash.
void ShapeDashed_Script::placeOnLine(Shape_Script& dash, int number) const
{
    // Six dashes and five equal gaps make 11 parts; the last dash covers part 10 to 11, ending at
    // `linePointB`.
    const Vec3 step = (linePointB - linePointA) / (2.0f * numberDashes - 1);
    dash.type = Shape_Script::shapeType::LINE;
    dash.pointA = linePointA + step * (2.0f * number);
    dash.pointB = dash.pointA + step;
}

void ShapeDashed_Script::placeOnCircle(Shape_Script& dash, int number) const
{
    constexpr int pointsInDash = 10;
    // Six dashes give steps of 3 degrees and one dash every 60. Dash 1 runs from 60 to 87 degrees,
    // nine steps between ten points.
    const float step = maths::pi / (numberDashes * pointsInDash);
    dash.type = Shape_Script::shapeType::CURVE;
    dash.vertexInCurve.clear();
    for (int i = 0; i < pointsInDash; ++i) {
        const float angle = step * (i + 2 * pointsInDash * number);
        dash.vertexInCurve.push_back(object().position() + radiusOfCircle * Vec3{std::cos(angle), 0, std::sin(angle)});
    }
}
