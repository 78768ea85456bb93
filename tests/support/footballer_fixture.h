#pragma once

#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "support/pitch_fixture.h"

/// A match among statues, in which a test places footballers and runs their frames one by one.
/// The user's side attacks positive z.
class FootballerFixture : public PitchFixture {
protected:
    void SetUp() override
    {
        PitchFixture::SetUp();
        kickOffAmongStatues();
        Soccer::teamPlayer->match_Var.pitchHalf = Football::Pitch_Half::UP;
        Soccer::teamOpponent->match_Var.pitchHalf = Football::Pitch_Half::DOWN;
        match().endDeadBall();
    }

    void TearDown() override { rng::setSource({}); }

    static void stand(Player& player, float x, float z) { player.object().setPosition({x, 1, z}); }

    /// The ball runs loose from that footballer's kick.
    static void playedBy(Player& kicker, Vec3 at, Vec3 velocity = {})
    {
        match().endDeadBall();
        match().playerInPossession = nullptr;
        match().playersPrevPossession = {kicker};
        match().teamInPossession = kicker.team;
        match().teamLastTouched = nullptr;
        Soccer::ball_InPossession_Timer = 0;
        ball().object().setPosition(at);
        ball().rigid_body->velocity = velocity;
    }

    /// Makes every draw the lowest or the highest by turns, so that the next contest goes one way.
    static void rigDraws(std::vector<double> draws)
    {
        rng::setSource([draws, next = std::size_t{0}]() mutable { return draws[next++ % draws.size()]; });
    }
    static void loseNextRoll() { rigDraws({0, 0.9999}); }
};
