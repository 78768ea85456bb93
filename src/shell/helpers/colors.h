#pragma once

#include "engine/core/color.h"

namespace gfx {
struct Pixel;
}

namespace Game_GlobalFunc {

/// The colour of the user's side or of the other, following the setting for alternative colours.
Color sideColor(bool isUsers);

/// The colour with `AlphaZero` in place of no opacity and `AlphaOne` in place of full; any other stays.
Color ColorReplaceAlpha(Color color, float AlphaZero, float AlphaOne);
/// Whether red, green and blue on average, and the opacity, differ by at most `closeness`.
bool ColorsAreSimilar(Color color01, Color color02, float closeness);
/// Whether they agree to three decimals.
bool ColorsAreSame(Color color01, Color color02, bool checkAlpha);
/// Whether they agree byte for byte.
bool ColorsAreSame(const gfx::Pixel& color01, const gfx::Pixel& color02, bool checkAlpha);

}
