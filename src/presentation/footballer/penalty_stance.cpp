/*
 * Holds the taker's figure off its footballer while a penalty waits, then slides it back once the
 * kick is taken or the penalty camera goes off. `figure_` outlasts the waiting, so the return can
 * finish over several frames.
 */
#include "presentation/footballer/penalty_stance.h"

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/render/renderer.h"
#include "match/controller.h"
#include "match/match.h"
#include "presentation/camera/cameras.h"

namespace {

constexpr Vec3 stride{-1.15f, 0, -0.5f};
constexpr float strikeSeconds = 0.1f;

Player* waitingTaker()
{
    const Match* match = Soccer::matchCurrent.get();
    if (!match || match->deadBall != Football::DeadBall::PENALTY || match->penalty_kicked)
        return nullptr;
    return Soccer::Camera_Penalty->isEnabled() ? match->penalty_taker.get() : nullptr;
}

}

void PenaltyStance::lateUpdate()
{
    const Player* taker = waitingTaker();
    if (taker && !figure_)
        figure_ = taker->object().getBelow<gfx::SkinnedMeshRenderer>()->object();
    if (!figure_)
        return;

    // Should another man become the taker, the old figure fails this test and goes home first; the
    // new one is picked up afterwards.
    if (taker && figure_->getAbove<Player>().get() == taker)
        return figure_->setLocalPosition(stride);

    // The stride is about 1.25 long, so a frame of 0.02 seconds covers 0.25 of it and the return
    // takes about five frames.
    const float step = length(stride) * clocks::frameTime() / strikeSeconds;
    figure_->setLocalPosition(maths::moveTowards(figure_->localPosition(), {}, step));
    if (figure_->localPosition() == Vec3{})
        figure_ = nullptr;
}
