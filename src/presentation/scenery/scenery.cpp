/*
 * Finds the objects of the scene by name and keeps them in the `Soccer` globals, through which the
 * rest of the program reaches the scenery. `FindScenery` has to run before code that uses them,
 * since `SetDrawQuality`, for one, follows `Sun` and `Moon` unchecked. `SceneryMaterials`
 * remembers what each renderer wore, so that a replacement can be undone, and `showStadium`
 * switches the stands' renderers.
 */
#include "presentation/scenery/scenery.h"

#include "engine/core/objects/stage.h"
#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "menus/widgets/painters.h"
#include "presentation/scenery/day_night_cycle.h"
#include "presentation/scenery/earth.h"
#include "shell/globals/global_colors.h"
#include "shell/helpers/scene_objects.h"

SceneryMaterials::SceneryMaterials(const Ref<Object>& root)
{
    // A missing root gives an empty set, on which `replaceWith` does nothing.
    if (!root)
        return;
    // The lists are taken as they are now, so this must happen before the first replacement;
    // otherwise the replacement would pass for the renderer's own.
    for (const Ref<gfx::MeshRenderer>& renderer : root->getAllBelow<gfx::MeshRenderer>())
        originals_.emplace_back(renderer, renderer->materials);
}

void SceneryMaterials::replaceWith(const gfx::MaterialRef& material) const
{
    for (const auto& [renderer, own] : originals_) {
        // Filling keeps the number of slots, which may differ between renderers.
        if (material)
            std::ranges::fill(renderer->materials, material);
        else
            renderer->materials = own;
    }
}

namespace Soccer {
namespace {

void findPitch()
{
    Soccer_Objects = stage::find("Soccer/Objects");
    Soccer_Grass_Sprite = stage::find<gfx::SpriteRenderer>("Grass_Sprite");
    Soccer_Lines_Sprite = stage::find<gfx::SpriteRenderer>("Lines_Sprite");
    // The quality setting rescales the lines from this value, so it must be read while the sprite
    // still has its own scale.
    Soccer_Lines_Sprite_Scale = Soccer_Lines_Sprite->object().localScale();

    Goal_01 = stage::find("Goal_01");
    Goal_02 = stage::find("Goal_02");
    // Both goals have parts of the same names, so each search stays within one goal.
    goalDown_Net = stage::findIn<physics::Collider>(*Goal_01, "Net");
    goalUp_Net = stage::findIn<physics::Collider>(*Goal_02, "Net");
    Goal_01_Posts = stage::findIn<GUIColorMaterial>(*Goal_01, "Posts");
    Goal_01_Netting = stage::findIn<GUIColorMaterial>(*Goal_01, "Netting");
    Goal_02_Posts = stage::findIn<GUIColorMaterial>(*Goal_02, "Posts");
    Goal_02_Netting = stage::findIn<GUIColorMaterial>(*Goal_02, "Netting");
}

void findIsland()
{
    surroundings_01 = stage::find("Combined_Surroundings_01");
    surroundings_02 = stage::find("Combined_Surroundings_02");
    moving = stage::find("Quillon_Stadium_Moving");
    terrain = stage::find("Terrain");
    // Built only now, as each set collects its renderers from an object found above.
    sceneryMaterials = {SceneryMaterials(surroundings_01), SceneryMaterials(surroundings_02), SceneryMaterials(moving),
                        SceneryMaterials(terrain)};
    Water_LowPoly = stage::find("Water_LowPoly");
    Water_LowPoly_Static = stage::find("Water_LowPoly_Static");
}

void findStadium()
{
    // The order fixes the index of each side, and the lights are numbered by it from 1: North has
    // index 1, with `Stadium_Seating_North` and `Stadium_Light_02`.
    constexpr std::array sides{"East", "North", "West", "South"};
    const Ref<Object> stadium = stage::find("Quillon_Stadium");
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const auto part = [&](const char* kind) {
            return stadium->child(fmt::format("Stadium_{}_{}", kind, sides[i]));
        };
        Stadium_LowPoly[i] = {part("Seating"), part("Seats"), part("Roof"),
                              stadium->child(fmt::format("Stadium_Light_{:02}", i + 1))};
    }
    Stadium_Collision = stadium->getAllBelow<physics::Collider>();
}

}

void FindScenery()
{
    Earth = stage::find<Earth_script>("lowpoly_earth");
    findPitch();
    findIsland();
    findStadium();
    Sun = stage::find<gfx::Light>("Sun");
    Moon = stage::find<gfx::Light>("Moon");
    dayNightCycle = stage::find<DayNightCycle>("DayNightCycle");
    gfx::ambient.intensity = Game_GlobalVar::ColorAmbientIntensity_Default;
}

}

void Game_GlobalFunc::showStadium(bool active)
{
    for (std::size_t side = 0; side < Soccer::Stadium.size(); ++side) {
        // The loop goes over all the parts and not only the allowed ones, so that those which the
        // setting rules out get hidden. `parts` lists both in the same order, and an empty
        // reference in `allowed` means hidden.
        const auto all = Soccer::Stadium_LowPoly[side].parts(), allowed = Soccer::Stadium[side].parts();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i])
                setChildRenderers(all[i], active && allowed[i]);
        }
    }
}
