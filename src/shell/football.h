#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/maths.h"
#include "engine/storage/xml_record.h"

/// The vocabulary of the game of football. Saves hold these members by name and the two-player match sends them by
/// number, so neither their spelling nor their order may change.
namespace Football {

/// The steps of the game's state machine. Those ending in `_ZN` belong to the tournament career, `MP_` to the
/// two-player match.
NAMED_ENUM(Game_State, NONE, BEGIN, BEGIN_END, CHOOSE_COUNTRY, CHOOSE_LEAGUE, CHOOSE_TEAM, CHOOSE_QUICK_START_ZN,
           CHOOSE_CONTINENT_ZN, CHOOSE_TEAM_ZN, START, PRACTICE_INIT, PRACTICE_TYPE_INIT, PRACTICE, PRACTICE_OVER,
           MATCH_INIT, KICK_OFF_WAIT, KICK_OFF, IN_PROGRESS, REPLAY_INIT, REPLAY, MATCH_OVER_INIT, MATCH_OVER,
           SHOW_RATINGS, SHOW_RESULTS, SHOW_ADS, END_QUALIFYING_INIT_ZN, END_QUALIFYING_ZN, END_FINALS_INIT_ZN,
           END_FINALS_ZN, END_SEASON_INIT, END_SEASON, START_SEASON_INIT, START_SEASON, QUIT, MP_HOST_INIT, MP_HOST,
           MP_JOIN_INIT, MP_JOIN, MP_MATCH_SPAWN, MP_MATCH_GET_DATA, MP_MATCH_INIT, MP_KICK_OFF_WAIT, MP_KICK_OFF,
           MP_MATCH_IN_PROGRESS, MP_MATCH_OVER_INIT, MP_MATCH_OVER, MP_QUIT);

/// Why the next kick-off is taken.
NAMED_ENUM(KickOff_State, NONE, GOAL_PLAYER, GOAL_OPPPONENT, FIRST_HALF, SECOND_HALF, EXTRA_TIME_FIRST_HALF,
           EXTRA_TIME_SECOND_HALF, PENALTIES);

/// What is being played: a competitive match, a friendly or one of the practices.
NAMED_ENUM(Match_Type, NONE, DEFAULT, EXTRA_TIME, PENALTIES, FRIENDLY, PRACTICE_UNOPPOSED, PRACTICE_OPPOSED,
           PRACTICE_PENALTIES, PRACTICE_TACKLING, CUP, EUPOPE, DEBUG_SAVES, DEBUG_OPPOSITION);

/// How play restarts.
NAMED_ENUM(DeadBall, NONE, GOAL_KICK, GOAL_KICK_HAND, CORNER, THROW_IN, FREE_KICK, PENALTY, UNKNOWN);

/// The events of a match that move a member's rating and the side's bonus.
NAMED_ENUM(Match_Rating, NONE, PASS, THROUGH_BALL, MIS_PASS, TACKLE, TACKLE_MISSED, SHOT, GOAL, ASSIST, SAVE,
           GOAL_CONCEDED, LOST_POSSESSION, TACKLE_AVOIDED, DRIBBLE, LOST_CONTROL, MIS_CONTROL, SPEED, LAZY,
           LAZY_TOO_MUCH_SPRINT, FOUL, CARD_YELLOW_FIRST, CARD_RED_SECOND_YELLOW, CARD_RED_STRAIGHT, OWN_GOAL,
           CLEAN_SHEET, PLAYED_60_MINS, MATCH_WIN, MATCH_DRAW, MATCH_LOSE);

/// Where a member plays. `NONE` comes last: the default is `GK`.
NAMED_ENUM(Position, GK, LB, LWB, CB, RB, RWB, LM, RM, DM, CM, AM, LW, RW, CF, NONE);

/// What a member is rated in, from 1 to 30.
NAMED_ENUM(Attribute, NONE, GOALKEEPING, TACKLING, PASSING, SHOOTING, STRENGTH, DRIBBLING, SKILL, SPEED);

/// The special abilities.
NAMED_ENUM(Special, NONE, SHOT_STOPPER, TACKLER, PASS_MASTER, HOTSHOT, BULLDOZER, WIZARD, SKILFUL, LIGHTNING, SOLVARI,
           LONGSHOTS, QUICK_COUNTER, BODY_ON_THE_LINE, CURLY, WIDE_BOY, AGELESS, MATURE, OVERRATED, ACCELERATION,
           UNDERRATED, LAZY, LATE_TO_THE_PARTY, BIG_KICK, SLIDER, SUPER_SUB, INTIMIDATE, MASCOT, GIANT_KILLER,
           FLAT_TRACK_BULLY, BIG_EARNER, LOW_WAGE, COMEBACK_KING, HOMER, HEADLESS_CHICKEN, RECEIVER, PARK_THE_BUS,
           GEGENPRESS, TIKI_TAKA, BOSS_THE_BACK_FOUR, BOSS_THE_MIDFIELD, IN_THE_POCKET, VERSATILE, BIG_TIME, CHOPPER,
           DARK_ARTS, CARD_MAGNET, SICK_NOTE, STROPPY, GREEDY, ON_FIRE, MORALE_HIGH, MORALE_LOW);

/// How a member or a team feels.
NAMED_ENUM(Morale, NONE, VERY_POOR, POOR, NORMAL, GOOD, VERY_GOOD, ON_FIRE);

/// What a footballer is doing.
NAMED_ENUM(Player_State, NONE, MOVE_TO_BALL, STAY_IN_FORMATION, RUN_UPFIELD, RUN_DOWNFIELD, INTERCEPTING, ATTACKING,
           TACKLING, SLIDE_TACKLE, PASSING, PASSED, ONE_TWO_PASSER, ONE_TWO_RECEIVER, RECEIVING, IN_POSSESSION,
           RUNNING_BALL_SLOW, RUNNING_BALL_FAST, SHOOTING, ON_FLOOR);

/// The arrangements of an eleven; those after `CUSTOM_01` have no tactic.
NAMED_ENUM(Formation, FOUR_FOUR_TWO, FOUR_FOUR_ONE_ONE, FOUR_ONE_FOUR_ONE, FOUR_FIVE_ONE, FOUR_ONE_TWO_ONE_TWO,
           FOUR_TWO_THREE_ONE, FOUR_ONE_THREE_TWO, FOUR_THREE_ONE_TWO, FOUR_THREE_TWO_ONE, FOUR_THREE_THREE,
           FIVE_THREE_TWO, FIVE_FOUR_ONE, THREE_FIVE_TWO, THREE_FOUR_THREE, THREE_THREE_FOUR, THREE_FOUR_TWO_ONE,
           THREE_FOUR_ONE_TWO, FOUR_TWO_FOUR, FOUR_FOUR_TWO_ATK, FOUR_FOUR_TWO_DEF, FIVE_FIVE_ZERO, TWO_FOUR_FOUR,
           FIVE_TWO_THREE, FIVE_TWO_ONE_TWO, CUSTOM_01, CUSTOM_02, CUSTOM_03, CUSTOM_04, CUSTOM_05, NONE);

/// How far the tournament career has come.
NAMED_ENUM(TournamentState, NONE, QUALIFY_GROUP, QUALIFY_FINALS, QUALIFY_PLAYOFFS, QUALIFY_FAIL, QUALIFY_CUP_INIT,
           CUP_GROUP, CUP_16, CUP_QUARTER, CUP_SEMI, CUP_FINAL, CUP_WON, CUP_OUT);

/// The orders of a list of players.
NAMED_ENUM(Player_SortBy, NONE, POSITION, NAME, PRIMARY_POSITION, VALUE, AGE, AV_RATING, QUALITY, POTENTIAL, WEEK,
           CLUB);

/// A half of the pitch.
NAMED_ENUM(Pitch_Half, NONE, UP, DOWN);

/// The column of a formation's slot, from left to right.
NAMED_ENUM(Pitch_Across, L, CL, CC, CR, R, NONE);

/// The row of a formation's slot, from the goalkeeper forward.
NAMED_ENUM(Pitch_Length, GK, D, DM, M, AM, F, NONE);

/// The numbers of a formation's columns and rows, `NONE` included.
inline constexpr int pitchAcrossCount = static_cast<int>(Pitch_Across::NONE) + 1;
inline constexpr int pitchLengthCount = static_cast<int>(Pitch_Length::NONE) + 1;

/// One slot of a formation.
struct Pitch_Position {
    Pitch_Length lengthways = Pitch_Length::GK;
    Pitch_Across across = Pitch_Across::L;

