/*
 * Holds the colours that the rest of the interface draws with: the palette in `Game_GlobalVar`,
 * the day and night gradients of the sky, and the goals. The setters only store values in shared
 * state, each for its own part of the palette, and the reset goes through them. The sky and the
 * goals are written directly to their objects, and are passed over while these do not exist.
 */
#include "screens/color_scheme.h"

#include "menus/widgets/painters.h"
#include "presentation/camera/cameras.h"
#include "presentation/scenery/gradient_background.h"
#include "presentation/scenery/scenery.h"
#include "shell/globals/global_colors.h"
#include "shell/helpers/colors.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

namespace GUI_Manager {
namespace {

constexpr SkyColors daySky{Color::bytes(176, 171, 141), Color::bytes(138, 196, 181), Color::bytes(47, 186, 179),
                           Color::bytes(41, 168, 157)};
constexpr SkyColors nightSky{Color::bytes(59, 81, 32), Color::bytes(84, 42, 126), Color::bytes(106, 49, 152),
                             Color::bytes(109, 46, 137)};

// A part that is not there is skipped, so the goals can be painted one by one even if some are
// missing.
void paint(const Ref<GUIColorMaterial>& part, Color color)
{
    if (part)
        part->color = color;
}

void paintGoals(Color first, Color second)
{
    paint(Soccer::Goal_01_Posts, first);
    paint(Soccer::Goal_01_Netting, first);
    paint(Soccer::Goal_02_Posts, second);
    paint(Soccer::Goal_02_Netting, second);
}

}

g_ColorScheme getColorScheme()
{
    // The saved setting counts from 0 and the enumeration one higher, so a saved 0 becomes the
    // scheme with the value 1.
    return static_cast<g_ColorScheme>(static_cast<unsigned>(Soccer::saveSettings.setting_ColorScheme) + 1);
}

bool isBlockyScheme()
{
    return getColorScheme() == g_ColorScheme::TWINE || getColorScheme() == g_ColorScheme::BLOCKY;
}

void colorScheme()
{
    if (!Soccer::Camera_Background_Gradient)
        return;

    Soccer::Camera_Background_Gradient->ColorDay = daySky;
    Soccer::Camera_Background_Gradient->ColorNight = nightSky;
}

void resetColorScheme()
{
    setColorScheme(colors::white, Game_GlobalVar::ColorBlack, 1);
    setColorSchemeOther(colors::cyan, colors::magenta, Color::bytes(128, 128, 128));
    setColorSchemeHighlight(Game_GlobalVar::ColorHighlight_Default);
    // Unlike `colorScheme`, this takes the background's own default gradients, not the two defined
    // above.
    if (const auto& sky = Soccer::Camera_Background_Gradient) {
        sky->ColorDay = sky->ColorDay_Default;
        sky->ColorNight = sky->ColorNight_Default;
    }
}

void setColorScheme(Color primary, Color secondary, float bgk_alpha)
{
    // The alpha goes into the primary colour alone; the secondary keeps the one it came with.
    Game_GlobalVar::ColorPrimary = primary.withAlpha(bgk_alpha);
    Game_GlobalVar::ColorSecondary = secondary;
}

void setColorSchemeOther(Color tertiary, Color quaternary, Color quinary)
{
    Game_GlobalVar::ColorTertiary = tertiary;
    Game_GlobalVar::ColorQuaternary = quaternary;
    Game_GlobalVar::ColorQuinary = quinary;
}

void setColorSchemeHighlight(Color highlight)
{
    Game_GlobalVar::ColorHighlight = highlight;
}

void setGoalColor()
{
    const Color ours = Game_GlobalFunc::sideColor(true);
    const Color theirs = Game_GlobalFunc::sideColor(false);
    // Without a user's side both goals get the neutral colour. Otherwise `pitchHalf` decides which
    // goal is whose: with UP the second goal takes the user's colour and the first the opponent's.
    // The colours stay until the next call, so a change of halves needs one.
    if (!Soccer::teamPlayer)
        paintGoals(Game_GlobalVar::GoalColor, Game_GlobalVar::GoalColor);
    else if (Soccer::teamPlayer->match_Var.pitchHalf == Football::Pitch_Half::UP)
        paintGoals(theirs, ours);
    else
        paintGoals(ours, theirs);
}

}
