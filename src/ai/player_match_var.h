#pragma once

#include "engine/core/maths.h"
#include "engine/core/objects/ref.h"
#include "shell/football.h"
#include "squad/fwd.h"

#include <vector>

class Player;
class ShapeDashed_Script;

/// A footballer's state in the match in play; never saved.
/// A timer is a time on the fixed-step clock: it runs while the clock is below it, and 0 has run out.
struct Player_Match_Var {
    /// The distance of a footballer who may not play the ball: off the pitch, offside or lying after a slide.
    static constexpr float outOfSight = 1000;

    // Who he is.
    int ID = 0;
    int index = 0; ///< His slot in his side, 0 to 10.
    /// The squad member he plays as. The computer's sides have none and play on their quality.
    MemberPtr member_MatchOnly;
    Football::Pitch_Position pitchPosition{Football::Pitch_Length::NONE, Football::Pitch_Across::NONE};
    float inPositionModifier = 1;
    bool onPitch = true;

    // Where he is going.
    Vec3 pos_target;        ///< His place in the side's shape.
    Vec3 pos_move;          ///< The point he runs to in this frame.
    bool reset_pos = false; ///< He was placed by hand and skips one step.
    Vec3 movementVector, lookAtVector;
    bool goingForBall = false;
    float runForward_Timer = 0, runForward_X = 0, runForward_Y = 0; ///< His drift around `pos_target`, in x and z.
    float onBall_runForward_X = 0, onBall_runForward_Y = 0;         ///< His run with the ball, across and ahead.
    float deadBall_Timer = 0;
    Vec3 deadBall_movePos;
    Ref<ShapeDashed_Script> line; ///< Shows `pos_move` in the debug mode.

    // How fast.
    float velocity = 0;
    float velocity_unmodified = 0;     ///< The last speed roll, before any factor.
    float velocity_lookingForPass = 0; ///< A carrier who rolls no more than this holds the ball up.
    float rotSpeed = 10;
    float speed_Modifier = 1;
    float controlSpeedModifier = 1; ///< What a sprint, slide or dive does to the next speed roll.
    float speedCheck_Timer = 0, sprint_Timer = 0, slowed_Timer = 0;
    float stop_Timer_start = 0, stop_Timer_end = 0;      ///< He lies still between these, after a slide or a dive.
    bool wonTurnover = false, justGotPossession = false; ///< For one frame; they trigger speed abilities.

    // Contests.
    float noPossession_Timer = 0; ///< Until then the ball passes through him.
    float tackle_Timer = 0;
    bool slide = false;
    Vec3 slide_direction;
    int missedBall_count = 0;
    Vec3 positionLastDribbleCheck; ///< Zero for none.
    int dribbleCheckCount = 0;

    // Goalkeeping.
    bool gk_Dive_AttemptMade = false; ///< A dive is under way.
    bool gk_Dive = false;             ///< It is a good one.
    float gk_DiveBad_Offset = 0;      ///< How far beside the ball a bad one aims; 0 until drawn.
    float gk_Timer = 0;               ///< Until then he may not use his hands.

    // His situation, refreshed in every frame of play.
    bool isOffside = false;
    Vec3 pos_ball_kicked; ///< Where he stood at the last kick.
    float distanceFromBall = 0, distanceFromBall_Horiz = 0, distanceFromBall_Horiz_prev = 0;
    float aheadOfBall = 0;   ///< Towards the goal he attacks.
    float angleFromBall = 0; ///< His bearing from the carrier; 0 with a loose ball.
    float playerOnPitchPercentage = 0, playerWidthPercentage = 0;

    // Refreshed only for the carrier and for the other side's controlled footballer.
    float distanceToGoal = 0;
    int teammatesAhead = 0, opponentsAhead = 0;
    float distanceClosestTeammate = 0, distanceClosestOpponent = 0, opponentIntimidation = 0;
    std::vector<Ref<Player>> teammates_PassGood, teammates_PassBad;
};
