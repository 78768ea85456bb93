#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

#include <vector>

class Shape_Script;

/// A dashed line or circle, made of child shapes. Write its fields; it follows them in every frame it is active.
class ShapeDashed_Script : public Component {
public:
    enum class shapeType { NONE, DASHED_LINE, DASHED_CIRCLE };

    std::vector<Ref<Shape_Script>> shapes;
    Color color = colors::white;
    float alpha = 1;
    float widthOfLine = 0.5f;
    /// The ends of a dashed line, in the world.
    Vec3 linePointA, linePointB;
    /// A dashed circle lies flat around the object.
    float radiusOfCircle = 0;
    int numberDashes = 6;
    shapeType type = shapeType::DASHED_CIRCLE;

    void lateUpdate() override;

private:
    void makeDashes();
    void placeOnLine(Shape_Script& dash, int number) const;
    void placeOnCircle(Shape_Script& dash, int number) const;
};
