/*
 * Builds the options and the credits screens under the canvas it is given. The options come from
 * three tables of `Setting`: `section` turns each entry into a slider and returns the room left
 * below, where the next `section` starts, so the order of calls is the order on the screen. The
 * credits are a single text in a masked window, with automatic scrolling switched on.
 */
#include "engine/ui/canvas.h"
#include "menus/widgets/layout.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/settings/sliders.h"
#include "scene/interface/kit_lists.h"
#include "scene/interface/screens.h"

namespace scene {

using namespace kit;
using namespace GUI_OnSlider;

namespace {

constexpr float cardHeight = 96;
constexpr float headingHeight = 48;
constexpr int lastLanguage = static_cast<int>(g_Localization::VIETNAMESE);

struct Setting {
    std::string_view name; ///< After "GUISlider_" for its object, and after "S_Option_" for its label.
    int least, most;
    void (*onChange)(float);
    // An entry that leaves this out gets `OnSlider_Save`; an explicit null means that letting go
    // calls nothing.
    void (*onLetGo)() = OnSlider_Save;
};

// The settings of the game's feel count in tenths.
constexpr Setting gameSettings[] = {
    {"Language", 1, lastLanguage, OnSlider_Setting_Language, OnSlider_Set_Language},
    {"Camera", 0, lastCameraMode, OnSlider_Setting_Camera},
    {"MatchLength", 5, 30, OnSlider_Setting_MatchLength},
    {"AI_ShootingAccuracy", 5, 20, OnSlider_Setting_AI_ShootingAccuracy},
    {"AI_PracticeQuality", 1, 30, OnSlider_Setting_AI_PracticeQuality, OnSlider_Set_AI_PracticeQuality},
    {"SpeedModifier", 5, 20, OnSlider_Setting_SpeedModifier},
};
constexpr Setting controlSettings[] = {
    {"FlickSensitivity", 5, 20, OnSlider_Setting_FlickSensitivity},
    {"BallCurl", 0, 20, OnSlider_Setting_BallCurl},
    {"PassLength", 5, 20, OnSlider_Setting_PassLength},
    {"SwipeType", 0, 1, OnSlider_Setting_SwipeType, nullptr},
};
constexpr Setting pictureSettings[] = {
    {"DrawQuality", 0, 5, OnSlider_Setting_DrawQuality},
    {"Resolution", 0, 7, OnSlider_Setting_Screen_Resolution, OnSlider_Set_Screen_Resolution},
    {"Stadium", 0, 1, OnSlider_Setting_Stadium},
    {"DepthOfField", 0, 3, OnSlider_Setting_DepthOfField, OnSlider_Set_DepthOfField},
    {"ColorScheme", 0, 3, OnSlider_Setting_ColorScheme},
    {"FontPrimary", 0, 13, OnSlider_Setting_FontPrimary, nullptr},
    {"FontSecondary", 0, 13, OnSlider_Setting_FontSecondary, nullptr},
};

/// One column in portrait and two in landscape. Returns the room that is left below.
Placing section(ui::Image& content, const Placing& room, std::string_view headingKey, std::span<const Setting> settings)
{
    keyedLabel(content, fmt::format("Heading_{}", headingKey),
               within(room, [](Place p) { return p.top(headingHeight).inset(theme::grid, 0); }),
               theme::heading.sized(28).left().in(theme::sky), headingKey);

    const Place tall = room.portrait.cutTop(headingHeight);
    // `room` must carry a landscape place, as it is read here without a test. That is why
    // `authorOptions` starts with `{Place(), Place()}`, though the two are equal.
    const Place wide = room.landscape->cutTop(headingHeight);
    int index = 0;
    for (const Setting& setting : settings) {
        // Turned, the entries fill the rows from left to right: index 5 goes to row 5 / 2 = 2, the
        // third, and to column 5 % 2 = 1, the right one.
        const Placing placing{tall.line(index, cardHeight, theme::grid),
                              wide.line(index / 2, cardHeight, theme::grid).cell(index % 2, 2, 1, theme::grid)};
        ui::Slider& control = slider(content, fmt::format("GUISlider_{}", setting.name), placing,
                                     fmt::format("S_Option_{}", setting.name), setting.least, setting.most);
        // Where the resolution starts; the start-up sets the others from the settings.
        control.setValueSilently(control.maxValue);
        control.onChange.add(setting.onChange);
        if (setting.onLetGo)
            control.onLetGo.add(setting.onLetGo);
        ++index;
    }
    const float step = cardHeight + theme::grid;
    // Rounds up, so that an odd last card still takes a whole row: 7 settings use (7 + 1) / 2 = 4.
    // The step includes the gap, which sets the next heading one grid below the cards.
    return {tall.cutTop(index * step), wide.cutTop((index + 1) / 2 * step)};
}

}

void authorOptions(Object& canvas)
{
    ui::Image& options = screen(canvas, "Screen_Options", "S_Settings_Options", "tune");
    options.object().add<GUI_OnSlider::Controller>();
    closeButton(options, "Button_Options_Close");

    // The heights fit the tables exactly for a grid of 8. Upright, 3 headings of 48, 17 cards of
    // 96 and 16 gaps make 144 + 1632 + 128 = 1904. Turned, 3 + 2 + 4 = 9 rows and 8 gaps make 144
    // + 864 + 64 = 1072. Work them out again when an entry is added or removed.
    ui::Image& content = list(options, "Screen_Options_Scrollbar", belowTitle, {1904, 1072}).content;
    Placing room{Place(), Place()};
    room = section(content, room, "S_Settings_Game", gameSettings);
    room = section(content, room, "S_Options_Controls", controlSettings);
    section(content, room, "S_Options_Picture", pictureSettings);
}

void authorCredits(Object& canvas)
{
    ui::Image& credits = screen(canvas, "Screen_Credits", "S_Credits", "favorite");
    // Upright it stops above the hub's practice button.
    credits.box().setPlace(betweenBars.cutBottom(theme::touchTarget + theme::grid));
    credits.box().landscape = betweenBars.width(752);
    closeButton(credits, "Button_CreditsEnd");

    ui::Image& window = patch(credits, "ScrollView_Credits", belowTitle, theme::deepSlate.withAlpha(0.85f));
    // A `patch` lets touches through, so the window has to catch them itself for the text to be
    // dragged.
    window.catchesTouches = true;
    window.object().add<ui::Mask>();
    ui::Image& content = group(window, "Content", Place().inset(40, 0));
    markedLabel(content, "Lumatype_Text", {}, theme::body.sized(30).flowing());

    ui::ScrollView& view = window.object().add<ui::ScrollView>();
    view.viewport = window.box();
    view.content = content.box();
    view.bar = scrollBar(window, "Scrollbar", Place().inset(0, theme::grid).right(24));
    view.bar->object().add<GUIScrollbar>().autoScroll = true;
}

}
