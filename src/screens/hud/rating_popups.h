#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "screens/handles.h"

#include <optional>
#include <string>

namespace ui {
class Box;
}
class GUIFloat_Script;

/// Keeps a rating pop-up clear of the others and of the bars. It floats as its float says, lifted by a storey or two
/// when it would cross a pop-up already on its way, and stays between the scoreboard and the message at the bottom.
class GUIStack_Script : public Component {
public:
    /// Chooses the lift of a pop-up whose float has just been set, against the pop-ups of the pool and texts that
    /// stay where they are (in canvas units).
    void keepClearOf(const std::vector<Ref<Object>>& pool, const std::vector<Rect>& fixed = {});
    /// Where its text stands at that time, in canvas units, moved by `nudge` before it is held off the bars.
    Rect textAt(float time, Vec2 nudge = {}) const;

    void lateUpdate() override;

private:
    /// The canvas units of text that it would share with the others over its life.
    float coverOver(const std::vector<Ref<Object>>& pool, const std::vector<Rect>& fixed) const;

    /// The parts that every question asks after, found once: a pop-up is asked before it starts, as it is copied.
    struct Parts {
        Ref<ui::Box> box;
        Ref<ui::Text> text;
        Ref<GUIFloat_Script> floating;
        Ref<ui::Canvas> canvas;
    };
    const Parts& parts() const;

    Vec2 lift;
    /// The float that the lift was chosen for; a float started without a choice goes unlifted.
    float liftFor = -1;
    mutable std::optional<Parts> parts_;
};

namespace GUI_Manager {

/// The pop-up that the others are copied from, and the layer that holds the copies.
inline Ref<ui::Image> Message_Score;
inline Ref<ui::Image> Message_Score_Container;
/// The pop-ups made so far; an inactive one is free.
inline std::vector<Ref<Object>> Message_Score_Pool;

/// Pop-ups that arrive together start this many seconds apart.
inline constexpr float scoreMessageDelay = 0.25f;
/// The earliest time at which the next one may start.
inline float scoreMessageTimer = 0;

/// Floats a translated `text` away from a point of the pitch, with its points while a match is on. Nothing shows for a
/// `team` other than the user's; none counts as the user's.
void addScoreMessage(const std::string& text, int score, Vec3 pos, const Team* team, bool up, bool left);

}
