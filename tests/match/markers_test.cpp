#include "engine/render/lines.h"
#include "match/markers.h"
#include "presentation/shapes/shape.h"
#include "presentation/shapes/shape_dashed.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/colors.h"
#include "support/pitch_fixture.h"

namespace {

using Soccer::ball_marker, Soccer::circle_Possession, Soccer::circle_TacklerDashed;

class Markers : public PitchFixture {
protected:
    /// Whether the ball's, the carrier's and the tackler's marks show, after the markers' step.
    static std::string marksShown()
    {
        Match::updatePlayerMarkers();
        std::string marks;
        for (const bool isShown : {ball_marker->rend->isEnabled(), circle_Possession->rend->isEnabled(),
                                   circle_TacklerDashed->object().isActive()})
            marks += isShown ? 'x' : '.';
        return marks;
    }
};

TEST_F(Markers, TheyMarkTheLooseBallTheCarrierInHisColoursAndTheTacklerAndAllGoInAPause)
{
    kickOffAmongStatues();
    match().playerControl = own(4);

    giveBall(rival(9), 10, 5);
    EXPECT_EQ(marksShown(), ".xx");
    EXPECT_EQ(circle_Possession->color01, Game_GlobalFunc::sideColor(false));
    EXPECT_EQ(Vec2(toKickPlane(circle_Possession->object().position())), Vec2(10, 5));

    // The user's side on the ball controls nobody else.
    giveBall(own(6), -10, 5);
    EXPECT_EQ(marksShown(), ".x.");
    EXPECT_EQ(circle_Possession->color01, Game_GlobalFunc::sideColor(true));

    Game_GlobalVar::gamePaused = true;
    EXPECT_EQ(marksShown(), "...");
    Game_GlobalVar::gamePaused = false;

    // A dead ball that nobody has picked up yet.
    match().releaseBall();
    match().ballInPlay = false;
    EXPECT_EQ(marksShown(), "x..");
    match().ballInPlay = true;
    match().playerControl = own(4);
    EXPECT_EQ(marksShown(), "x.x");
}

}
