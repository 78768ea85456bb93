#pragma once

// Widgets that mirror the state of another.

#include "engine/core/objects/component.h"

#include <vector>

namespace ui {
class Group;
class Image;
class ScrollView;
}
class GUIButton_Script;
class GUIMove_Script;

/// Dims and shields what lies behind a sliding panel for as long as that panel is up. It sits on the veil's image.
class GUIVeil : public Component {
public:
    Ref<GUIMove_Script> panel;

    void start() override;
    void update() override;

private:
    Ref<ui::Image> image_;
    float fullAlpha_ = 0;
};

/// Shows `mark` while the button on the same object is highlighted: for buttons that may be yellow anyway.
class GUIChosenMark : public Component {
public:
    Ref<Object> mark;

    void start() override;
    void lateUpdate() override;

private:
    Ref<GUIButton_Script> button_;
};

/// Lifts its object into the room of something above it while that is hidden, or while it would cover `crowded` or
/// the head of one of `sheets`: panels that can stand so high that their titles lie in what it covers under `above`.
class GUIFillGap : public Component {
public:
    Ref<Object> above, crowded;
    std::vector<Ref<Object>> sheets;
    /// In canvas units.
    float height = 0;
    /// How far down from the top of the canvas its object covers while it stays under `above`, in canvas units.
    float reach = 0;

    void update() override;
};

/// Fades its object out while any of `menus` is shown, so that a notice that came unasked never lies across a menu
/// that was asked for; it keeps its own time meanwhile. Hidden by one of `notices`, a notice that leaves by itself
/// waits for it, and is up for the whole of its time once that has gone.
class GUIMakeWay : public Component {
public:
    std::vector<Ref<Object>> menus;
    /// Other notices, which it makes way for only while one of them is shown and lies across it.
    std::vector<Ref<Object>> notices;

    void start() override;
    void update() override;

private:
    Ref<ui::Group> group_;
    Ref<GUIMove_Script> slide_;
    bool waitsForNotice_ = false;
};

/// Ends a list's ground, on which it sits, just below the last row.
class GUIFitToRows : public Component {
public:
    Ref<ui::ScrollView> view;
    /// The room for rows that is kept even without any, in canvas units.
    float leastRoom = 0;

    void lateUpdate() override;
};

/// Shows a button's `ON` or `OFF` as a knob at one end of a track. It sits on the track's image.
class GUISwitch : public Component {
public:
    Ref<GUIButton_Script> button;
    Ref<ui::Image> knob;
    /// Canvas units from the knob's place, which is off, to on.
    float travel = 0;

    void start() override;
    void update() override;

private:
    Ref<ui::Image> track_;
};
