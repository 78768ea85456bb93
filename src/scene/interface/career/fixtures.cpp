/*
 * Builds the fixtures screen beside the globe and the template for one match row. The list's own
 * scroll bar is detached from its view and restyled as the bar that turns the weeks. WeekBrowsing
 * then watches whether that bar is active and adapts the hint, the close button and the list's
 * width to it. The row is built last, outside the canvas, and handed over through GUI_Manager.
 */
#include "scene/interface/career/career_screens.h"

#include "career/calendar/fixtures.h"
#include "engine/core/objects/object.h"
#include "engine/ui/graphics/image.h"
#include "menus/rows/fixture_row.h"
#include "scene/interface/screens.h"
#include "screens/career/fixtures_screen.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"

using namespace scene::kit;

namespace scene::career {
namespace {

// Used both for the bar itself and for the room that the list gives up to it, so the two stay in
// step.
constexpr float weekBarWidth = 32;

/// The results are shown on the same screen, but without the week's bar and what goes with it.
class WeekBrowsing : public Component {
public:
    // Its active state decides everything in update, which reads it unchecked: set it before the
    // first update.
    Ref<Object> bar;
    // Objects shown and hidden together with the bar.
    std::vector<Ref<Object>> companions;
    // Boxes that give up width on the right while the bar is shown.
    std::vector<Ref<ui::Box>> neighbours;

    void update() override
    {
        for (const Ref<Object>& companion : companions)
            GUI_Manager::setActive(companion, bar->isActive());
        for (const Ref<ui::Box>& box : neighbours) {
            // With the pivot at the left edge, the change of size is taken wholly from the right,
            // where the bar stands.
            box->pivot.x = 0;
            box->sizeOffset.x = bar->isActive() ? -(weekBarWidth + theme::grid) : 0;
        }
    }
};

Object& authorRow()
{
    // A tournament's few matches are set larger than a league's many, which have no aggregates.
    const bool isLarge = Game_GlobalVar::gameZenithMode;
    // The mode is read once, while the template is built, so its sizes are those of the mode at
    // that moment.
    const float scoreWidth = isLarge ? 116 : 96, aggregateWidth = isLarge ? 34 : 12, badgeWidth = isLarge ? 60 : 40;
    const theme::Type name = isLarge ? theme::heading.sized(38) : theme::body;
    const theme::Type goals = isLarge ? theme::title : theme::heading;

    ui::Image& ground = row("Row_Fixture");
    // Each side stops short of the middle by half the score and one aggregate strip: 116 / 2 + 34
    // = 92 when large, 96 / 2 + 12 = 60 otherwise.
    const Place home = Place().across(0, 0.5f).cutLeft(12).cutRight(scoreWidth / 2 + aggregateWidth);
    const Place away = Place().across(0.5f, 1).cutRight(12).cutLeft(scoreWidth / 2 + aggregateWidth);
    teamBadge(ground, "Image_01", home.left(badgeWidth).height(badgeWidth * 0.75f));
    // The clubs' names, which the player may have typed.
    label(ground, "Lumatype_Text_02", home.cutLeft(badgeWidth + 12), name.left()).style.isName = true;
    label(ground, "Lumatype_Text_06", away.cutRight(badgeWidth + 12), name.right()).style.isName = true;
    teamBadge(ground, "Image_07", away.right(badgeWidth).height(badgeWidth * 0.75f));

    const Place score = Place().centre(scoreWidth, isLarge ? 52 : 38);
    ui::Image& plate = patch(ground, "Plate", score, theme::deepSlate, theme::grid);
    // The goals take 40% of the plate on either side, which leaves the 12% between 0.44 and 0.56
    // for the text in the middle.
    label(ground, "Lumatype_Text_03", score.across(0.04f, 0.44f), goals).readableOn = plate;
    label(ground, "Lumatype_Text_04", score, theme::heading).readableOn = plate;
    label(ground, "Lumatype_Text_05", score.across(0.56f, 0.96f), goals).readableOn = plate;

    // As wide as the score plus a strip on both sides, 116 + 2 * 34 = 184 when large, so the
    // aggregates flank the plate instead of covering it.
    ui::Image& aggregate = group(ground, "Image_Aggregate", Place().width(scoreWidth + 2 * aggregateWidth));
    label(aggregate, "Lumatype_Text_Agg_Home", Place().left(aggregateWidth), theme::caption);
    label(aggregate, "Lumatype_Text_Agg_Away", Place().right(aggregateWidth), theme::caption);

    ground.object().add<Row_Fixture_Script>();
    return ground.object();
}

}

void authorFixtures(Object& canvas)
{
    ui::Image& screen = screenBesideGlobe(canvas, "Screen_Fixture", "event");
    const List week = list(screen, "Screen_Fixture_Scrollbar", belowTitle, {1000});
    week.viewport.box().setPlace(belowTitle.inset(theme::grid));
    fitToRows(week);

    // The bar turns the weeks; a long week is scrolled by dragging its rows.
    week.view.bar = nullptr;
    week.bar.handleShare = 0.12f;
    ui::Image& rail = *week.bar.object().get<ui::Image>();
    rail.box().setPlace(belowTitle.right(weekBarWidth));
    // Drops the separate turned place, so that the one set above serves both ways of holding the
    // device.
    rail.box().landscape.reset();
    rail.color = theme::deepSlate;
    rail.cornerRadius = fullyRound;
    rail.object().child("Track")->get<ui::Box>()->setPlace(Place().inset(theme::grid));

    ui::Text& hint = keyedLabel(screen, "Hint", titleStrip.right(300, closeButtonRoom + theme::margin),
                                theme::caption.right(), "S_Fixtures_BarHint");
    // Added to the screen and not to the bar, so that it does not depend on the bar being active
    // to bring the companions back.
    WeekBrowsing& browsing = screen.object().add<WeekBrowsing>();
    browsing.bar = rail.object();
    browsing.companions = {hint.object(), closeButton(screen, "Button_Fixtures_Close").object()};
    browsing.neighbours = {week.ground.box(), week.viewport.box()};

    GUI_Manager::Prefab_Row_Fixture_Script = authorRow();
}

}
