#pragma once

#include "engine/core/objects/component.h"
#include "screens/handles.h"
#include "shell/enums.h"
#include "shell/frame_order.h"

/// The screen manager: one screen at a time over the pitch, the bars around it and the messages on top. Its handles
/// are found by name when it starts; each topic's are declared in that topic's header in this folder.
namespace GUI_Manager {

/// The manager's place in the scene: covers the screen when created, finds the interface when started, and each frame
/// keeps pause, bars and scoreboard in step with the game.
class Controller : public Component {
public:
    static constexpr auto updateOrder = UpdateOrder::ScreenManager;
    static constexpr auto startOrder = StartOrder::ScreenManager;

    void onCreate() override;
    void start() override;
    void update() override;
};

/// Empty until the manager has started.
inline Ref<Controller> guiScript;

/// The list that the player card was opened from.
inline g_GameState prevScreen = g_GameState::NONE;
/// A menu, a dialog or a lesson is open in this frame. Banners that hold the match do not count.
inline bool guiScreen_pausePlayers = false;
/// Whether the footballers, and the pitch, are drawn behind the screens.
inline bool gui_Screen_showingPlayers = false;
inline bool gui_Screen_showingPitch = false;

/// The canvas of the whole interface, and the one of the debug read-outs.
inline Ref<ui::Canvas> GUI_Overlay;
inline Ref<ui::Canvas> Debug_Canvas;
/// The flat backdrop of the full screens.
inline Ref<ui::Image> gui_Background;
/// The cover that hides the scene until the start-up has opened the first screen.
inline Ref<ui::Image> gui_Screen_HideAll;
/// The fades: over everything, between two screens, and behind the advert offer.
inline Ref<GUIFade_Script> gui_Screen_Fade;
inline Ref<GUIFade_Script> gui_Screen_Inner_Fade;
inline Ref<GUIFade_Script> gui_Screen_Ads_Fade;

}
