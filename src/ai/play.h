#pragma once

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "shell/debug_log.h"
#include "squad/team.h"

enum class AchievementID;

/// The vocabulary that the footballers' code shares. All of it expects a match and a ball.
namespace play {

using Football::Attribute;
using Football::DeadBall;
using Football::Match_Rating;
using Football::Pitch_Across;
using Football::Pitch_Half;
using Football::Pitch_Length;
using Football::Special;

inline constexpr float halfWidth = Football::pitchBounds.width / 2;
inline constexpr float halfLength = Football::pitchBounds.height / 2;
inline constexpr float quarterLength = halfLength / 2;
/// Nearer than this, a footballer can play the ball.
inline constexpr float reach = 2;

/// The match or practice in play.
inline Match& match()
{
    return *Soccer::matchCurrent;
}

/// Whether that side has the ball, or had it last while it runs loose.
inline bool hasPossession(const Team& team)
{
    return &team == match().teamInPossession.get();
}

inline bool isCarrier(const Player& player)
{
    return match().playerInPossession == &player;
}

/// Whether the dead ball is his to play.
inline bool isRestartTaker(const Player& player)
{
    return match().restartPlayer == &player;
}

/// The three inner columns of a formation; `isWide` is the two outer ones.
inline bool isCentral(Pitch_Across across)
{
    return across == Pitch_Across::CL || across == Pitch_Across::CC || across == Pitch_Across::CR;
}

inline bool isWide(Pitch_Across across)
{
    return across == Pitch_Across::L || across == Pitch_Across::R;
}

/// A carrier whose last speed roll was slow is looking for a pass, and passes better.
inline bool isHoldingUp(const Player& carrier)
{
    return carrier.match_Var.velocity_unmodified <= carrier.match_Var.velocity_lookingForPass;
}

/// A whole number from `low` to `high`, both included.
inline float drawWhole(int low, int high)
{
    return static_cast<float>(rng::whole(low, high + 1));
}

/// The last to have had the ball before its carrier, or null.
Player* previousCarrier();
float ballSpeed();
/// A shoot-out or the penalty practice.
bool isPenalties();
/// The computer's side in practice, whose keeper goes easy on the user.
bool isSparring(const Team& team);
int opposingQuality(const Player& player);

/// What receiving a through ball adds to his next kick; nothing for a footballer without a member.
float receiverBonus(const Player& player);

/// The help that a user in the fifth tier or below gets: `regular`, or `beginner` in a career's first weeks; else 1.
float lowTierHelp(float regular, float beginner);

/// Counts an event towards an achievement, if it was the user's side's in a real match.
void countAchievement(const Team& team, AchievementID achievement);

/// Logs a line about a footballer, formatted only if it is kept.
template <class... Values>
void log(const Player& player, int priority, fmt::format_string<Values...> pattern, Values&&... values)
{
    if (Debug_Log::wants(priority))
        Debug_Log::Out(fmt::vformat(pattern, fmt::make_format_args(values...)), priority, &player.object());
}

}
