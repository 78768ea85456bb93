#include "engine/ui/text.h"
#include "menus/actions/match_flow.h"
#include "menus/widgets/button.h"
#include "scene/interface/kit_lists.h"
#include "scene/interface/screens.h"

using namespace scene::kit;

namespace scene {
namespace {

struct SeasonScreen {
    std::string_view name, titleKey, icon, buttonKey;
    void (*proceed)();
    float height; ///< Of title, lines and button together, where the screen has that much room.
};

void author(Object& canvas, const SeasonScreen& season)
{
    ui::Image& screen = backdrop(canvas, fmt::format("Screen_Match_{}", season.name));
    const Placing sheet{betweenBars.height(season.height), betweenBars.centre(760, std::min(season.height, 504.0f))};
    const Placing room = within(sheet, [](Place whole) { return whole.inset(theme::margin, theme::grid); });

    title(screen, within(room, [](Place all) { return all.top(theme::titleHeight); }), season.titleKey, season.icon);
    scrollList(screen, fmt::format("ScrollList_{}", season.name),
               within(room, [](Place all) { return all.cutTop(theme::titleHeight + theme::grid).cutBottom(96); }));
    GUIButton_Script& proceed = button(screen, fmt::format("Button_{}", season.name),
                                       within(room, [](Place all) { return all.bottom(80).width(400); }),
                                       {season.buttonKey, "arrow_forward", theme::olive}, season.proceed);
    proceed.textMesh->style.size = theme::title.size;
    slides(proceed, g_ScreenSide::BOTTOM);
}

}

void authorSeasonScreens(Object& canvas)
{
    using namespace GUI_OnClick;
    author(canvas, {"EndSeason", "S_Season_Review", "assessment", "S_Season_Finish", OnClick_MatchEndSeason, 360});
    author(canvas, {"StartSeason", "S_Season_Preview", "wb_sunny", "S_Season_Begin", OnClick_MatchStartSeason, 600});
}

}
