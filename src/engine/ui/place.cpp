/*
 * Each step returns a changed copy and leaves its own Place alone, so steps chain and each works
 * inside the result of the one before.
 */
#include "engine/ui/place.h"

namespace ui {

Place Place::cell(int index, int columns, int rows, float gap) const
{
    const float column = static_cast<float>(index % columns);
    const float row = static_cast<float>(index / columns);
    // Widening by half a gap first lets the outer cells end flush: 100 units in 2 columns with a
    // gap of 10 give 0 to 45 and 55 to 100.
    return inset(-gap / 2)
        .across(column / columns, (column + 1) / columns)
        .down(row / rows, (row + 1) / rows)
        .inset(gap / 2);
}

Place Place::share(int axis, float from, float to) const
{
    Place part = *this;
    part.anchorMin[axis] = std::lerp(anchorMin[axis], anchorMax[axis], from);
    part.anchorMax[axis] = std::lerp(anchorMin[axis], anchorMax[axis], to);
    part.offsetMin[axis] = std::lerp(offsetMin[axis], offsetMax[axis], from);
    part.offsetMax[axis] = std::lerp(offsetMin[axis], offsetMax[axis], to);
    return part;
}

Place Place::strip(int axis, float atShare, float begin, float length) const
{
    // Both edges start on one anchor line, so the length stays fixed however large the parent is.
    Place part = share(axis, atShare, atShare);
    part.offsetMin[axis] += begin;
    part.offsetMax[axis] += begin + length;
    return part;
}

Place Place::grown(Vec2 lowSides, Vec2 highSides) const
{
    return {anchorMin, anchorMax, offsetMin - lowSides, offsetMax + highSides};
}

}
