/*
 * Builds the panels that slide in from the sides: the practice choices, the side menu and the
 * settings. Each is described as sections of plain data, which addSection turns into a heading and
 * a column of buttons. The panels are sized from Section::height, so that sum and the lines laid
 * out by addSection must agree. The side menu and the settings hold two sections and close at a
 * tap on their veil; the practice panels hold one and have no veil. Switches and debug buttons are
 * added once the settings panel stands.
 */
#include "menus/actions/debug.h"
#include "menus/actions/management.h"
#include "menus/actions/match_flow.h"
#include "menus/actions/navigation.h"
#include "menus/actions/outside_world.h"
#include "menus/actions/settings.h"
#include "menus/widgets/followers.h"
#include "scene/interface/screens.h"
#include "screens/switching.h"
#include "shell/globals/global_vars.h"

namespace scene {

using namespace kit;
using namespace GUI_OnClick;

namespace {

// One button and the gap under it. addSection passes the two parts separately, so both places must
// change together.
constexpr float lineStep = theme::touchTarget + theme::grid;
constexpr float headingHeight = 48;
constexpr float columnWidth = 384;
constexpr float menuVeil = 0.35f;

struct Entry {
    std::string name;
    Face face;
    Action action;
};

struct Section {
    std::string_view headingKey;
    std::vector<Entry> entries;

