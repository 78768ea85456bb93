#pragma once

#include "engine/core/objects/component.h"

// Post-effects: components beside a camera that draws to the screen. They act while both are shown.
namespace gfx {

/// Blurs the whole picture.
class Blur : public Component {};

/// Darkens the corners and splits their colours, as a cheap lens does.
class Vignette : public Component {
public:
    float darkening = 0.1f;   ///< In the corners, from 0 to 1.
    float fringing = 0.0005f; ///< How far red and blue part in the corners, as a share of the picture.
};

/// Streaks of light from the direction of the camera's light.
class SunShafts : public Component {
public:
    float strength = 0.12f;
};

/// Blurs the top and the bottom of the picture, so that the scene looks like a model.
class TiltShift : public Component {
public:
    float sharpShare = 0.72f; ///< Of the picture's height.
};

/// Blurs what is nearer or farther than the thing at the centre of the picture.
class DepthOfField : public Component {
public:
    float sharpRange = 0.15f; ///< As a share of the distance in focus.
};

/// Blurs only what is farther than the thing at the centre of the picture.
class DistanceBlur : public Component {
public:
    float sharpRange = 0.1f; ///< As a share of the distance in focus.
};

}
