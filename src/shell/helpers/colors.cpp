/*
 * Picks the colour of a side from the saved settings and compares or adjusts colours by value,
 * without keeping any state. Floating-point colours are compared with a tolerance or after
 * truncation, pixels exactly.
 */
#include "shell/helpers/colors.h"

#include "engine/core/maths.h"
#include "engine/render/picture.h"
#include "shell/globals/global_colors.h"
#include "shell/save/save_settings.h"

namespace Game_GlobalFunc {

Color sideColor(bool isUsers)
{
    using namespace Game_GlobalVar;
    if (Soccer::saveSettings.setting_AltPlayerColors)
        return isUsers ? ColorPlayer_ColorBlind : ColorPlayerOpponent_ColorBlind;
    return isUsers ? ColorPlayer : ColorPlayerOpponent;
}

Color ColorReplaceAlpha(Color color, float AlphaZero, float AlphaOne)
{
    // Only the two ends are replaced: an opacity of 0.5 comes back unchanged.
    if (color.a <= 0)
        return color.withAlpha(AlphaZero);
    return color.a >= 1 ? color.withAlpha(AlphaOne) : color;
}

bool ColorsAreSimilar(Color color01, Color color02, float closeness)
{
    const Color gap = color01 - color02;
    return (std::abs(gap.r) + std::abs(gap.g) + std::abs(gap.b)) / 3 <= closeness && std::abs(gap.a) <= closeness;
}

bool ColorsAreSame(Color color01, Color color02, bool checkAlpha)
{
    // Truncating, not rounding: 0.5004 and 0.5009 both become 500 and agree, while 0.4999 becomes
    // 499 and differs from 0.5.
    const auto agree = [&](float Color::*part) {
        return maths::truncateToInt(color01.*part * 1000) == maths::truncateToInt(color02.*part * 1000);
    };
    return agree(&Color::r) && agree(&Color::g) && agree(&Color::b) && (!checkAlpha || agree(&Color::a));
}

bool ColorsAreSame(const gfx::Pixel& color01, const gfx::Pixel& color02, bool checkAlpha)
{
    // With `checkAlpha` off, the first pixel's alpha is compared with itself.
    return color01 == gfx::Pixel{color02.r, color02.g, color02.b, checkAlpha ? color02.a : color01.a};
}

}
