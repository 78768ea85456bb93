#pragma once

#include "engine/core/objects/stage.h"
#include "screens/handles.h"
#include "screens/visibility.h"

/// How every list is drawn: a pool of rows made once, placed by anchors at each opening, filled, and slid in one after
/// the other.
namespace list_screen {

/// From where to where something reaches across its parent, as shares of the parent's width.
struct Span {
    float left = 0;
    float right = 1;
};

inline constexpr Span fullWidth{0, 1};
/// A heading between two groups of rows, in portrait.
inline constexpr Span headingWidth{0.05f, 0.9f};
/// The two columns of the member lists in landscape.
inline constexpr Span leftColumn{0.05f, 0.52f};
inline constexpr Span rightColumn{0.51f, 0.98f};

/// Walks down a list's content, placing one row after the other. Heights are shares of the content's.
class Cursor {
public:
    /// The first row lies between `lower` and `upper`; each further one `step` below.
    Cursor(float lower, float upper, float step)
        : lower_(lower), upper_(upper), step_(step), firstLower_(lower), firstUpper_(upper)
    {
    }

    /// Puts a row or a heading here and steps down.
    void place(Object& row, Span span = fullWidth);
    /// Moves further down; a negative distance moves up.
    void skip(float distance);
    /// Goes back to the first row's place, for a second column.
    void restart();

private:
    float lower_, upper_, step_;
    float firstLower_, firstUpper_;
};

/// A copy of `rowTemplate` under `content`, named "Row_01", "Row_02" ...
Object& copyRow(const Object& rowTemplate, Object& content, int rowNumber);

/// Makes rows 1 to `count`, unless the pool has them already.
template <class Row>
void fillPool(GUI_Manager::RowPool<Row>& pool, const Object& rowTemplate, Object& content, int count)
{
    if (pool.size() > 1 && pool.back())
        return;

    pool.assign(1, nullptr);
    for (int rowNumber = 1; rowNumber <= count; ++rowNumber) {
        pool.push_back(stage::componentOf<Row>(copyRow(rowTemplate, content, rowNumber)));
        pool.back()->rowNumber = rowNumber;
    }
}

/// Shows one member in each row from the first, hides the rows left over, and notes in `shown` who stands where.
template <class Row>
void fillMemberRows(std::vector<GUI_Manager::MemberRow<Row>>& shown, const GUI_Manager::RowPool<Row>& pool,
                    const std::vector<MemberPtr>& members)
{
    shown.clear();
    for (std::size_t rowNumber = 1; rowNumber < pool.size(); ++rowNumber) {
        const MemberPtr member = rowNumber <= members.size() ? members[rowNumber - 1] : nullptr;
        shown.push_back({member, pool[rowNumber]});
        if (member)
            pool[rowNumber]->show(*member);
        else
            GUI_Manager::hide(pool[rowNumber]);
    }
}

/// Slides a filled row in, a moment after the row above it.
void slideIn(Object& row, int rowNumber);

/// The lower (x) and upper (y) anchor of a list's button panel.
Vec2 panelHeights(const Object& panel);
/// Moves a button panel sideways, keeping the heights that the scene gave it.
void placePanel(Object& panel, Span span, Vec2 heights);

/// Sends a scroll bar that stands at the very bottom back to the top.
void rewindIfAtBottom(ui::ScrollBar& bar);

}
