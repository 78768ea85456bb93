#include "menus/actions/match_flow.h"
#include "scene/interface/career/career_screens.h"

using namespace scene::kit;

namespace scene::career {
namespace {

struct SeasonScreen {
    std::string_view name, titleKey, icon, buttonKey;
    void (*proceed)();
    float height; ///< Upright; turned, it takes all there is.
};

void author(Object& canvas, const SeasonScreen& season)
{
    ui::Image& screen = kit::screen(canvas, fmt::format("Screen_Match_{}", season.name), season.titleKey, season.icon);
    screen.box().setPlace(betweenBars.height(season.height));
    screen.box().landscape = betweenBars.centre(760, std::min(season.height, 504.0f));
    screen.catchesTouches = true;

    scrollList(screen, fmt::format("ScrollList_{}", season.name), belowTitle.cutBottom(96));
    slides(button(screen, fmt::format("Button_{}", season.name), belowTitle.bottom(80).width(400),
                  {season.buttonKey, "arrow_forward", theme::olive}, season.proceed),
           g_ScreenSide::BOTTOM);
}

}

void authorSeasonScreens(Object& canvas)
{
    author(canvas,
           {"EndSeason", "S_Season_Review", "assessment", "S_Season_Finish", GUI_OnClick::OnClick_MatchEndSeason, 360});
    author(canvas, {"StartSeason", "S_Season_Preview", "wb_sunny", "S_Season_Begin",
                    GUI_OnClick::OnClick_MatchStartSeason, 600});
}

}
