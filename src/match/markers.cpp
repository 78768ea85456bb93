/*
 * Makes the three ground markers and keeps them under the loose ball, its carrier and the user's
 * tackler. CreateMarkers has to run first, because the other functions use the markers untested.
 * Match::updatePlayerMarkers then reads the current match and tells each helper whom to mark,
 * where null or false means hide.
 */
#include "match/markers.h"

#include "ai/player.h"
#include "engine/core/objects/stage.h"
#include "engine/render/lines.h"
#include "match/ball/ball.h"
#include "match/controller.h"
#include "match/match.h"
#include "presentation/shapes/shape.h"
#include "presentation/shapes/shape_dashed.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/colors.h"
#include "squad/team.h"

using namespace Game_GlobalVar;

namespace Soccer {
namespace {

Ref<Shape_Script> makeCircle(std::string name, float radius)
{
    Object& object = stage::copy(*soccer->Prefab_Shape);
    object.name = std::move(name);
    // A quarter turn about x lays the circle on the ground.
    object.setEuler({90, 0, 0});

    const Ref<Shape_Script> circle = stage::componentOf<Shape_Script>(object);
    circle->type = Shape_Script::shapeType::CIRCLE;
    circle->radiusOfCircle = radius;
    return circle;
}

// Takes only x and z from the footballer, so the circle stays on the ground whatever his own
// height.
Vec3 groundUnder(const Player& player)
{
    return {player.position().x, Ball::groundHeight, player.position().z};
}

// The ball is read only when `isLoose` is true, so the caller must have made sure that it exists.
void markBall(bool isLoose)
{
    ball_marker->rend->setEnabled(isLoose);
    // One radius below the centre is the ball's lowest point, so the marker rises with a ball in
    // flight: a centre at 3 with a radius of 0.2 puts it at 2.8.
    if (isLoose)
        ball_marker->object().setPosition(ball->getPos() - maths::up * ball->rigid_body->radius);
}

void markCarrier(const Player* carrier, bool isUsers)
{
    // Switches the renderer, whereas ShowOnPitchPlayers switches the object; the circle is seen
    // only when both are on.
    circle_Possession->rend->setEnabled(carrier != nullptr);
    if (!carrier)
        return;

    circle_Possession->object().setPosition(groundUnder(*carrier));
    const Color color = Game_GlobalFunc::sideColor(isUsers);
    circle_Possession->setColor(color, color, isUsers ? "Player" : "Opponent");
}

void markTackler(const Player* tackler)
{
    // Switches the object itself, as ShowOnPitchPlayers does, so the later of the two calls wins.
    circle_TacklerDashed->object().setActive(tackler != nullptr);
    if (!tackler)
        return;

    circle_TacklerDashed->object().setPosition(groundUnder(*tackler));
    circle_TacklerDashed->color = Game_GlobalFunc::sideColor(true);
}

}

void CreateMarkers()
{
    ball_marker = makeCircle("Ball_Marker", Game_Settings::Marker_BallRadius);
    ball_marker->alpha = 0.5f;
    ball_marker->setColor(ColorDefault, ColorDefault, "Ball");

    circle_Possession = makeCircle("Shape_Player_InPossession", Game_Settings::Marker_InPossessionRadius);

    Object& dashed = stage::copy(*soccer->Prefab_ShapeDashed);
    dashed.name = "ShapeDashed_Player_Tackler";
    circle_TacklerDashed = stage::componentOf<ShapeDashed_Script>(dashed);
    circle_TacklerDashed->type = ShapeDashed_Script::shapeType::DASHED_CIRCLE;
    circle_TacklerDashed->radiusOfCircle = Game_Settings::Marker_TacklerRadius;
    // Comes last because it needs both circles. The ball's marker is left to the first update.
    HidePlayerMarkers();
}

void HidePlayerMarkers()
{
    // The side is not read when there is no carrier, so either value would do.
    markCarrier(nullptr, false);
    markTackler(nullptr);
}

}

void Match::updatePlayerMarkers()
{
    using namespace Soccer;
    const Match* match = matchCurrent.get();
    if (!match)
        return;

    const Player* carrier = match->playerInPossession.get();
    const bool isLive = isPlaying() && !gamePaused;
    // Does not depend on `isLive`: a loose ball is marked outside play too, unless the game is
    // paused.
    markBall(ball && !carrier && !gamePaused);
    markCarrier(isLive ? carrier : nullptr, match->teamInPossession == teamPlayer);
    // At a dead ball the tackler is marked only once somebody has the ball.
    markTackler(isLive && (match->ballInPlay || carrier) ? match->playerControl.get() : nullptr);
}
