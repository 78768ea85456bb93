/*
 * Builds plants, rocks and clouds from a few coarse shapes each, leaving open the ends that lie in
 * the ground or inside another piece.
 */
#include "scene/models/scenery/nature.h"

#include "scene/models/scenery/palette.h"

namespace scene::models {

void leafyTree(MeshKit& kit, Color leaves)
{
    kit.color(paints::bark).cylinder({0, -1, 0}, {0, 3.5f, 0}, 0.6f, 0.4f, 3, false);
    kit.color(leaves).ball({0, 5.2f, 0}, {3.4f, 3.3f, 3.4f});
}

void pine(MeshKit& kit, Color needles)
{
    kit.color(paints::bark).cylinder({0, -1.5f, 0}, {0, 4, 0}, 0.8f, 0, 3, false);
    kit.color(needles).cylinder({0, 1.4f, 0}, {0, 8, 0}, 3.2f, 0, 5, false);
    // Starts at 5, inside the lower cone, which has narrowed to about 1.45 there, so this one juts
    // out as a second tier.
    kit.color(needles.shaded(1.12f)).cylinder({0, 5, 0}, {0, 11, 0}, 2.3f, 0, 5, false);
}

void palm(MeshKit& kit)
{
    constexpr Vec3 knee{0.4f, 4, 0}, crown{1.6f, 8, 0};
    kit.color(paints::timber).cylinder({0, -1, 0}, knee, 0.55f, 0.4f, 3, false);
    // Shares the knee and its radius of 0.4 with the piece below, so the bent trunk has no step.
    kit.cylinder(knee, crown, 0.4f, 0.3f, 3, false);
    for (int frond = 0; frond < 6; ++frond) {
        const auto frame = kit.at(crown, {0, frond * 60.0f, 0});
        constexpr Vec3 left{-1.1f, 0.8f, 2.2f}, right{1.1f, 0.8f, 2.2f}, tip{0, -1, 5};
        // The index is 0 or 2, so two greens alternate round the crown.
        kit.color(paints::leaves[frond % 2 * 2]).triangle({}, left, right).triangle(left, tip, right);
        // The same two triangles in reverse order, so that the frond can also be seen from below.
        kit.triangle({}, right, left).triangle(right, tip, left);
    }
}

void boulder(MeshKit& kit)
{
    kit.color(paints::rock).lathe({}, {{1.1f, -0.6f}, {0.7f, 0.65f}, {0, 0.95f}}, 5);
}

void cloud(MeshKit& kit)
{
    kit.color(colors::white).ball({0, 3, 0}, {15, 10, 12}).ball({-15, 0, 2}, {12, 6.5f, 9});
    kit.ball({14, 0.5f, -1}, {12, 7.5f, 10}).ball({25, -1.5f, 1}, {8, 4, 6});
}

}
