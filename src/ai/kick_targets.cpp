/*
 * Turns a decision to pass, shoot, cross or kick long into a target for the ball. Nothing is
 * kicked here: the results are left in Soccer::teammateToPassTo, kickAt, longKick and kickLong.
 * Rolls decide first whether the attempt is good or bad, and random draws then pick the teammate
 * or the spot. A failed roll therefore still gives a target, only a worse one.
 */
#include "ai/play.h"
#include "match/ball/kick_order.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/random_draws.h"
#include "shell/save/analytics.h"
#include "shell/save/save_settings.h"

using namespace play;

namespace {

// Both goals span the same x.
constexpr float leftPost = Football::pitchGoalDown.xMin();
constexpr float rightPost = Football::pitchGoalDown.xMax();
constexpr float goalWidth = Football::pitchGoalDown.width;

/// Which list a pass is drawn from, and how the log speaks of it.
struct PassKind {
    bool isGood;
    std::string_view method, name;
};

constexpr PassKind goodPass{true, "passToTeammate", "GOOD"};
constexpr PassKind badPass{false, "AI_getTeammatePassTo", "BAD"};
constexpr PassKind debugPass{true, "AI_getTeammatePassTo", "debug GOOD"};

void orderPass(Player& carrier, const PassKind& kind, bool onlyPlayersAhead)
{
    auto& options = kind.isGood ? carrier.match_Var.teammates_PassGood : carrier.match_Var.teammates_PassBad;
    // Removes them from the carrier's own list, not from a copy, so later readers see the shorter
    // list. A teammate level with the ball stays.
    if (onlyPlayersAhead)
        std::erase_if(options, [](const Ref<Player>& mate) { return mate->match_Var.aheadOfBall < 0; });
    // Returns with teammateToPassTo as it was, so an earlier target is not cleared.
    if (options.empty()) {
        log(carrier, 1, "Player.{}: no one available for {} pass", kind.method, kind.name);
        return;
    }

    // The last valid index, which is why the empty list has to be dealt with first. With one
    // option both draws run from 0 to 0.
    const int last = static_cast<int>(options.size()) - 1;
    Soccer::teammateToPassTo =
        options.at(kind.isGood ? Game_GlobalFunc::RandomSkew(0, last, 0) : Game_GlobalFunc::RandomGaussian(0, last));

    const Player_Match_Var& target = Soccer::teammateToPassTo->match_Var;
    log(carrier, 1, "Player.{}: {} pass to = {}, pass = {}, aheadOfBall = {}, distance = {}, angle = {}", kind.method,
        kind.name, target.ID, carrier.getAttribute(Attribute::PASSING), target.aheadOfBall, target.distanceFromBall,
        target.angleFromBall);
}

// A side that is behind gets two tries at hitting the target, a level side one, and a leading side none.
bool aimsOnTarget(const Player& shooter, int bonus)
{
    const float accuracy = Soccer::saveSettings.setting_AI_ShootingAccuracy * Game_Settings::ShootAIModifier *
                           (1 + receiverBonus(shooter));
    const auto hits = [&](int urgency) {
        return shooter.rollCompare(Attribute::SHOOTING, opposingQuality(shooter), accuracy, &shooter, 0,
                                   bonus + urgency);
    };

    // Two goals behind, he rolls with 10 extra and, if that fails, again with 2. From three behind
    // the first extra stays at 15. In front, neither roll is made, so the shot goes wide.
    const int deficit = -match().GetGoalDifference(*shooter.team);
    return (deficit > 0 && hits(5 * std::min(deficit, 3))) || (deficit >= 0 && hits(2));
}

float drawAcross(float width)
{
    return leftPost + rng::real(0, width * 10) / 10;
}

}

void Player::AI_getTeammatePassTo(float modifier, bool onlyPlayersAhead)
{
    if (Game_GlobalVar::debug && Game_GlobalVar::testAIPassing) {
        orderPass(*this, debugPass, false);
        return;
    }

    // Opposing quality counts for three quarters, rounded down: 70 becomes 52. Failing does not
    // cancel the pass but draws it from the bad list.
    const bool isGood = rollCompare(Attribute::PASSING, maths::truncateToInt(0.75f * opposingQuality(*this)),
                                    isHoldingUp(*this) ? modifier * 1.5f : modifier, this, 0, 0);
    orderPass(*this, isGood ? goodPass : badPass, onlyPlayersAhead);
}

void Player::AI_getShootAt(int onTarget_Modifier)
{
    float x = 0;
    if (aimsOnTarget(*this, onTarget_Modifier)) {
        // The narrower width ends the draw 0.75 before the full goal width, measured from the left
        // post.
        x = drawAcross(goalWidth - 0.75f);
        log(*this, 2, "Player.shoot: shooting on TARGET");
        ++Soccer::analytics.shot_AI_onTarget;
    } else {
        const bool isLeft = rng::whole(0, 100) < 50;
        // Even the smallest draw puts the target 1 outside the post, so a wide shot is never aimed
        // between the posts.
        x = isLeft ? leftPost - drawWhole(1, 9) : rightPost + drawWhole(1, 9);
        log(*this, 2, "Player.shoot: shooting WIDE {}", isLeft ? "left" : "right");
        ++Soccer::analytics.shot_AI_offTarget;
    }
    // In a shoot-out both sides shoot at the goal on the positive z side; otherwise each aims at
    // the end it attacks.
    Soccer::kickAt = {x, 1, match().match_in_Penalties ? halfLength : attackSign(*team) * halfLength};
}

void Player::AI_getLongKickTowards(bool kickLong)
{
    const int zone = rng::whole(0, 100);
    // Rolls of 0 to 39 go outside the left post, 40 to 79 outside the right one, and 80 to 100
    // between them.
    const float x = zone < 40   ? leftPost - drawWhole(1, 19)
                    : zone < 80 ? rightPost + drawWhole(1, 19)
                                : drawAcross(goalWidth);
    log(*this, 2, "Player.longKick: long kick {}", zone < 40 ? "left" : zone < 80 ? "right" : "center");
    Soccer::kickLong = kickLong;
    // Aimed 20 short of the goal line, so the ball drops in front of the goal.
    Soccer::longKick = {x, 1, attackSign(*team) * (halfLength - 20)};
}

void Player::AI_getCross()
{
    // Lands near the middle and at most 9 in front of the attacked goal line.
    Soccer::longKick = {drawWhole(-5, 4), 1, attackSign(*team) * (halfLength - drawWhole(0, 9))};
    log(*this, 2, "Player.AI_getCross: cross ball into center");
}
