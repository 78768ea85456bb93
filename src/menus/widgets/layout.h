#pragma once

// Widgets that adjust an element's place or visibility by themselves.

#include "engine/core/maths.h"
#include "engine/core/objects/component.h"

/// Switches its object's anchors when the screen turns. For a whole other placing there is `ui::Box::landscape`.
class GUIOrientationAnchor_Script : public Component {
public:
    /// The landscape anchors; a 0 stands for the portrait value.
    Vec2 anchorMin_l, anchorMax_l;
    /// Applies the anchors in every frame, not only after a turn.
    bool allowEditing = false;

    void start() override;
    void update() override;

private:
    void apply();

    Vec2 anchorMin_p, anchorMax_p;
    bool portrait = true;
};

/// Moves its object to anchored position (0, 0) when it starts.
class GUIScreenMove_Script : public Component {
public:
    void start() override;
};

/// Puts the scroll bar on its object back to the top whenever it is shown again, and can run it down by itself.
class GUIScrollbar : public Component {
public:
    /// From top to bottom in a minute.
    bool autoScroll = false;
    bool autoReset = true;

    void onEnable() override;
    void update() override;
};

/// Hides the slider on its object outside the debug mode, if it is `debugOnly`.
class GUISlider_Script : public Component {
public:
    bool debugOnly = false;

    void update() override;
};

/// Deactivates its object when the game pauses.
class GUIHideOnPause : public Component {
public:
    void update() override;
};

/// Shows the image on its object in every second row of a list only; its parent is the row.
class GUIRowStripe : public Component {
public:
    void start() override;
};
