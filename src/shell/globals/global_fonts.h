#pragma once

#include <string>

struct Font;

// The screen manager fills these when it starts.
namespace Game_GlobalVar {

/// The built-in font.
inline const Font* font = nullptr;

/// The fonts of plain texts, and the factors on their sizes.
inline const Font* FontPrimary = nullptr;
inline const Font* FontSecondary = nullptr;
inline std::string FontPrimary_Name;
inline std::string FontSecondary_Name;
inline float FontPrimary_SizeMultiplier = 1;
inline float FontSecondary_SizeMultiplier = 1;
inline bool FontOutline = false;

/// The styles among which the font settings choose.
inline const Font *FontPrimary_Default, *FontPrimary_Blocky, *FontPrimary_Twine, *FontPrimary_Sporty, *FontPrimary_Pro,
    *FontPrimary_Japan, *FontPrimary_Pastel;
inline const Font *FontSecondary_Default, *FontSecondary_Blocky, *FontSecondary_Twine, *FontSecondary_Sporty,
    *FontSecondary_Pro, *FontSecondary_Japan, *FontSecondary_Pastel;

/// The fonts of the distance-field texts, and what they were when `FontChanged` was last raised.
inline const Font *LUM_FontPrimary, *LUM_FontSecondary, *LUM_FontTitle;
inline const Font *LUM_FontPrimary_prev, *LUM_FontSecondary_prev, *LUM_FontTitle_prev;

}