    bool operator==(const Pitch_Position&) const = default;

    XML_RECORD(Pitch_Position, lengthways, across);
};

/// The ceiling of an attribute's real value: the last float below 31.
inline constexpr float maxAttribute = 30.999998f;
/// The ceiling of an attribute as it is shown.
inline constexpr float maxAttributeWhole = 30;

// Rectangles on the ground, about the centre spot: a rectangle's x runs across the pitch and its y is the world's z.

/// The field of play.
inline constexpr Rect pitchBounds{-30, -44.5f, 60, 89};
/// The field of play with the grass around it.
inline constexpr Rect pitchRunOffBounds{-32.5f, -50, 65, 100};
/// The penalty areas: "down" is the end at positive z.
inline constexpr Rect pitchGoalAreaDown{-17, 30.5f, 34, 14};
inline constexpr Rect pitchGoalAreaUp{-17, -44.5f, 34, 14};
/// The goal mouths, behind the goal lines.
inline constexpr Rect pitchGoalDown{-4.4f, 44.5f, 8.8f, 2.5f};
inline constexpr Rect pitchGoalUp{-4.4f, -47, 8.8f, 2.5f};

/// How far each penalty spot lies from the centre spot.
inline constexpr float penaltySpot = 35;

/// 1 for the side in that half if it attacks positive z, else -1: times a z, how far forward that is for the side.
constexpr float attackSign(Pitch_Half half)
{
    return half == Pitch_Half::UP ? 1 : -1;
}

/// Clamps a position into the field of play, at the same height.
inline void keepInPitchBounds(Vec3& position)
{
    position.x = maths::clamp(position.x, pitchBounds.xMin(), pitchBounds.xMax());
    position.z = maths::clamp(position.z, pitchBounds.yMin(), pitchBounds.yMax());
}

}
