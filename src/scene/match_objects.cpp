#include "scene/match_objects.h"

#include "engine/core/objects/stage.h"
#include "match/controller.h"
#include "match/gestures/game_controls.h"
#include "scene/ball_template.h"
#include "scene/models/footballer.h"
#include "scene/network_objects.h"

namespace scene {

// Sets up the match: the gestures' controller, then the match's controller with its templates, and
// last the ball's shadow. The templates are assigned after `add` has returned, so code that runs
// inside `add` cannot count on them.
void authorMatch()
{
    stage::create("Game_Controls").add<Game_Controls::Controller>();

    auto& soccer = stage::create("Match").add<Soccer::Controller>();
    soccer.Prefab_Ball = makeBallTemplate();
    soccer.Prefab_Player = footballerTemplate();
    soccer.Prefab_Player_Text = labelTemplate();
    soccer.Prefab_Match_MP = networkMatchTemplate();
    soccer.Prefab_Object_MP = footballerProxyTemplate();
    soccer.Prefab_Shape = shapeTemplate();
    soccer.Prefab_ShapeDashed = dashedShapeTemplate();
    addBallShadow();
}

}
