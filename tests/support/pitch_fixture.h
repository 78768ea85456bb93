#pragma once

#include "ai/player.h"
#include "driver/hands.h"
#include "driver/staging.h"
#include "match/ball/ball.h"
#include "match/line_up.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "squad/team.h"

#include <gtest/gtest.h>

using driver::staging::reaches, driver::staging::runTo;

/// The whole game, run to the practice hub of a new career, with ways to arrange a moment of play.
class PitchFixture : public testing::Test {
protected:
    void SetUp() override { driver::staging::openHub(3); }

    static Match& match() { return *Soccer::matchCurrent; }
    static Ball& ball() { return *Soccer::ball; }
    static Player& own(int slot) { return *Team::TeamPlayer_list.at(slot); }
    static Player& rival(int slot) { return *Team::TeamOpponent_list.at(slot); }

    /// Runs to the first frame of a match in which nobody moves or plays the ball.
    static void kickOffAmongStatues(const driver::staging::Tie& tie = {})
    {
        driver::staging::kickOff(tie);
        for (int slot = 0; slot < Team::firstEleven; ++slot) {
            for (Player* player : {&own(slot), &rival(slot)}) {
                player->setEnabled(false);
                player->colliderComponent->setEnabled(false);
                player->match_Var.distanceFromBall = Player_Match_Var::outOfSight;
            }
        }
        ball().resetBall("", 0, 0, false);
        driver::wait(1);
    }

    /// Stands the footballer on a pitch point, facing up the pitch, with the ball at his feet.
    static void giveBall(Player& player, int x, int z)
    {
        Soccer::SetPlayerCoords(&player, x, z, 0);
        match().endDeadBall();
        match().playerInPossession = player;
        match().teamInPossession = player.team;
        driver::step();
    }

    /// Has the carrier kick in a direction of the pitch.
    static void kick(Vec2 direction, float power)
    {
        constexpr float modifier = 2;
        const float length = power / Ball::flickPower(1, modifier);
        ball().onFlick({}, Vec3(maths::normalized(direction) * length, 0), modifier, true, false, true);
    }
};
