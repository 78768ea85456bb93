/*
 * Carries out the steps by which a list is drawn: copying rows, placing them by anchors, and
 * sliding them in. A cursor holds the place of the next row and moves down after each one.
 */
#include "screens/list_screen.h"

#include "engine/ui/box.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/widgets/move.h"

namespace list_screen {
namespace {

constexpr float secondsBetweenRows = 0.05f;
constexpr float rowSlideSeconds = 0.25f;

}

// With a first row from 0.9 to 1 and a step of 0.1, the second lies from 0.8 to 0.9.
void Cursor::place(Object& row, Span span)
{
    row.setLocalScale(Vec3(1));
    row.get<ui::Box>()->setAnchors({span.left, lower_}, {span.right, upper_});
    skip(step_);
}

void Cursor::skip(float distance)
{
    lower_ -= distance;
    upper_ -= distance;
}

void Cursor::restart()
{
    lower_ = firstLower_;
    upper_ = firstUpper_;
}

Object& copyRow(const Object& rowTemplate, Object& content, int rowNumber)
{
    Object& row = stage::copy(rowTemplate, &content);
    row.name = fmt::format("Row_{:02}", rowNumber);
    return row;
}

void slideIn(Object& row, int rowNumber)
{
    GUIMove_Script* slide = row.tryGet<GUIMove_Script>();
    // A row without a mover, or whose mover is not marked as a row's, simply stands in its place.
    // Row 4 starts after 4 * 0.05 = 0.2 seconds.
    if (slide && slide->isRow)
        slide->Move(true, static_cast<float>(rowNumber) * secondsBetweenRows, rowSlideSeconds);
}

Vec2 panelHeights(const Object& panel)
{
    const Ref<ui::Box> box = panel.get<ui::Box>();
    return {box->anchorMin.y, box->anchorMax.y};
}

void placePanel(Object& panel, Span span, Vec2 heights)
{
    const Ref<ui::Box> box = panel.get<ui::Box>();
    box->anchorMin = {span.left, heights.x};
    box->anchorMax = {span.right, heights.y};
}

void rewindIfAtBottom(ui::ScrollBar& bar)
{
    // Zero is the bottom and one the top; a bar standing anywhere else keeps its place.
    if (bar.value() == 0)
        bar.setValue(1);
}

}
