/*
 * Assembles the whole overlay on one canvas, from the marks over the match up to the error report.
 * The order of the calls in authorInterface is the stacking order, since a later child lies in
 * front of an earlier one. The helpers before it give screens their shared backdrop, close button
 * and veil.
 */
#include "scene/interface/interface.h"

#include "engine/ui/canvas.h"
#include "menus/actions/settings.h"
#include "menus/widgets/fade.h"
#include "menus/widgets/followers.h"
#include "menus/widgets/labels.h"
#include "scene/interface/screens.h"
#include "scene/interface/services/service_views.h"
#include "screens/gui_manager.h"

namespace scene {

using namespace kit;

namespace {

constexpr Color backdropTop = Color::bytes(112, 180, 196);
constexpr Color backdropTint{0.52f, 0.74f, 0.7f};

void fadeLayer(Object& canvas, std::string name, Color color)
{
    patch(canvas, std::move(name), {}, color, 0).object().add<GUIFade_Script>();
}

}

ui::Image& backdrop(Object& canvas, std::string name)
{
    ui::Image& ground = patch(canvas, std::move(name), {}, backdropTop, 0);
    ground.tintBelow = backdropTint;
    ground.catchesTouches = true;

    // Five stripes of 160 stand 320 apart, centred from -640 to 640. They are 3000 long so that
    // their ends stay out of sight once the holder is tilted.
    Object& stripes = holder(&ground.object(), "Stripes", Place().height(3000));
    stripes.setLocalEuler({0, 0, -24});
    for (int i = -2; i <= 2; ++i)
        patch(stripes, "Stripe", Place().width(160).moved(320.0f * i, 0), colors::white.withAlpha(0.045f), 0);
    return ground;
}

GUIButton_Script& closeButton(const ui::Image& screen, std::string name)
{
    // The screen must already have its title strip, as these child names are looked up without a
    // check. Each call shortens the title again, so call it once for a screen.
    screen.object().child("GUITitle/Lumatype_Text")->get<ui::Box>()->offsetMax.x -= closeButtonRoom;
    return iconButton(screen, std::move(name), titleStrip.right(56, 4).height(56),
                      {.icon = "close", .color = theme::slate}, GUI_OnClick::OnClick_CreditsEnd);
}

ui::Image& veilBehind(const ui::Image& panel, float opacity)
{
    Object& parent = *panel.object().parent();
    ui::Image& veil = patch(parent, "Veil_" + panel.object().name, {}, theme::veil.withAlpha(opacity), 0);
    veil.object().add<GUIVeil>().panel = panel.object().get<GUIMove_Script>();
    // The veil was just added last, so this index is right behind the panel only if the panel was
    // the last child before. From A, panel, veil the order becomes A, veil, panel.
    veil.object().setSiblingIndex(parent.children().size() - 2);
    return veil;
}

void authorInterface()
{
    Object& canvas = stage::create("GUI_Overlay");
    canvas.add<ui::Canvas>();
    canvas.add<GUILanguage_Script>();
    canvas.add<GUI_Manager::Controller>();

    authorVignettes(canvas);
    authorPitchMarks(canvas);
    authorBanners(canvas);
    authorHubButtons(canvas);

    backdrop(canvas, "GUI_Background");
    Object& filmed = group(canvas, "Screen_RenderTexture").object();
    authorCareerScreens(canvas, filmed);
    authorSquadScreens(canvas, filmed);
    authorPreMatch(canvas);
    authorOptions(canvas);
    authorCredits(canvas);
    authorSeasonScreens(canvas);
    authorGameServiceScreen(canvas);
    // Covers the screens above but leaves the bars, menus and scoreboard, which are added after
    // it, in view. "Screen_Fade" further down covers those as well.
    fadeLayer(canvas, "Screen_Inner_Fade", theme::deepSlate);

    authorSlidingMenus(canvas);
    authorBars(canvas);
    authorScoreboard(canvas);
    authorTutorialPanels(canvas);

    fadeLayer(canvas, "Screen_Ads_Fade", theme::deepSlate);
    authorAdvertOffer(canvas);
    authorContinueButtons(canvas);
    authorNotices(canvas);
    authorQuestions(canvas);

    fadeLayer(canvas, "Screen_Fade", theme::deepSlate);
    patch(canvas, "Screen_HideAll", {}, colors::white, 0).catchesTouches = true;
    authorErrorReport(canvas);
    gatherNoticeWays(canvas);
    authorDebugReadouts();
}

}
