#include "engine/ui/canvas.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/shapes/shirt_sprites.h"
#include "scene/interface/kit_lists.h"
#include "scene/interface/screens.h"
#include "scene/interface/tutorial/hands.h"

// Only the cards catch touches: the overlays let them through, so that the user can try what the hand shows.
namespace scene {
namespace {

using namespace kit;
using namespace hands;

constexpr int belowTheOverlay = -1;
// Where the icons of the buttons that the lessons point at lie, in shares of the button from its lower left.
constexpr Vec2 iconOnTheLeft{0.15f, 0.5f};
constexpr Vec2 iconOnTop{0.5f, 0.66f};

/// Just above the tutorial's continue button, and clear of a list's first row.
const Placing cardPlace{Place().inset(32, 0).bottom(288, 328), Place().width(760).bottom(204, 212)};

/// A point this far from the screen's centre.
Place spot(float rightwards, float upwards)
{
    return Place().centre(0, 0).moved(rightwards, upwards);
}

void pitchHands()
{
    Object& canvas = stage::create("GUI_World");
    canvas.add<ui::Canvas>(belowTheOverlay);
    canvas.add<Tutorial_Manager::Controller>();

    // Beside the footballer with the ball, whom the camera keeps in the middle, and clear of the bottom bar.
    const Placing from{spot(110, -260), spot(240, -130)};
    const Placing farUp{spot(110, 20), spot(240, 90)};
    const auto kickLesson = [&](std::string name, float seconds, float bow = 0) {
        Tutorial_Hand_Script& lesson = record(canvas, std::move(name));
        swipe(lesson, from, farUp, seconds);
        lesson.bow = bow;
        sidewaysSwipe(lesson, spot(-140, -120), spot(140, -120));
    };
    kickLesson("Tutorial_Hand_Start", 1);
    kickLesson("Tutorial_Hand_SwipeKick", 1.4f, 0.25f);
    kickLesson("Tutorial_Hand_NoFlick", 1.4f);

    // Its lesson moves the ends of this path, and with them the ring, onto the footballers.
    Tutorial_Hand_Script& tackle = record(canvas, "Tutorial_Hand_SwipeTackle");
    swipe(tackle, spot(0, 0), spot(0, 0), 1.4f);
    patch(*tackle.move_start, "Ring", Place().centre(92, 92), theme::yellow, fullyRound).stroke = 6;

    Tutorial_Hand_Script& sprint = record(canvas, "Tutorial_Hand_Tap");
    tap(sprint, holder(sprint.visuals.get(), "Spot", {spot(110, -200), spot(200, -100)}), 25);
    offerMouse(sprint);
}

/// The hand taps on the button's icon, `at` in shares of the button, and comes from where it leaves the label clear.
Tutorial_Hand_Script& buttonLesson(Parent overlay, std::string name, std::string target, float turn, Vec2 at)
{
    Tutorial_Hand_Script& lesson = record(overlay, std::move(name));
    tap(lesson, spotlight(*lesson.visuals, "Spotlight", std::move(target)), turn, at);
    return lesson;
}

void pageAbout(Parent overlay, std::string name, std::string target)
{
    spotlight(*record(overlay, std::move(name)).visuals, "Spotlight", std::move(target));
}

// The overlay's own picture of a row's button is the spotlight on a real one.
void rowButtonLesson(Parent overlay, std::string name, const std::string& button)
{
    spotlight(overlay, button, button);
    Tutorial_Hand_Script& lesson = record(overlay, std::move(name));
    tap(lesson, follower(*lesson.visuals, "Target", button), -150);
}

void tacticsOverlay(Object& canvas)
{
    ui::Image& overlay = group(canvas, "Screen_Tutorial_Tactics");
    buttonLesson(overlay, "Tutorial_Hand_Formation", "Button_Tactics_Formation", 160, iconOnTheLeft);

    // A run is drawn on a scrap of pitch of its own.
    const Placing scrap{Place().width(440).bottom(260, 672), Place().width(440).bottom(188, 428)};
    const Placing from = within(scrap, [](Place whole) { return whole.left(104, 40).height(104).moved(0, 12); });
    const Placing to = within(scrap, [](Place whole) { return whole.right(84, 56).height(84).moved(0, 28); });
    ui::Image& shirt = group(overlay, "Image_Shirt");
    patch(shirt, "Dimming", {}, theme::veil.withAlpha(0.5f), 0);
    ui::Image& turf = patch(shirt, "Turf", scrap, theme::olive.shaded(0.8f), 20);
    turf.shadow = 16;
    patch(turf, "Touchline", Place().inset(12), colors::white.withAlpha(0.5f), 10).stroke = 3;
    label(picture(shirt, "Shirt", from, shirts::outline()), "Number", Place().down(0.25f, 0.8f),
          theme::title.in(theme::deepSlate), "7");
    patch(overlay, "Image_Circle", to, colors::white.withAlpha(0.6f), fullyRound);
    swipe(record(overlay, "Tutorial_Hand_Tactics"), from, to, 1.6f);
}

void overlays(Object& canvas)
{
    ui::Image& buttons = group(canvas, "Screen_Tutorial_Buttons");
    buttonLesson(buttons, "Tutorial_Hand_Practice", "Button_Practice_Choose", 140, iconOnTheLeft);
    buttonLesson(buttons, "Tutorial_Hand_Match", "Button_Bottom_Match", 160, iconOnTheLeft);
    // A left hand, whose folded fingers then lie above the button and not across its label.
    const Tutorial_Hand_Script& settings =
        buttonLesson(buttons, "Tutorial_Hand_Settings", "Button_Top_Settings", -65, iconOnTop);
    for (const Ref<ui::Image>& picture : {settings.gImage_01, settings.gImage_02})
        picture->object().setLocalScale(picture->object().localScale() * Vec3(-1, 1, 1));
    buttonLesson(group(canvas, "Screen_Tutorial_Help"), "Tutorial_Hand_Help", "Button_Help", 70, iconOnTop);
    tacticsOverlay(canvas);

    ui::Image& squad = group(canvas, "Screen_Tutorial_Squad");
    pageAbout(squad, "Tutorial_Squad", "Row_01");
    rowButtonLesson(squad, "Tutorial_Hand_SquadSwap", "Button_Swap");
    rowButtonLesson(squad, "Tutorial_Hand_Fitness", "Button_Fitness");

    ui::Image& screens = group(canvas, "Screen_Tutorial_Screens");
    pageAbout(screens, "Tutorial_Transfers", "Row_01");
    pageAbout(screens, "Tutorial_Transfers_Stars", "GUIBar_Star");
    pageAbout(screens, "Tutorial_Transfers_Sort", "Panel_Buttons");
    record(screens, "Tutorial_Controls");
}

ui::Image& lessonCard(Object& canvas, std::string name)
{
    ui::Image& card = slidingPanel(canvas, std::move(name), cardPlace, g_ScreenSide::RIGHT, theme::deepSlate);
    card.cornerRadius = 20;
    card.shadow = 20;
    patch(card, "Rim", {}, theme::sky, card.cornerRadius).stroke = 3;
    ui::Image& badge = patch(card, "Badge", {Place().top(64, -32).width(64), Place().left(64, -32).height(64)},
                             theme::sky, fullyRound);
    icon(badge, "Icon", Place().inset(12), "sports", theme::deepSlate);
    return card;
}

void starsCard(Object& canvas, const Placing& inner)
{
    constexpr std::pair<float, std::string_view> grades[] = {
        {0.33f, "S_Tutorial_Stars_Bronze"}, {0.66f, "S_Tutorial_Stars_Silver"}, {1, "S_Tutorial_Stars_Gold"}};
    Object& page = holder(&lessonCard(canvas, "Screen_Tutorial_Stars").object(), "Page", inner);
    keyedLabel(page, "Lumatype_Text", Place().down(0, 0.55f), theme::paragraph, "S_Tutorial_Stars");
    for (int i = 0; const auto& [percent, key] : grades) {
        const Place column = Place().down(0.55f, 1).cell(i++, 3, 1, theme::margin).height(72);
        stars(page, "Sample", column.top(32).width(160)).percent = percent;
        keyedLabel(page, "Grade", column.bottom(36), theme::heading.sized(30), key);
    }
}

}

void authorTutorialPanels(Object& canvas)
{
    pitchHands();
    overlays(canvas);

    const Placing inner{Place().inset(28, 16).cutTop(20), Place().inset(28, 12).cutLeft(20)};
    markedLabel(lessonCard(canvas, "Screen_Tutorial_Text"), "Lumatype_Text", inner, theme::paragraph.sized(33));
    starsCard(canvas, inner);

    ui::Image& onPitch = patch(canvas, "Screen_Tutorial_NoBkg_Text",
                               {Place().inset(32, 0).top(232, 200), Place().width(960).top(144, 96)},
                               theme::deepSlate.withAlpha(0.88f), 20);
    slides(onPitch, g_ScreenSide::TOP);
    markedLabel(onPitch, "Lumatype_Text", Place().inset(24, 12), theme::paragraph);
    powerBar(canvas, "GUIBar_Power_SwipeKickTutorial",
             {Place().width(280).top(28, 444), Place().width(280).top(28, 248)});
}

}
