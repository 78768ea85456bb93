#pragma once

#include "engine/core/objects/object.h"
#include "shell/enums.h"
#include "shell/frame_order.h"

/// The match scene: its state loop, the match in play and everything on the pitch.
namespace Soccer {

/// Runs the handler of the game state once a frame, and holds the templates of what appears on the pitch.
class Controller : public Component {
public:
    static constexpr auto updateOrder = UpdateOrder::Soccer;
    static constexpr auto startOrder = StartOrder::Soccer;

    Ref<Object> Prefab_Player;
    Ref<Object> Prefab_Player_Text;
    Ref<Object> Prefab_Shape;
    Ref<Object> Prefab_ShapeDashed;
    Ref<Object> Prefab_Ball;
    Ref<Object> Prefab_Match_MP;
    Ref<Object> Prefab_Object_MP;

    /// Makes the ball and loads the texts.
    void onCreate() override;
    /// Finds the scenery and the cameras, and makes the markers.
    void start() override;
    /// The state's handler, then the work common to every state.
    void update() override;
    /// Sorts both sides and chooses the footballers they control.
    void lateUpdate() override;
    /// Both check the saves.
    void onPause(bool paused) override;
    void onQuit() override;
};

inline Ref<Controller> soccer;

/// What the sky follows: the practice's hour or the match's clock.
inline g_DayNightCycle dayNightCycleTime = g_DayNightCycle::NONE;

}
