/*
 * Starts sprints and slide tackles without moving anybody itself. Both methods set
 * speedCheck_Timer to 0, and what they leave in controlSpeedModifier is applied once by the next
 * speed roll. A slide also sets a direction and two stop timers, which the steering code follows
 * until he gets up.
 */
#include "ai/play.h"
#include "career/achievement_id.h"
#include "match/gestures/user_actions.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/footballer/rig.h"
#include "shell/audio_manager.h"
#include "shell/globals/game_settings.h"
#include "shell/helpers/random_draws.h"
#include "squad/abilities_manager.h"
#include "squad/member.h"

using namespace play;

namespace {

/// What goes into a sprint's roll.
struct Effort {
    int bonus = 0;
    float modifier = Game_Settings::SprintModifier;
};

// The user's first taps in the sprint window are easy, and each further one is harder.
Effort countUsersSprint()
{
    Soccer::Sprints_Timer_LastSprint = Soccer::Sprints_Timer;
    Soccer::Sprints_Player.push_back(Soccer::Sprints_Timer);

    const int count = static_cast<int>(Soccer::Sprints_Player.size());
    // The first four taps give bonuses of 3, 1, -1 and -3; the fifth gives -5 and the sixth -6.
    // The modifier drops as well, to 0.75 of its value on the fourth and to half from the fifth.
    Effort effort{count < 5 ? 5 - 2 * count : -count};
    if (count >= 4)
        effort.modifier *= count == 4 ? 0.75f : 0.5f;
    return effort;
}

bool isLearningToSprint()
{
    return Tutorial_Manager::tutorial_testControlsWhilstPaused &&
           Tutorial_Manager::stateOf(Tutorial_Manager::tap_sprint) == g_TutorialState::IN_PROGRESS;
}

void burst(Player& player, float factor)
{
    player.match_Var.controlSpeedModifier = factor;
    player.add_MatchRating(Match_Rating::SPEED);
    player.trail_sprint_on = true;
}

void dawdle(Player& player, Match_Rating rating)
{
    player.match_Var.controlSpeedModifier = Game_Settings::SprintModifier_Fail;
    player.add_MatchRating(rating);
}

bool givesUp(const Member& member, int opposition, int bonus)
{
    const int potential = maths::truncateToInt(member.potential);
    const int strain = Game_GlobalFunc::RandomSkew(0, potential, opposition);
    // With potential 20 and a bonus of -3 the limit is 17, and a strain of 12 counts as 18, so he
    // gives up. At a bonus of -1 the limit is 19 and 12 stays 12.
    return (bonus <= -3 ? maths::truncateToInt(strain * 1.5f) : strain) >= potential + bonus;
}

}

void Player::doSprint(bool playerInitiated)
{
    if (!match().ballInPlay || clocks::now() < match_Var.sprint_Timer)
        return;

    match_Var.speedCheck_Timer = 0;
    match_Var.sprint_Timer = clocks::now() + 0.5f;
    Effort effort = playerInitiated ? countUsersSprint() : Effort{};
    if (isOnWing())
        effort.bonus += 5;

    const MemberPtr& member = match_Var.member_MatchOnly;
    // Comes first so that neither laziness nor a lost roll can spoil the tutorial step.
    if (isLearningToSprint()) {
        burst(*this, Game_Settings::SprintModifier_Success * 1.4f);
    } else if (Game_GlobalFunc::RandomRollAbility(this, Special::LAZY)) {
        dawdle(*this, Match_Rating::LAZY);
    } else if (rollCompare(Attribute::SPEED, opposingQuality(*this), effort.modifier, this, 0, effort.bonus)) {
        burst(*this, Game_Settings::SprintModifier_Success);
        if (member)
            member->changeFitness(-0.1f * drawWhole(2, 7), false);
        // If he loses the roll but does not give up, controlSpeedModifier is left alone, and the
        // tap brings only a fresh speed roll.
        countAchievement(*team, AchievementID::SPEED);
    } else if (member && givesUp(*member, opposingQuality(*this), effort.bonus)) {
        dawdle(*this, Soccer::Sprints_Player.size() < 5 ? Match_Rating::LAZY : Match_Rating::LAZY_TOO_MUCH_SPRINT);
    }
}

void Player::doSlideTackle(Vec3 slideDirection, float slideModifier)
{
    if (match_Var.slide)
        return;

    playerRigScript->Tackle_Slide();
    match_Var.speedCheck_Timer = 0;
    match_Var.controlSpeedModifier = Game_Settings::SlideTackleModifier;

    const Vec3 direction = maths::normalized(slideDirection);
    // The input is flat in x and y, while the pitch lies in x and z, so {0.6, 0.8, 0} becomes
    // {0.6, 0, 0.8}.
    match_Var.slide_direction = {direction.x, 0, direction.y};
    // He slides until the first timer, lies still until the second, 1 to 2 later, and then getUp
    // ends the slide. A slideModifier of 2 doubles the sliding time to 0.35.
    match_Var.stop_Timer_start = clocks::now() + 0.175f * slideModifier;
    match_Var.stop_Timer_end = match_Var.stop_Timer_start + rng::real(1, 2);
    match_Var.slide = true;
    AudioManager::playSound(AudioManager::soundFX_slide);
}
