/*
 * Builds the screen shown before a match: a sheet with a title, two mirrored team columns, a disc
 * between them and a button to go ahead. The places derive from `sheet` and its inner part
 * `sides`, so a change to these carries through both orientations. The larger parts are children
 * of the screen itself and later ones lie over earlier ones, so the order of calls in
 * `authorPreMatch` matters.
 */
#include "menus/actions/match_flow.h"
#include "presentation/shapes/shirt.h"
#include "presentation/shapes/shirt_sprites.h"
#include "scene/interface/kit_lists.h"
#include "scene/interface/screens.h"
#include "shell/globals/global_vars.h"

namespace scene {

using namespace kit;

namespace {

const Placing sheet{Place().inset(theme::margin, 0).height(704), Place().centre(880, 496)};
// Computed from `sheet`, so it must be defined after it. The 96 cut off at the bottom hold the
// proceed button, 80 high, and 16 of space above it.
const Placing sides = within(sheet, [](Place p) { return p.inset(theme::margin).cutTop(64).cutBottom(96); });

void shirt(ui::Image& screen, const std::string& side, const Placing& placing)
{
    ui::Image& shadow = picture(screen, "Image_" + side + "_Shadow", placing, shirts::outline());
    shadow.color = theme::groove;
    // Both shirts are children of the shadow: they fill its rectangle, shifted a little off it,
    // and move along with it.
    const Place lifted = Place().moved(-4, 7);
    picture(shadow, "Image_" + side, lifted, shirts::outline());
    picture(shadow, "Image_Pattern", lifted, shirts::outline()).object().add<Shirt>();
}

void column(ui::Image& screen, const std::string& side, int index, std::string_view venueKey)
{
    const Placing whole = within(sides, [=](Place p) { return p.cell(index, 2, 1, theme::margin); });

    ui::Image& ground = patch(screen, "Column_" + side, whole, theme::slate);
    ground.tintBelow = {0.8f, 0.8f, 0.8f};
    const theme::Type venue = theme::heading.sized(26).in(theme::mist);
    const Place corners = Place().inset(12).top(42);
    const bool isNation = Game_GlobalVar::gameZenithMode;
    // The flag is made in either case and merely disabled when `gameZenithMode` is off. When it is
    // on, the wording is inset by 64, which is 8 more than the flag's 56; otherwise by 4.
    picture(ground, "Flag", index == 0 ? corners.left(56) : corners.right(56)).setEnabled(isNation);
    keyedLabel(ground, "Venue", corners.inset(isNation ? 64 : 4, 0).top(28), index == 0 ? venue.left() : venue.right(),
               venueKey);
    // Turned, stars and formation share a line, which leaves the shirt more height.
    const Place tall = whole.portrait, wide = *whole.landscape;
    // The room cut off below the shirt holds the parts placed further down. Upright these are the
    // formation from 6 to 42, the stars from 48 to 92 and the name from 100 to 160. Turned, the
    // name ends at 60 + 56 = 116, within the 120.
    const Placing kit{tall.cutBottom(160).cutTop(40).centre(288, 288), wide.cutBottom(120).centre(184, 184)};
    patch(screen, "Halo_" + side, kit, colors::white.withAlpha(0.1f), fullyRound);
    shirt(screen, side, within(kit, [](Place p) { return p.across(0.09f, 0.91f).down(0.11f, 0.93f); }));

    ui::Image& plate = patch(screen, "Text_" + side,
                             {tall.inset(12, 0).bottom(60, 100), wide.inset(12, 0).bottom(56, 60)}, theme::offWhite);
    label(plate, "Lumatype_Text", Place().inset(12, 2), theme::title.in(theme::nearBlack));

    const Place foot = wide.inset(12, 0).bottom(44, theme::grid);
    const Placing strength{tall.width(216).bottom(44, 48), foot.left(216)};
    patch(screen, "Strength_" + side, strength, theme::deepSlate, fullyRound);
    stars(screen, "GUIBar_Star_" + side, within(strength, [](Place p) { return p.centre(180, 36); }));
    ui::Image& formation =
        group(screen, "Text_" + side + "_Formation", {tall.inset(12, 0).bottom(36, 6), foot.cutLeft(224)});
    label(formation, "Lumatype_Text", {}, theme::heading.sized(30));
}

void noFixture(ui::Image& screen)
{
    ui::Image& cover = patch(screen, "Image_NoFixtureToday", sides, theme::slate);
    icon(cover, "Icon", Place().down(0.12f, 0.56f), "beach_access", theme::sky);
    keyedLabel(cover, "Lumatype_Text", Place().inset(40, 0).down(0.6f, 0.92f), theme::paragraph, "S_Match_NoFixture");
}

}

void authorPreMatch(Object& canvas)
{
    ui::Image& screen = group(canvas, "Screen_Match", betweenBars);
    panel(screen, "Sheet", sheet, theme::deepSlate).cornerRadius = 20;
    title(screen, within(sheet, [](Place p) { return p.inset(theme::grid).top(theme::titleHeight); }), "",
          "sports_soccer")
        .shadow = 0;

    column(screen, "Home", 0, "S_Match_Home");
    column(screen, "Away", 1, "S_Match_Away");
    const Placing middle = within(sides, [](Place p) { return p.cutBottom(152).centre(88, 88); });
    ui::Image& versus = patch(screen, "Text_VS", middle, theme::deepSlate, fullyRound);
    label(versus, "Lumatype_Text", Place().inset(12), theme::title.in(theme::yellow));
    // Made after the columns and the disc so as to lie over them. It fills `sides`, which leaves
    // the title and the proceed button uncovered.
    noFixture(screen);

    const Placing proceed = within(sheet, [](Place p) { return p.inset(theme::margin).bottom(80).width(400); });
    button(screen, "Button_MatchProceed", proceed, {"S_Match_Proceed", "play_arrow", theme::olive},
           GUI_OnClick::OnClick_MatchProceed)
        .textMesh->style.size = theme::title.size;
}

}
