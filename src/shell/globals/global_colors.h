#pragma once

#include "engine/core/color.h"

namespace Game_GlobalVar {

/// The plain light and dark colours, and the one that stands for "no colour given".
inline constexpr Color ColorDefault = colors::white;
inline constexpr Color ColorBlack = Color::bytes(51, 51, 51);
inline constexpr Color ColorNull = colors::black;

/// The working colours of the interface, which the colour scheme sets.
inline Color ColorPrimary = Color::bytes(239, 239, 239);
inline Color ColorSecondary = Color::bytes(121, 182, 200);
inline Color ColorTertiary = Color::bytes(91, 112, 117);
inline Color ColorQuaternary = Color::bytes(170, 191, 112);
inline Color ColorQuinary = Color::bytes(184, 159, 191);
inline Color ColorHighlight = colors::yellow;

/// What is chosen, and what cannot be.
inline constexpr Color ColorHighlight_Default = colors::yellow;
inline constexpr Color ColorDisabled = colors::grey.withAlpha(0.5f);

/// Text: the ordinary colour, the alternative one and the outline.
inline constexpr Color ColorFont = Color::bytes(91, 112, 117);
inline constexpr Color ColorFontAlt = colors::white;
inline constexpr Color FontColor = ColorFont;
inline constexpr Color FontAltColor = ColorFontAlt;
inline constexpr Color ColorFontOutline = ColorBlack;

/// Good and bad news.
inline constexpr Color ColorYes = colors::green;
inline constexpr Color ColorNo = colors::red;
inline constexpr Color ColorYes_Dark = {0, 0.5f, 0};
inline constexpr Color ColorNo_Dark = {0.75f, 0, 0};

/// Icons and star bars.
inline constexpr Color ColorCash = colors::yellow;
inline constexpr Color ColorDrinks = colors::green;
inline constexpr Color ColorGold = Color::bytes(255, 215, 0);
inline constexpr Color ColorSilver = Color::bytes(148, 152, 161);
inline constexpr Color ColorBronze = Color::bytes(205, 127, 50);

/// A member by his number of special abilities, from none to five.
inline constexpr Color ColorQuality_01_noAlpha = colors::grey.withAlpha(0);
inline constexpr Color ColorQuality_01 = colors::white;
inline constexpr Color ColorQuality_02 = Color::bytes(170, 191, 112);
inline constexpr Color ColorQuality_03 = Color::bytes(121, 182, 200);
inline constexpr Color ColorQuality_04 = Color::bytes(184, 159, 191);
inline constexpr Color ColorQuality_05 = Color::bytes(255, 177, 99);
inline constexpr Color ColorQuality_06 = Color::bytes(165, 240, 240);

/// The markers of the two sides, as usual and with the alternative colours on.
inline constexpr Color ColorPlayer = Color::bytes(117, 188, 255);
inline constexpr Color ColorPlayerOpponent = Color::bytes(214, 118, 119);
inline constexpr Color ColorPlayer_ColorBlind = colors::yellow;
inline constexpr Color ColorPlayerOpponent_ColorBlind = colors::magenta;
inline constexpr Color ColorGK = colors::green;
inline constexpr Color ColorPlayerDebug = colors::yellow;

/// The globe and the pitch.
inline constexpr Color ColorEarthLand = Color::bytes(125, 187, 26);
inline constexpr Color ColorEarthWater = Color::bytes(69, 224, 255);
inline constexpr Color ColorGrass = Color::bytes(170, 191, 112);
inline constexpr Color GrassColor = ColorGrass;
inline constexpr Color LinesColor = ColorDefault;
inline constexpr Color GoalColor = ColorDefault;

/// The ambient light when the match scene starts.
inline constexpr float ColorAmbientIntensity_Default = 0.7f;

}
