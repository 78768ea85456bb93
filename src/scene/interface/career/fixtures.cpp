#include "scene/interface/career/career_screens.h"

#include "career/fixtures.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "menus/rows/fixture_row.h"
#include "screens/career/fixtures_screen.h"

using namespace scene::kit;

namespace scene::career {
namespace {

Object& authorRow()
{
    constexpr float scoreWidth = 104, aggregateWidth = 34, badgeRoom = 52;

    ui::Image& ground = row("Row_Fixture");
    const Place home = Place().across(0, 0.5f).cutLeft(12).cutRight(scoreWidth / 2 + aggregateWidth);
    const Place away = Place().across(0.5f, 1).cutRight(12).cutLeft(scoreWidth / 2 + aggregateWidth);
    teamBadge(ground, "Image_01", home.left(40).height(30));
    label(ground, "Lumatype_Text_02", home.cutLeft(badgeRoom), theme::body.left());
    label(ground, "Lumatype_Text_06", away.cutRight(badgeRoom), theme::body.right());
    teamBadge(ground, "Image_07", away.right(40).height(30));

    const Place score = Place().centre(scoreWidth, 38);
    ui::Image& plate = patch(ground, "Plate", score, theme::deepSlate, theme::grid);
    label(ground, "Lumatype_Text_03", score.left(40, 4), theme::heading).readableOn = plate;
    label(ground, "Lumatype_Text_04", score, theme::heading).readableOn = plate;
    label(ground, "Lumatype_Text_05", score.right(40, 4), theme::heading).readableOn = plate;

    ui::Image& aggregate = group(ground, "Image_Aggregate", Place().width(scoreWidth + 2 * aggregateWidth));
    label(aggregate, "Lumatype_Text_Agg_Home", Place().left(aggregateWidth), theme::caption);
    label(aggregate, "Lumatype_Text_Agg_Away", Place().right(aggregateWidth), theme::caption);

    ground.object().add<Row_Fixture_Script>();
    return ground.object();
}

}

void authorFixtures(Object& canvas)
{
    ui::Image& screen = narrowScreen(canvas, "Screen_Fixture", "", "event");
    const List week = list(screen, "Screen_Fixture_Scrollbar", belowTitle, {1000});
    makeSeeThrough(week);

    // The bar turns the weeks; a long week is scrolled by dragging its rows.
    week.view.bar = nullptr;
    week.bar.handleShare = 0.12f;
    const Place aboveBar = Place().top(theme::titleHeight, -theme::titleHeight - 2 * theme::grid);
    icon(week.bar, "Icon", aboveBar.right(36, 2).height(36), "unfold_more", theme::sky);
    keyedLabel(week.bar, "Hint", aboveBar.right(300, 42), theme::caption.right(), "S_Fixtures_BarHint");

    GUI_Manager::Prefab_Row_Fixture_Script = authorRow();
}

}
