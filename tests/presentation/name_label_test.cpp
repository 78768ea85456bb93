/*
 * Measures the name label of a footballer on the live scene and checks that its size and height
 * stay within bounds in two practice drills. carriersName projects world points through the main
 * camera and divides pixel distances by the canvas scale, so the bounds hold whatever the
 * resolution.
 */
#include "ai/player.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/label_3d.h"
#include "presentation/footballer/player_text.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

namespace {

using NameLabel = HubTest;

/// How the name over the user's carrier looks: the height of its letters and how far it stands over him, both in
/// canvas units.
struct Looks {
    float letters = 0, over = 0;
};

// Takes the first footballer of the user's team whose name is shown; without one the result is
// empty, and the test stops there.
std::optional<Looks> carriersName()
{
    const gfx::Camera& camera = *gfx::Camera::main();
    const float pixelsPerUnit = ui::Canvas::areaFor(ui::Canvas::usualReference).pixelsPerUnit();
    for (const Ref<Player>& player : Team::TeamPlayer_list) {
        const Label3D& name = *player->playerText->Name;
        if (!name.isShown())
            continue;
        const Vec3 at = name.object().position();
        // One letter height along the camera's own up axis, so a tilted camera does not
        // foreshorten the measured height.
        const Vec3 letters = at + camera.object().up() * (name.style.size * name.unitsPerPoint);
        return Looks{distance(Vec2(camera.worldToScreen(at)), Vec2(camera.worldToScreen(letters))) / pixelsPerUnit,
                     (camera.worldToScreen(at).y - camera.worldToScreen(player->position()).y) / pixelsPerUnit};
    }
    return std::nullopt;
}

TEST_F(NameLabel, StaysReadableAndOverTheCarrierUnderAFarAndACloseCamera)
{
    for (const char* practice : {"Button_Practice_Unopposed", "Button_Practice_Penalties"}) {
        SCOPED_TRACE(practice);
        drive({"tap Button_Practice_Choose", std::string("tap ") + practice, "wait 3"});
        const std::optional<Looks> looks = carriersName();
        ASSERT_TRUE(looks);
        EXPECT_GE(looks->letters, 20);
        EXPECT_LE(looks->letters, 32);
        EXPECT_GT(looks->over, 0);
        // The bound grows with the letters: at a height of 20 the name may stand just under 60
        // over him.
        EXPECT_LT(looks->over, 3 * looks->letters) << "the letters float off him";
    }
}

}
