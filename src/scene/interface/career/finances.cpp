/*
 * Builds the club's finance screen as a fixed page of eight money lines, driven by a table.
 * authorFinances walks the table in order and authorLine turns an entry into a tinted strip with a
 * sign, a label and a figure. The figures start at "0", and their objects are named after the
 * entries.
 */
#include "scene/interface/career/career_screens.h"

#include "engine/core/objects/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/effects.h"

using namespace scene::kit;

namespace scene::career {
namespace {

// One strip of the page. The name becomes part of the object's name, "Text_Costs_Value" for
// instance, so renaming an entry renames its object.
struct MoneyLine {
    std::string_view name, key, icon;
    Color accent;
    /// The profit and the cash, which can fall below zero: on a light tint, so that red and green read on it.
    bool isSum = false;
};

// The order here is the order on the page. Keep the number of entries even: turned, the page has
// two columns of count / 2 lines, so 8 entries fill 4 lines, but a ninth would still get 4 lines
// and have no cell.
constexpr MoneyLine lines[] = {
    {"Costs", "S_Finance_Costs", "remove", theme::coral},
    {"FeesOut", "S_Finance_FeesOut", "remove", theme::coral},
    {"Income", "S_Finance_Income", "add", theme::olive},
    {"MatchBonus", "S_Finance_MatchBonus", "add", theme::olive},
    {"AdBonus", "S_Finance_AdBonus", "add", theme::olive},
    {"FeesIn", "S_Finance_FeesIn", "add", theme::olive},
    {"Profit", "S_Finance_Profit", "trending_up", theme::sky, true},
    {"Total", "S_Finance_Total", "account_balance_wallet", theme::yellow, true},
};

void authorLine(Parent page, const MoneyLine& line, int index)
{
    const Place room = Place().inset(theme::grid);
    const int count = static_cast<int>(std::size(lines));
    ui::Image& ground = patch(page, fmt::format("Text_{}_Value", line.name),
                              {room.cell(index, 1, count, theme::grid), room.cell(index, 2, count / 2, theme::grid)},
                              line.isSum ? theme::mist : theme::offWhite, theme::grid);
    slides(ground, g_ScreenSide::RIGHT);

    icon(patch(ground, "Sign", Place().left(48, theme::margin).height(48), line.accent, fullyRound), "Icon",
         Place().inset(9), line.icon);
    // The figure takes 184 at 20 from the right edge, 204 in all, so cutting 208 leaves 4 between
    // label and figure.
    keyedLabel(ground, "Label", Place().cutLeft(80).cutRight(208),
               (line.isSum ? theme::heading.sized(38) : theme::body.sized(30)).left(), line.key);
    ui::Text& figure = label(ground, "Text", Place().right(184, 20), theme::title.right(), "0");
    if (line.isSum)
        figure.object().add<GUINegative_Script>();
}

}

void authorFinances(Object& canvas)
{
    ui::Image& screen = kit::screen(canvas, "Screen_Club", "S_Finance_Title", "account_balance");
    ui::Image& page = patch(screen, "Page_1_Money", belowTitle, theme::deepSlate);
    // The strips slide in from the right; the mask clips them to the page while they move.
    page.object().add<ui::Mask>();
    int index = 0;
    for (const MoneyLine& line : lines)
        authorLine(page, line, index++);
}

}
