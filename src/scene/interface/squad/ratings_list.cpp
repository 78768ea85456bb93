#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/rows/ratings_row.h"
#include "scene/interface/squad/member_list.h"
#include "scene/interface/squad/squad_screens.h"
#include "screens/squad/ratings_screen.h"

namespace scene {
namespace {

using namespace member_list;

constexpr float subsLineHeight = 48;

const Place goals = between(366, 428);
const Place rating = between(434, 502);

Object& rowTemplate()
{
    using Row = Row_Squad_Ratings_Script;
    ui::Image& line = row("Row_Squad_Ratings", onRow(&Row::OnClick_Button));
    lineUpParts(line, 364, onRow(&Row::OnClick_FitnessDrink), onRow(&Row::OnClick_Swap));
    kit::icon(line, "Image_ManOfMatch", lowerLine(between(264, 292)).height(26), "emoji_events", theme::nearBlack);

    column(line, 4, goals, theme::body);
    column(line, 5, rating, theme::heading.sized(40));
    line.object().add<Row>();
    return line.object();
}

void headings(kit::Parent strip)
{
    lineUpHeadings(strip);
    heading(strip, goals, "S_Player_Goals", TextAlign::Centre);
    heading(strip, rating, "S_Column_Rating", TextAlign::Centre);
}

}

void authorRatingsList(kit::Parent canvas)
{
    const Screen ratings = screen(canvas, {.name = "Screen_Squad_Ratings",
                                           .icon = "groups",
                                           .contentHeight = {1700, 1500},
                                           .titleKeepsFree = 280,
                                           .portraitGap = subsLineHeight + theme::grid});
    starsAndDrinks(ratings, "GUIBar_Star_SquadRatings");
    // Turned, the substitutions left stand in the title's strip, left of the stars and the drinks; the club's name
    // keeps clear of them too.
    constexpr float subsWidth = 280, starsAndDrinksWidth = 292;
    kit::counter(ratings.root, "Image_SubsRemaining",
                 {Place().bottom(subsLineHeight, theme::grid).width(320),
                  ratings.landscapeTitle.right(subsWidth, starsAndDrinksWidth).height(subsLineHeight)},
                 "swap_vert", theme::sky, "Lumatype_Text_SubsRemaining");
    ui::Text& club = *stage::findIn<ui::Text>(ratings.root.object(), "GUITitle/Lumatype_Text");
    club.box().landscape = Place().cutLeft(72).cutRight(theme::margin + subsWidth + starsAndDrinksWidth);

    headings(headingStrip(ratings, "Panel_Buttons"));
    headings(secondHeadingStrip(ratings));

    divider(ratings.content, "Panel_Squad_Subs_B", "S_Squad_Substitutes", "event_seat");
    GUI_Manager::Prefab_Row_Squad_Ratings_Script = rowTemplate();
}

}
