/*
 * Lays out the score bar with its two clubs, the aggregate score and the match clock. Everything
 * is measured from one shared row and from the width of the score chip, so a change to either
 * moves the names, shirts and goals together. The away side mirrors the home side.
 */
#include "presentation/shapes/shirt_sprites.h"
#include "scene/interface/screens.h"

namespace scene {

using namespace kit;

namespace {

constexpr float scoreWidth = 112;

// Between the two menu buttons, over the cash bar.
const Place row = Place().top(80, theme::grid);
const Placing board{row.inset(112, 0), row.width(640)};

void side(ui::Image& ground, const std::string& name, const Place& nameRoom, const Place& kit, const Place& goals,
          ui::Image& chip)
{
    picture(ground, "Kit_" + name, kit, shirts::outline());
    // The club's name, which the player may have typed.
    ui::Text& club = label(ground, "Score_Team" + name, nameRoom, theme::heading);
    club.readableOn = nullptr;
    club.style.isName = true;
    // The number is the chip's sibling, not its child, so label would find the dark bar as its
    // ground. The chip is what really lies behind it.
    label(ground, "Score_" + name, goals, theme::title.in(theme::nearBlack)).readableOn = chip;
}

}

void authorScoreboard(Object& canvas)
{
    ui::Image& bar = panel(canvas, "Bar_Scoreboard", board, theme::deepSlate);
    ui::Image& ground = group(bar, "Score_Background");

    const Place score = Place().width(scoreWidth).top(46, 5);
    ui::Image& chip = patch(ground, "Chip", score, theme::offWhite, theme::grid);
    patch(chip, "Dash", Place().centre(12, 4), theme::slate, 1);

    // Each half gives up 56 units, half the chip's 112, before its own inset, so names and shirts
    // stay clear of the score.
    const Place home = Place().across(0, 0.5f).cutRight(scoreWidth / 2).inset(theme::grid, 12);
    const Place away = Place().across(0.5f, 1).cutLeft(scoreWidth / 2).inset(theme::grid, 12);
    // A long name keeps clear of its shirt and of the score.
    side(ground, "Home", home.cutLeft(48).cutRight(4), home.left(38), score.across(0, 0.45f), chip);
    side(ground, "Away", away.cutRight(48).cutLeft(4), away.right(38), score.across(0.55f, 1), chip);

    ui::Image& aggregate = group(bar, "Score_Aggregate", Place().bottom(26, 2).width(scoreWidth + 40));
    label(aggregate, "ScoreAgg_Home", Place().left(44), theme::heading.sized(24).in(theme::sky));
    label(aggregate, "ScoreAgg_Away", Place().right(44), theme::heading.sized(24).in(theme::sky));

    // A child of the canvas and not of the bar, so hiding the bar leaves the clock.
    ui::Image& clock = group(canvas, "Bar_Time", row.width(72).bottom(27, 1));
    icon(clock, "Icon", Place().left(20, 6).height(20), "timer", theme::yellow);
    label(clock, "Lumatype_Time_played", Place().cutLeft(30), theme::heading.sized(27).left().in(theme::yellow));
}

}
