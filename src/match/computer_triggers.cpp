// The computer's side has no finger to tap and swipe with: these rolls make it sprint and slide.

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "network/session.h"
#include "shell/globals/game_settings.h"
#include "squad/team.h"

#include <array>

using namespace Game_Settings;

namespace {

/// A slide is tried only between these distances from the carrier.
constexpr float nearestSlide = 2;
constexpr float farthestSlide = 7.5f;
/// How far, each way, an ordinary slide may be aimed beside him.
constexpr int slideScatter = 4;

float atDifficulty(const std::array<float, 5>& byLevel)
{
    // Levels 1 to 5 map to indexes 0 to 4. A difficulty of 0 counts as 1 and one of 7 as 5, so the
    // index stays in range.
    return byLevel[maths::clamp(Match::Difficulty(), 1, 5) - 1];
}

/// One of the last men, and the ball has passed him by more than `margin`.
bool isBeatenDefender(const Player& player, float margin)
{
    return player.match_Var.teammatesAhead >= 8 && player.match_Var.aheadOfBall > margin;
}

void considerSprint(Match& match)
{
    const bool hasBall = match.teamInPossession == Soccer::teamOpponent && match.playerInPossession;
    // With the ball the carrier is the one to sprint, without it the footballer in
    // playerControl_Client.
    Player* runner = (hasBall ? match.playerInPossession : match.playerControl_Client).get();
    if (!runner || clocks::now() < match.AI_sprint_checkTimer)
        return;

    const auto roll = static_cast<float>(match.AI_Random_Roll);
    // A carrier with fewer than two team-mates ahead sprints whatever the roll; a beaten defender
    // also needs a roll below the emergency chance.
    const bool isUrgent = hasBall ? runner->match_Var.teammatesAhead < 2
                                  : roll < AI_SprintChance_Emergency && isBeatenDefender(*runner, 1);
    if (isUrgent || roll < Match::AI_Sprint())
        runner->doSprint(false);
    // Set whether or not he sprinted, so the chance counts once per interval and not once per
    // update.
    match.AI_sprint_checkTimer = clocks::now() + AI_Sprint_Timer;
}

void considerSlide(Match& match)
{
    Player* tackler = match.playerControl_Client.get();
    const Player* carrier = match.playerInPossession.get();
    if (!tackler || !carrier || tackler->isGoalkeeper() || carrier->isGoalkeeper() ||
        clocks::now() < match.AI_slideTackle_checkTimer)
        return;

    Vec3 direction = toKickPlane(carrier->position() - tackler->position());
    // Returns before the timer is set, so a slide can be tried as soon as the gap fits.
    if (const float gap = length(direction); gap <= nearestSlide || gap >= farthestSlide)
        return;

    const auto roll = static_cast<float>(match.AI_Random_Roll);
    // A beaten defender aims straight at the carrier. If this test fails, the same roll is still
    // held against the ordinary chance, whose slide is scattered.
    if (roll < AI_SlidingTackle_EmergencyChance && isBeatenDefender(*tackler, 2)) {
        tackler->doSlideTackle(direction, 1);
    } else if (roll < Match::AI_SlideTackle()) {
        direction.x += static_cast<float>(rng::whole(-slideScatter, slideScatter + 1));
        direction.y += static_cast<float>(rng::whole(-slideScatter, slideScatter + 1));
        tackler->doSlideTackle(direction, 1);
    }
    match.AI_slideTackle_checkTimer = clocks::now() + AI_SlidingTackle_Timer;
}

}

void Match::InProgressAI()
{
    if (Soccer::isServer)
        return;

    // The roll is out of 1000, so a chance of 250 comes up about one time in four. It must be
    // drawn before each helper, which reads it from the match.
    AI_Random_Roll = rng::whole(0, 1000);
    considerSprint(*this);
    // A fresh roll keeps the two decisions apart; with a shared one, a low number would favour a
    // sprint and a slide together.
    AI_Random_Roll = rng::whole(0, 1000);
    considerSlide(*this);
}

float Match::AI_Sprint()
{
    return atDifficulty({AI_SprintChance_League01, AI_SprintChance_League02, AI_SprintChance_League03,
                         AI_SprintChance_League04, AI_SprintChance_League05});
}

float Match::AI_SlideTackle()
{
    return atDifficulty({AI_SlidingTackleChance_League01, AI_SlidingTackleChance_League02,
                         AI_SlidingTackleChance_League03, AI_SlidingTackleChance_League04,
                         AI_SlidingTackleChance_League05});
}
