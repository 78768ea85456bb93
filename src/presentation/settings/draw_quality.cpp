/*
 * Turns the saved draw quality into switches for footballers, shadows, pitch, stadium,
 * surroundings and camera effects. `SetDrawQuality` reads the level once and hands it to the
 * helpers, which compare it with `Level`. They set every switch outright for on and off, so the
 * level may go up or down in any order. The objects come from `FindScenery`, which must have run
 * before.
 */
#include "presentation/settings/draw_quality.h"

#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "match/line_up.h"
#include "menus/actions/debug.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/scenery/scenery.h"
#include "presentation/settings/sliders.h"
#include "screens/color_scheme.h"
#include "screens/hud/scoreboard.h"
#include "shell/globals/global_colors.h"
#include "shell/helpers/scene_objects.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

namespace GUI_OnSlider {
namespace {

using namespace Soccer;
using Game_GlobalFunc::SetActive;

/// What each level adds to the one below it.
enum Level {
    // Counts from 0 to 5. The saved setting holds these numbers and the comparisons rely on their
    // order, so a level put in between changes the meaning of saved ones.
    BarePitch,
    BodiesAndStadium,
    Island,
    Details,     ///< Painted shadows, shorts and boots, the vignette and the far surroundings.
    CastShadows, ///< The stadium's, with anti-aliasing.
    Everything,  ///< The footballers' own shadows, waves and post-effects.
};

constexpr float lowPitchScale = 8;

template <class Effect>
void switchIfPresent(const Ref<Effect>& effect, bool isOn)
{
    // An effect that the scene lacks is passed over.
    if (effect)
        effect->setEnabled(isOn);
}

void switchFootballersAndShadows(int level)
{
    HideAllPlayersMesh(level < BodiesAndStadium);
    debugAffectShadows = level >= CastShadows;
    Sun->shadows = Moon->shadows = debugAffectShadows ? gfx::Light::Shadows::Hard : gfx::Light::Shadows::None;
    debugPlayerShadows = level >= Everything;
    // Painted and real shadows exclude each other: levels 3 and 4 paint them, level 5 casts them
    // and lower levels have neither. It therefore needs `debugPlayerShadows` set first.
    fakePlayerShadows = level >= Details && !debugPlayerShadows;
    Team::DrawShortsBoots(level >= Details);
}

void switchPitch(int level)
{
    using Game_GlobalVar::GrassColor, Game_GlobalVar::LinesColor;
    const bool isFine = level >= Island;
    Soccer_Lines_Sprite->sprite = isFine ? Pitch_High : Pitch_Low;
    Soccer_Grass_Sprite->setColor(isFine ? GrassColor.withAlpha(0.625f) : GrassColor);
    Soccer_Lines_Sprite->setColor(isFine ? LinesColor.withAlpha(0.75f) : LinesColor);
    // Starts from the remembered scale and not the present one, so repeated calls do not add up: a
    // scale of 2 becomes 16 for the low sprite and 2 again for the high one.
    Soccer_Lines_Sprite->object().setLocalScale(Soccer_Lines_Sprite_Scale *
                                                (isFine ? Vec3{1} : Vec3{lowPitchScale, lowPitchScale, 1}));
    for (const Ref<Object>& goal : {Goal_01, Goal_02})
        Game_GlobalFunc::setChildRenderers(goal, level >= BodiesAndStadium, "Net");
}

void switchScenery(int level)
{
    Game_GlobalFunc::showStadium(level >= BodiesAndStadium);
    // At most one of the two waters shows: the moving one at level 5, the still one from 2 to 4,
    // and none below.
    SetActive(Water_LowPoly, level >= Everything);
    SetActive(Water_LowPoly_Static, level >= Island && level < Everything);
    SetDrawSurroundings(level >= Island, level >= Details, level >= Island);
}

// None stands for the scenery's own materials.
gfx::MaterialRef sceneryMaterial(bool setTexture)
{
    if (setTexture)
        return GUI_Manager::getColorScheme() == g_ColorScheme::CLEAN ? mat_NoTexture : nullptr;
    // Without textures the tint of the sun decides: only under a white sun does the scenery take
    // `mat_NoTexture`.
    return Sun->color == colors::white ? mat_NoTexture : mat_NoLight;
}

}

void SetDrawQuality()
{
    const int level = saveSettings.setting_DrawQuality;
    gfx::setQualityLevel(level);
    // Four samples at the top level and two at the one below it.
    if (level >= CastShadows)
        gfx::setAntiAliasing(level >= Everything ? 4 : 2);

    switchFootballersAndShadows(level);
    switchIfPresent(GUI_Manager::guiVignette, level >= Details);
    switchPitch(level);
    switchScenery(level);
    GUI_OnClick::Vignette(false);
    SetCamera("GUI_OnSlider.SetDrawQuality", false);
    SetCameraEffects();

    guiSlider_Setting_DrawQuality.moveTo(static_cast<float>(level));
    // Shows the saved level, so the slider also agrees when something else changed the setting.
    guiSlider_Setting_DrawQuality.show(static_cast<float>(level));
}

void SetDrawSurroundings(bool setActive_01, bool setActive_02, bool setTexture)
{
    for (const Ref<Object>& near : {surroundings_01, moving, terrain})
        SetActive(near, setActive_01);
    SetActive(surroundings_02, setActive_02);
    // With everything hidden the materials can wait, since the next call that shows any of it sets
    // them.
    if (!setActive_01 && !setActive_02)
        return;

    const gfx::MaterialRef material = sceneryMaterial(setTexture);
    // An empty material has each renderer take back its own. The sets cover all four objects,
    // including any that is hidden now.
    for (const SceneryMaterials& materials : sceneryMaterials)
        materials.replaceWith(material);
}

void SetStadium()
{
    // Any setting but 1 leaves empty references, by which `showStadium` hides every part even when
    // asked to show them.
    Stadium = saveSettings.setting_Stadium == 1 ? Stadium_LowPoly : decltype(Stadium){};
    SetCamera("GUI_OnSlider.SetStadium", true);
}

void SetCameraEffects()
{
    const bool isOn = saveSettings.setting_DrawQuality >= Everything;
    switchIfPresent(effectChromaticAberration, isOn);
    switchIfPresent(effectSunShafts, isOn);
    switchIfPresent(effectTiltShift, isOn);
    // Depth of field is only ever switched off here. At the top level it stays as it was, whereas
    // tilt shift is switched on.
    if (!isOn)
        switchIfPresent(effectDOF, false);
}

// Sets the three effects apart from one another and without regard to the quality level; a later
// `SetCameraEffects` overrides the tilt shift.
void OnSlider_SetDOF(bool tiltShift, bool DOF, bool DOF_deprecated)
{
    switchIfPresent(effectTiltShift, tiltShift);
    switchIfPresent(effectDOF, DOF);
    switchIfPresent(effectDOF_deprecated, DOF_deprecated);
}

}
