#pragma once

// Small widgets that give the interface its motion and colour cues. They run on the fixed-step clock, also in a pause.

#include "engine/core/objects/component.h"
#include "engine/render/texture.h"
#include "shell/helpers/easing.h"

namespace ui {
class Graphic;
class Image;
class Text;
}

class GUIMove_Script;

/// A pop-up that floats away from a point of the pitch. It must be anchored at the canvas's lower left. Near an edge it
/// keeps to the screen, so that all of it can be read.
class GUIFloat_Script : public Component {
public:
    /// Shows the pop-up on that point of the world; after the wait it floats for `duration`, and goes `waitEnd` later.
    void Float(Vec3 posStart, bool up, bool left, float waitBeforeFloat, float duration, float waitEnd,
               float floatDistance);

    void update() override;

    /// Where the float puts the pop-up at that time, in canvas units; before the float, the point it was shown on.
    Vec2 placeAt(float time) const;
    /// Its float begins then, and it goes at `endsAt`; both 0 until the first `Float`.
    float startsAt() const { return float_time_start; }
    float endsAt() const { return float_time_end; }

private:
    void place(Vec2 point);

    Vec2 pos_shown;
    Vec3 pos_start, pos_end;
    float float_time_start = 0, float_time_stop = 0, float_time_end = 0;
};

/// Fades the text on or below its object as it nears an object of the world on the screen.
class GUIFadeNearObject_Script : public Component {
public:
    Ref<Object> fadeNearThisObject;
    /// The pixels from which on the text is whole.
    float distance_fade = 100;

    void start() override;
    void update() override;

private:
    Ref<ui::Text> text;
    float alpha_init = 1;
};

/// Flashes the graphic on its object while `startFlashing` is set.
class GUIFlash_Script : public Component {
public:
    bool startFlashing = true;

    void start() override;
    void update() override;

private:
    Ref<ui::Graphic> graphic_;
    float initAlpha = 1;
};

/// Flashes the graphic on its object, up to its own opacity, from some time after it starts.
class Text_Flash : public Component {
public:
    float delayBeforeFlash = 0;
    bool startInvisible = true;

    void start() override;
    void update() override;

private:
    Ref<ui::Graphic> graphic_;
    float initAlpha = 1;
    float timeStart = 0;
};

/// Fades the graphic on its object in or out, once.
class Text_Fade : public Component {
public:
    bool fadeIn = true;
    float duration = 1;
    float delayBeforeFade = 0;
    Game_GlobalFunc::Lerp_Type lerpType = Game_GlobalFunc::Lerp_Type::SMOOTHSTEP_EXPONENTIAL;

    void start() override;

private:
    Routine fade(Ref<ui::Graphic> graphic);
};

/// Shows up to three sprites in turn on the image of its object.
class GUISwap_Script : public Component {
public:
    /// The second and third may be missing.
    gfx::SpriteRef sprite_01, sprite_02, sprite_03;
    /// Seconds for each.
    float time = 0.25f;

    Ref<ui::Image> image;
    /// The slide on the same object, if any.
    Ref<GUIMove_Script> move;

    void onCreate() override;
    void update() override;

private:
    float timer = 0;
    std::size_t counter = 0;
};

/// Gives the image on its object another sprite in the blocky colour schemes, and an outline where it needs one.
class GUISprite_Script : public Component {
public:
    /// Without one the image keeps its own.
    gfx::SpriteRef sprite_Blocky;
    bool use_outline = false;
    /// Both together: outlined in the blocky schemes, and in the others when it would blend into its parent.
    bool use_auto_outline = true;
    bool use_outline_when_Blocky = false;

    void start() override;
    void update() override;

private:
    Ref<ui::Image> image, parent_image;
    gfx::SpriteRef sprite_Default;
    bool wasBlocky_ = false;
};

/// Colours the number in its object's text by its sign. Zero, or no number, is in the text's own colour, so that a
/// figure that has counted down to nothing does not read as a loss.
class GUINegative_Script : public Component {
public:
    void start() override;
    void lateUpdate() override;

private:
    Color ownColor_;
};

/// Makes the image on its object the score icon in the tournament, and else tints it as cash.
class GUIImage_Cash : public Component {
public:
    gfx::SpriteRef score_icon;
    bool force_cash_icon = false;

    void start() override;
};