    // The gap after the last button is counted too: four entries take 48 and four full steps. A
    // section placed right below therefore starts a grid step clear of the last button.
    float height() const { return headingHeight + static_cast<float>(entries.size()) * lineStep; }
};

void closeMenu()
{
    GUI_Manager::clearScreens(true);
}

// The room gives the place for each way up, and the same cuts are made in both. Nothing here
// checks that the entries fit, so the caller must size the room with Section::height.
void addSection(ui::Image& menu, const Section& section, const Placing& room)
{
    keyedLabel(menu, fmt::format("Heading_{}", section.headingKey),
               within(room, [](Place p) { return p.top(headingHeight).inset(4, 0); }),
               theme::heading.sized(28).left().in(theme::sky), section.headingKey);
    int index = 0;
    // Copied, since the section is const and the colour may be filled in.
    for (Entry entry : section.entries) {
        // An entry that left its colour at the default gets slate, while one with its own, such as
        // the coral restart, keeps it. An entry therefore can't ask for the default colour itself.
        if (entry.face.color == Face().color)
            entry.face.color = theme::slate;
        const auto line = [&](Place p) { return p.cutTop(headingHeight).line(index, theme::touchTarget, theme::grid); };
        menuButton(menu, entry.name, within(room, line), entry.face, entry.action);
        ++index;
    }
}

/// Two sections below the top bar: one above the other in portrait, side by side in landscape.
ui::Image& menu(Object& canvas, std::string name, g_ScreenSide side, const Section& first, const Section& second)
{
    const auto place = [=](int columns, float height) {
        // One margin goes before, between and after the columns: two of them make 2 * 384 and
        // three margins.
        const float width = columns * (columnWidth + theme::margin) + theme::margin;
        const Place strip = Place().top(height + theme::margin, theme::topBarHeight + theme::grid);
        return side == g_ScreenSide::LEFT ? strip.left(width, theme::margin) : strip.right(width, theme::margin);
    };
    // Stacked sections add their heights; side by side, the taller one decides. For the side menu,
    // with five entries against three, that is the first.
    const Placing placing{place(1, first.height() + second.height()),
                          place(2, std::max(first.height(), second.height()))};
    ui::Image& bar = slidingPanel(canvas, std::move(name), placing, side, theme::deepSlate);
    bar.cornerRadius = 20;
    // The veil takes the taps that fall beside the panel, so a tap there closes the menu.
    tappable(veilBehind(bar, menuVeil), closeMenu);

    const Place inner = Place().inset(theme::margin, theme::grid);
    addSection(bar, first, {inner, inner.left(columnWidth)});
    // Upright the second section starts where the first one's height ends; turned, it takes the
    // right column from the top.
    addSection(bar, second, {inner.cutTop(first.height()), inner.right(columnWidth)});
    return bar;
}

void sideMenu(Object& canvas)
{
    Section career{"S_Menu_Career",
                   {{"Button_Fixtures", {"S_Fixtures", "event"}, OnClick_Fixtures},
                    {"Button_Table", {"S_Table", "format_list_numbered"}, OnClick_Table},
                    {"Button_Achievement", {"S_Achievements", "emoji_events"}, OnClick_Achievement},
                    {"Button_AchievementOnline", {"S_Menu_Trophies", "military_tech"}, OnClick_AchievementOnline}}};
    // The mode is read while the menu is built, so a later change of mode shows here only after
    // building it again.
    if (Game_GlobalVar::gameZenithMode)
        career.entries.push_back({"Button_Leaderboard", {"S_Menu_Leaderboard", "leaderboard"}, OnClick_Leaderboard});
    else
        career.entries.push_back({"Button_History", {"S_History", "history"}, OnClick_History});

    menu(canvas, "Bar_Side", g_ScreenSide::LEFT, career,
         {"S_MP_TwoPlayers",
          {{"Button_MP_HostInit", {"S_MP_Host", "wifi_tethering"}, OnClick_MP_HostInit},
           {"Button_MP_JoinInit", {"S_MP_Join", "wifi"}, OnClick_MP_JoinInit},
           {"Button_MP_Quit", {"S_MP_Leave", "wifi_off"}, OnClick_MP_Quit}}});
}

// Turns a finished menu button into a switch. The button is looked up by name and used without a
// check, so the menu must already hold it under exactly that name.
void makeSwitch(const ui::Image& bar, std::string_view name, g_ButtonState state)
{
    GUIButton_Script& button = *stage::findIn<GUIButton_Script>(bar.object(), name);
    button.state = state;
    // The label gives up the track's 68 and 8 more, so that a long text ends before the switch.
    button.textMesh->box().offsetMax.x -= 76;
    // The switch says it better than the struck-out icon.
    button.object().child("Image_Icon_Off")->setActive(false);

    ui::Image& track =
        patch(button, "Switch", Place().right(68, theme::margin).height(38), theme::nearBlack, fullyRound);
    GUISwitch& widget = track.object().add<GUISwitch>();
    widget.button = button;
    widget.knob = patch(track, "Knob", Place().inset(4).left(30), theme::offWhite, fullyRound);
    // The track's 68 less 4 at each end leaves 60, and the knob takes 30 of them, so 30 remain to
    // move through. A change to one of these numbers needs the others to follow.
    widget.travel = 30;
}

// They stand to the left of the settings, without a ground, and show only in the debug mode.
void debugButtons(ui::Image& settings)
{
    const Entry entries[] = {
        {"Button_Debug_EndMatch", {"S_Debug_EndMatch", "sports"}, OnClick_Debug_EndMatch},
        {"Button_Debug_Players", {"S_Debug_Readouts", "info"}, OnClick_Debug_Players},
        {"Button_Debug_Draw", {"S_Debug_Draw", "layers"}, OnClick_Debug_Draw},
        {"Button_Debug_Quality", {"S_Debug_Quality", "high_quality"}, OnClick_Debug_Quality},
        {"Button_Debug_CameraEffects", {"S_Debug_Effects", "camera"}, OnClick_Debug_CameraEffects},
        {"Button_Debug_Vignette", {"S_Debug_Vignette", "vignette"}, OnClick_Debug_Vignette},
        {"Button_Debug_Messages", {"S_Debug_Messages", "notes"}, OnClick_Debug_Messages},
        {"Button_Test", {"S_Debug_Test", "touch_app"}, Test},
        {"Button_Debug_ExportSaveGame", {"S_Debug_Export", "upload"}, OnClick_Debug_ExportSaveGame},
        {"Button_Debug_ImportSaveGame", {"S_Debug_Import", "download"}, OnClick_Debug_ImportSaveGame},
        {"Button_ExportTeamNames", {"S_Debug_ClubNames", "badge"}, OnClick_ExportTeamNames},
        {"Button_Debug", {"S_Debug_Off", "bug_report"}, OnClick_Debug},
    };
    // Twelve buttons in one column, less the gap after the last. The column is 264 wide and starts
    // 272 left of the panel's edge, so it ends 8 short of it. Turned, two columns of six do the
    // same with 424 and 432. The counts are written out here and in the cells below, so a new
    // entry needs them all raised.
    const Place tall = Place().left(264, -272).top(12 * lineStep - theme::grid);
    const Place wide = Place().left(424, -432).top(6 * lineStep - theme::grid);
    int index = 0;
    for (Entry entry : entries) {
        entry.face.color = theme::lilac;
        entry.face.debugOnly = true;
        // As children of the settings panel they travel with it, although they lie outside its
        // ground.
        button(settings, entry.name, {tall.cell(index, 1, 12, theme::grid), wide.cell(index, 2, 6, theme::grid)},
               entry.face, entry.action);
        ++index;
    }
}

void settingsMenu(Object& canvas)
{
    ui::Image& bar =
        menu(canvas, "Bar_Settings", g_ScreenSide::RIGHT,
             {"S_Settings",
              {{"Button_Settings_Options", {"S_Settings_Options", "tune"}, OnClick_Settings_Options},
               {"Button_Settings_Music", {"S_Settings_Music", "music_note"}, OnClick_Music},
               {"Button_Settings_SFX", {"S_Settings_SFX", "volume_up"}, OnClick_SFX},
               {"Button_Settings_AltPlayerColors", {"S_Settings_AltColors", "visibility"}, OnClick_AltPlayerColors}}},
             {"S_Settings_Game",
              {{"Button_ResetTutorials", {"S_Settings_ResetTutorials", "school"}, OnClick_ResetTutorials},
               {"Button_Credits", {"S_Credits", "favorite"}, OnClick_Credits},
               {"Button_Restart", {"S_Restart", "replay", theme::coral}, OnClick_Restart}}});

    // These are only the states the switches are built with; no saved setting is read here.
    makeSwitch(bar, "Button_Settings_Music", g_ButtonState::ON);
    makeSwitch(bar, "Button_Settings_SFX", g_ButtonState::ON);
    makeSwitch(bar, "Button_Settings_AltPlayerColors", g_ButtonState::OFF);
    debugButtons(bar);
}

/// A section that slides in from the left, its foot so far above the screen's.
void practicePanel(Object& canvas, std::string name, const Section& section, Vec2 portraitFoot, Vec2 landscapeFoot)
{
    // The foot's x counts from the left edge and its y from the bottom, so a longer section grows
    // upwards.
    const auto place = [&](Vec2 foot) {
        return Place().left(columnWidth, foot.x).bottom(section.height() + theme::margin, foot.y);
    };
    ui::Image& bar = slidingPanel(canvas, std::move(name), {place(portraitFoot), place(landscapeFoot)},
                                  g_ScreenSide::LEFT, theme::deepSlate);
    bar.cornerRadius = 20;
    // One place serves both ways up, because the panel keeps its size and only its foot moves.
    addSection(bar, section, Place().inset(theme::margin, theme::grid));
}

void practiceMenus(Object& canvas)
{
    practicePanel(
        canvas, "Bar_Practice_Type",
        {"S_Practice",
         {{"Button_Practice_Unopposed", {"S_Practice_Unopposed", "sports_soccer"}, OnClick_Practice_Unopposed},
          {"Button_Practice_Opposed", {"S_Practice_Opposed", "groups"}, OnClick_Practice_Opposed},
          {"Button_Practice_Penalties", {"S_Practice_Penalties", "gps_fixed"}, OnClick_Practice_Penalties},
          {"Button_Practice_Tackling", {"S_Practice_Tackling", "shield"}, OnClick_Practice_Tackling}}},
        {16, 200}, {16, 112});
    // Turned, this panel stands beside the first: 16 + 384 and a gap of 8 make 408. Upright it
    // stands above it, and the feet at 200 and 592 leave the first panel 392 for its height and
    // the gap. If that one gains an entry, this foot has to rise.
    practicePanel(canvas, "Bar_Practice_Type_Debug",
                  {"S_Debug",
                   {{"Button_Practice_DebugSaves",
                     {.key = "S_Debug_Saves", .icon = "pan_tool", .color = theme::lilac, .debugOnly = true},
                     OnClick_Practice_DebugSaves},
                    {"Button_Practice_DebugOpposition",
                     {.key = "S_Debug_Opposition", .icon = "computer", .color = theme::lilac, .debugOnly = true},
                     OnClick_Practice_DebugOpposition}}},
                  {16, 592}, {408, 112});
}

}

// Notices look up Bar_Side and Bar_Settings on the canvas to make way for them, so these menus
// should exist before authorNotices runs.
void authorSlidingMenus(Object& canvas)
{
    practiceMenus(canvas);
    sideMenu(canvas);
    settingsMenu(canvas);
}

}
