/*
 * Moves the settings sliders and reads back what the scenery, shadows and effects became. The
 * fixture sets up the stadium and the camera effects first, because the levels act on both. The
 * tests cover the levels themselves, the automatic adaptation, the stadium setting and the colour
 * scheme, the last two of which must hold alongside the quality level.
 */
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "presentation/camera/camera_effects.h"
#include "presentation/settings/draw_quality.h"
#include "presentation/settings/sliders.h"
#include "shell/game_quality.h"
#include "shell/save/save_settings.h"
#include "support/world_fixture.h"

namespace {

using namespace Soccer;
using namespace GUI_OnSlider;

// Judges the object by one renderer found through it, so a piece with several is represented by
// that one.
bool isDrawn(const Ref<Object>& object)
{
    return object->getBelow<gfx::Renderer>()->isShown();
}

class DrawQuality : public WorldTest {
protected:
    DrawQuality()
    {
        SetStadium();
        UpdateCameraEffects();
    }
};

TEST_F(DrawQuality, EachLevelSwitchesItsPiecesGoingUpAndDown)
{
    // A piece's state at the levels 0 to 5.
    const struct {
        const char* name;
        // One digit per level, with the level as index. Anti-aliasing reads \"000024\": 2 at level
        // 4, and 4 at level 5 or at 9, which is clamped to 5.
        std::string_view levels;
        std::function<int()> state;
    } pieces[] = {
        {"stadium", "011111", [] { return isDrawn(Stadium_LowPoly[3].Lights); }},
        {"posts", "011111", [] { return isDrawn(Goal_02->child("Posts")); }},
        {"net", "111111", [] { return isDrawn(Goal_02->child("Net")); }},
        {"fine lines", "001111", [] { return Soccer_Lines_Sprite->sprite == Pitch_High; }},
        {"scale of lines", "881111", [] { return static_cast<int>(Soccer_Lines_Sprite->object().localScale().x); }},
        {"terrain", "001111", [] { return terrain->isActive(); }},
        {"far surroundings", "000111", [] { return surroundings_02->isActive(); }},
        {"still water", "001110", [] { return Soccer::Water_LowPoly_Static->isActive(); }},
        {"waves", "000001", [] { return Soccer::Water_LowPoly->isActive(); }},
        {"painted shadows", "000110", [] { return fakePlayerShadows; }},
        {"footballers' shadows", "000001", [] { return debugPlayerShadows; }},
        {"sun's shadows", "000011", [] { return Sun->shadows == gfx::Light::Shadows::Hard; }},
        {"anti-aliasing", "000024", [] { return gfx::antiAliasing(); }},
        {"tilt shift", "000001", [] { return effectTiltShift->isEnabled(); }},
    };
    // Levels 1 to 4 are reached from below and from above, so a piece that is switched on but not
    // off again shows up on the way down.
    for (const int level : {-1, 0, 1, 2, 3, 4, 5, 9, 4, 3, 2, 1, 0}) {
        OnSlider_Setting_DrawQuality(static_cast<float>(level));
        for (const auto& piece : pieces)
            EXPECT_EQ(piece.state(), piece.levels[std::clamp(level, 0, 5)] - '0') << piece.name << " at " << level;
    }
}

TEST_F(DrawQuality, OnlyANewLevelStopsTheAdaptation)
{
    // A value of 3.5 does not count as a new level here, so the adaptation may go on.
    OnSlider_Setting_DrawQuality(3.5f);
    EXPECT_FALSE(Game_Quality::stop);
    OnSlider_Setting_DrawQuality(4);
    EXPECT_TRUE(Game_Quality::stop);
}

TEST_F(DrawQuality, TheStadiumSettingHidesItAtEveryLevel)
{
    OnSlider_Setting_Stadium(0);
    // The highest level must not bring back a stadium that the setting has hidden.
    OnSlider_Setting_DrawQuality(5);
    for (const StadiumSide& side : Stadium_LowPoly)
        EXPECT_TRUE(std::ranges::none_of(side.parts(), isDrawn));

    OnSlider_Setting_Stadium(1);
    for (const StadiumSide& side : Stadium_LowPoly)
        EXPECT_TRUE(std::ranges::all_of(side.parts(), isDrawn));
}

TEST_F(DrawQuality, TheCleanSchemeReplacesTheScenerysMaterialsUntilItIsLeft)
{
    const Ref<gfx::MeshRenderer> land = terrain->getBelow<gfx::MeshRenderer>();
    // A copy, since the renderer's own list is about to be overwritten.
    const std::vector<gfx::MaterialRef> own = land->materials;

    saveSettings.setting_ColorScheme = 1;
    SetDrawQuality();
    // The number of slots must stay, because each part of the mesh takes its material by position.
    EXPECT_EQ(land->materials, std::vector(own.size(), mat_NoTexture));
    saveSettings.setting_ColorScheme = 2;
    SetDrawQuality();
    EXPECT_EQ(land->materials, own);
}

}
