/*
 * Builds the two screens that close one season and open the next from a single layout. A
 * SeasonScreen entry supplies what differs, and author lays out the backdrop, emblem, sheet,
 * title, scrolled list and button from it. The parts are children of the screen, not of the sheet,
 * so their places are computed from the sheet's.
 */
#include "engine/ui/graphics/text.h"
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
    // Applies in full upright; turned, author limits it to 496.
    float height; ///< Of title, lines and button together, where the screen has that much room.
};

/// Above the sheet, where an upright screen has room for it.
void emblem(ui::Image& screen, const Place& sheet, std::string_view iconName)
{
    // The emblem is 272 high and starts 296 above the sheet's top, which leaves 24 between them.
    // The insets make the disc 272 - 2 * 28 = 216 wide and the icon 216 - 2 * 44 = 128.
    ui::Image& halo =
        patch(screen, "Emblem", sheet.top(272, -296).width(272), colors::white.withAlpha(0.16f), fullyRound);
    ui::Image& disc = patch(halo, "Disc", Place().inset(28), theme::yellow, fullyRound);
    disc.shadow = 12;
    icon(disc, "Icon", Place().inset(44), iconName, theme::deepSlate);
    // Disc and icon hang below the halo, so this one call covers the whole emblem.
    portraitOnly(halo);
}

void author(Object& canvas, const SeasonScreen& season)
{
    ui::Image& screen = backdrop(canvas, fmt::format("Screen_Match_{}", season.name));
    // Upright, the sheet is moved down by 148 to make room for the emblem. Turned, a height of 680
    // is cut to 496, while 384 stays as it is.
    const Placing sheet{betweenBars.inset(theme::margin, 0).height(season.height).moved(0, -148),
                        betweenBars.centre(760, std::min(season.height, 496.0f))};
    const Placing room = within(sheet, [](Place whole) { return whole.inset(theme::margin); });
    emblem(screen, sheet.portrait, season.icon);
    panel(screen, "Sheet", sheet, theme::deepSlate).cornerRadius = 20;
    title(screen, within(sheet, [](Place all) { return all.inset(theme::grid).top(theme::titleHeight); }),
          season.titleKey, season.icon)
        .shadow = 0;
    // The list leaves 96 at the bottom for a button 80 high, so 16 stay free between them.
    scrollList(screen, fmt::format("ScrollList_{}", season.name),
               within(room, [](Place all) { return all.cutTop(theme::titleHeight).cutBottom(96); }));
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
    author(canvas, {"EndSeason", "S_Season_Review", "sports_score", "S_Season_Finish", OnClick_MatchEndSeason, 384});
    author(canvas, {"StartSeason", "S_Season_Preview", "wb_sunny", "S_Season_Begin", OnClick_MatchStartSeason, 680});
}

}
