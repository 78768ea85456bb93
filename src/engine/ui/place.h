#pragma once

#include "engine/core/maths.h"

namespace ui {

/// Where a rectangle lies in its parent. Each corner is an anchor (shares of the parent, from its lower left) plus an
/// offset in canvas units. The default fills the parent, and each step narrows it down, so that a layout reads as it
/// looks: `Place().inset(16).top(72).right(200)`.
struct Place {
    Vec2 anchorMin{0, 0};
    Vec2 anchorMax{1, 1};
    Vec2 offsetMin{0, 0};
    Vec2 offsetMax{0, 0};

    // A strip along one edge, `gap` away from it.
    Place top(float height, float gap = 0) const { return strip(1, 1, -gap - height, height); }
    Place bottom(float height, float gap = 0) const { return strip(1, 0, gap, height); }
    Place left(float width, float gap = 0) const { return strip(0, 0, gap, width); }
    Place right(float width, float gap = 0) const { return strip(0, 1, -gap - width, width); }

    // What is left without such a strip.
    Place cutTop(float height) const { return grown({0, 0}, {0, -height}); }
    Place cutBottom(float height) const { return grown({0, -height}, {0, 0}); }
    Place cutLeft(float width) const { return grown({-width, 0}, {0, 0}); }
    Place cutRight(float width) const { return grown({0, 0}, {-width, 0}); }
    Place inset(float margin) const { return inset(margin, margin); }
    Place inset(float sides, float topAndBottom) const
    {
        return grown({-sides, -topAndBottom}, {-sides, -topAndBottom});
    }

    // A fixed size about the centre.
    Place width(float units) const { return strip(0, 0.5f, -units / 2, units); }
    Place height(float units) const { return strip(1, 0.5f, -units / 2, units); }
    Place centre(float across, float up) const { return width(across).height(up); }

    /// Between two shares of the width, from the left.
    Place across(float from, float to) const { return share(0, from, to); }
    /// Between two shares of the height, from the top.
    Place down(float from, float to) const { return share(1, 1 - to, 1 - from); }
    Place moved(float rightwards, float upwards) const { return grown({-rightwards, -upwards}, {rightwards, upwards}); }

    /// One of a stack of lines that begins at the top; the first is 0.
    Place line(int index, float lineHeight, float gap = 0) const { return top(lineHeight, index * (lineHeight + gap)); }
    /// One cell of an even grid, counted from 0 as one reads.
    Place cell(int index, int columns, int rows = 1, float gap = 0) const;

    bool operator==(const Place&) const = default;

private:
    Place share(int axis, float from, float to) const;
    Place strip(int axis, float atShare, float begin, float length) const;
    Place grown(Vec2 lowSides, Vec2 highSides) const;
};

}
