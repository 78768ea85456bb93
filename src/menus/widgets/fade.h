#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/component.h"
#include "shell/helpers/easing.h"

#include <string>

namespace ui {
class Image;
class Text;
}

/// Fades a coloured layer in front of the game. Of two fades at once, the later one shows.
class GUIFade_Script : public Component {
public:
    using Curve = Game_GlobalFunc::Lerp_Type;

    /// The layer and its colour; unless they are set, the image on the same object as it was made.
    Ref<ui::Image> image;
    Color color;

    /// From clear to opaque; the layer stays on. With `blockRaycast` nothing behind it can be touched.
    void FadeOut(float fadeDuration = 0.5f, float wait = 0, bool blockRaycast = true, Curve curve = Curve::EASE_IN);
    /// From opaque to clear; then the layer is switched off.
    void FadeIn(float fadeDuration = 0.5f, float wait = 0, bool blockRaycast = true, Curve curve = Curve::EASE_IN);
    /// Opaque in a tenth of the time, and clear again in the rest.
    void FadeOutIn(float fadeDuration = 0.5f, float wait = 0, bool blockRaycast = true, Curve curve = Curve::EASE_IN);

    void onCreate() override;

private:
    Routine fade(float from, float to, float wait, float duration, Curve curve, float thenClearOver = 0);
};

/// Pops a message panel in: shows a text and grows the panel from nothing.
class GUIExpand_Script : public Component {
public:
    /// The first text on or below its object.
    Ref<ui::Text> text;

    void Expand(std::string textExpand = "Score", float waitBeforeExpand = 0, float duration = 0.75f);

    void onCreate() override;
    void update() override;

private:
    float expand_time_start = 0;
    float expand_time_end = 0;
};
