/*
 * Builds the continue buttons and the dialogs that ask the player something: rating, restarting,
 * quitting, watching an advert and sending an error report. Small helpers fix the common look, and
 * each author function adds its own answers and handlers. Most answers call free functions in
 * GUI_OnClick, while those of the error report call a component placed on the canvas.
 */
#include "menus/actions/continue_buttons.h"
#include "menus/actions/navigation.h"
#include "menus/actions/outside_world.h"
#include "menus/actions/settings.h"
#include "scene/interface/screens.h"
#include "shell/diagnostics/error_report.h"
#include "shell/globals/global_vars.h"

namespace scene {

using namespace kit;
using namespace GUI_OnClick;

namespace {

// The gap is the space under the button, so lifted(128) covers 128 to 208 above the foot.
Place lifted(float gap)
{
    return Place().bottom(80, gap).width(320);
}

// The face is taken by value, so the colour and label name set here don't reach the caller's copy.
GUIMove_Script& continueButton(Object& canvas, std::string name, const Placing& placing, Face face, Action action)
{
    face.color = theme::olive;
    face.labelName = "Text";
    GUIButton_Script& widget = button(canvas, std::move(name), placing, face, std::move(action));
    widget.textMesh->style.size = theme::title.size;
    widget.image->shadow = 14;
    // The mover is returned so that a caller can choose another side, as the tutorial's button
    // does.
    return slides(widget, g_ScreenSide::BOTTOM);
}

// The box comes back without answers; the caller adds them with dialogButton, whose arguments are
// the position in the row and the number of answers.
ui::Image& question(Object& canvas, std::string name, std::string_view titleKey, std::string_view iconName,
                    std::string_view textKey)
{
    ui::Image& box = dialog(canvas, std::move(name), titleKey, iconName, 368);
    veilBehind(box);
    keyedLabel(box, "Lumatype_Text", dialogBody, theme::paragraph, textKey);
    return box;
}

}

void authorContinueButtons(Object& canvas)
{
    // This button and the restart below share one place, so showing both would lay one over the
    // other.
    continueButton(canvas, "Button_Continue", lifted(theme::margin), {"S_Continue", "arrow_forward"}, OnClick_Continue);
    continueButton(canvas, "Button_Continue_Restart", lifted(theme::margin), {"S_Restart", "replay"},
                   OnClick_Continue_Restart);
    continueButton(canvas, "Button_Continue_High", lifted(128), {"S_Continue", "arrow_forward"}, OnClick_Continue_High);
    // It travels with the lesson's card, and like it keeps clear of the bottom bar, whose taps it would swallow.
    continueButton(canvas, "Button_Continue_Tutorial", {lifted(232), lifted(120)}, {"S_Continue", "arrow_forward"},
                   OnClick_Continue_Tutorial)
        .screenSide = g_ScreenSide::RIGHT;
}

void authorQuestions(Object& canvas)
{
    ui::Image& rate = question(canvas, "Rate_App_DialogBox", "S_Rate_Title", "star", "S_Rate_Text");
    // The names of the answers that back out matter beyond this dialog: gatherWays in notices.cpp
    // finds those ending in "No", and RateNever and RateLater by their full names, to let a notice
    // keep clear of them. Renaming one would drop it from that list.
    button(rate, "Button_RateNever", dialogButton(0, 3), {"S_Rate_Never", "", theme::slate}, OnClick_RateNever);
    button(rate, "Button_RateLater", dialogButton(1, 3), {"S_Rate_Later"}, OnClick_RateLater);
    button(rate, "Button_RateNow", dialogButton(2, 3), {"S_Rate_Now", "", theme::olive}, OnClick_RateNow);

    ui::Image& restart = question(canvas, "GUIDialogBox_Restart", "S_Restart", "replay", "S_Restart_Text");
    button(restart, "Button_RestartNo", dialogButton(0, 2), {"S_Cancel", "close", theme::slate}, OnClick_RestartNo);
    button(restart, "Button_RestartYes", dialogButton(1, 2), {"S_Restart_Yes", "replay", theme::coral},
           OnClick_RestartYes);

    ui::Image& quit = question(canvas, "GUIDialogBox_Quit", "S_Quit", "power_settings_new", "S_Quit_Text");
    // Olive marks the answer that keeps playing and coral the one that leaves, so the colours
    // don't simply follow yes and no.
    button(quit, "Button_QuitNo", dialogButton(0, 2), {"S_Quit_No", "sports_soccer", theme::olive}, OnClick_QuitNo);
    button(quit, "Button_QuitYes", dialogButton(1, 2), {"S_Quit", "power_settings_new", theme::coral}, OnClick_QuitYes);
}

void authorAdvertOffer(Object& canvas)
{
    backdrop(canvas, "Screen_Ads");

    ui::Image& offer = dialog(canvas, "GUIDialogBox_Ads", "S_Ads_Title", "ondemand_video", 448);
    keyedLabel(offer, "Lumatype_Text", dialogBody.cutBottom(104), theme::paragraph, "S_Ads_OfferCash",
               "S_Ads_OfferDrink");
    // The pill reaches 12 + 88 = 100 up from the foot of the body, and the text above gives up
    // 104, which leaves 4 between them.
    const Place reward = dialogBody.bottom(88, 12).width(280);
    ui::Image& pill = patch(offer, "Reward", reward, theme::deepSlate, fullyRound);
    const bool paysDrink = Game_GlobalVar::gameZenithMode;
    icon(pill, "Icon", Place().left(56, 24).height(56), paysDrink ? "local_drink" : "monetization_on",
         paysDrink ? theme::olive : theme::yellow);
    // The label is a child of the dialog, not of the pill it lies on, so it has to be told its
    // ground. Its left cut of 80 is where the icon ends: 24 + 56.
    label(offer, "Lumatype_Text_Cash", reward.cutLeft(80).cutRight(32), theme::title.sized(60)).readableOn = pill;
    button(offer, "Button_AdsNo", dialogButton(0, 2), {"S_Ads_No", "close", theme::slate}, OnClick_AdsNo);
    button(offer, "Button_AdsYes", dialogButton(1, 2), {"S_Ads_Yes", "play_arrow", theme::olive}, OnClick_AdsYes);

    // It hangs from the canvas, so it doesn't depend on the offer being shown.
    icon(canvas, "Indicator_Ads", Place().right(40, 32).top(40, 488), "tv_off", theme::coral);
}

void authorErrorReport(Object& canvas)
{
    ui::Image& box = dialog(canvas, "GUIDialogBox_ErrorReport", "S_ErrorReport_Title", "bug_report", 368);
    keyedLabel(box, "Lumatype_Text", dialogBody, theme::paragraph, "S_ErrorReport_Text");

    // The component lives on the canvas and is handed the box. The two answers capture this
    // reference by value, because the local is gone by the time one is tapped.
    const Ref<Debug_ErrorReport_Script> report = canvas.add<Debug_ErrorReport_Script>(box.object());
    button(box, "Button_SendErrorReport_No", dialogButton(0, 2), {"S_ErrorReport_No", "close", theme::slate},
           [report] { report->OnClick_SendErrorReport_No(); });
    button(box, "Button_SendErrorReport_Yes", dialogButton(1, 2), {"S_ErrorReport_Yes", "send", theme::olive},
           [report] { report->OnClick_SendErrorReport_Yes(); });
}

}
