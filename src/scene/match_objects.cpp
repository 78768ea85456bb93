#include "scene/match_objects.h"

#include "engine/core/stage.h"
#include "match/controller.h"
#include "match/gestures/game_controls.h"
#include "scene/ball_template.h"

namespace scene {

void authorMatch()
{
    stage::create("Game_Controls").add<Game_Controls::Controller>();

    auto& soccer = stage::create("Match").add<Soccer::Controller>();
    soccer.Prefab_Ball = makeBallTemplate();
    addBallShadow();
}

}
