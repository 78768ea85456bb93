#pragma once

#include "engine/core/color.h"
#include "engine/core/objects/ref.h"
#include "shell/football.h"
#include "squad/fwd.h"

#include <array>
#include <span>
#include <vector>

class MP_Object;
class Player;

/// The footballers of one side by slot; slot 0 is the goalkeeper's.
using Eleven = std::array<Ref<Player>, 11>;

/// What a team needs only while it is on the pitch. Never saved; `Team::Init` resets it.
struct Team_Match_Var {
    /// The formation that the computer's side last switched to.
    Football::Formation formation = Football::Formation::FOUR_FOUR_TWO;
    /// The goal the side defends: `UP` defends negative z and attacks positive z.
    Football::Pitch_Half pitchHalf = Football::Pitch_Half::NONE;

    /// Views of the static arrays of the user's side or of the other side: empty until `Team::Init`, then eleven long.
    std::span<Ref<Player>> players;
    std::span<Ref<Player>> playersByDistance;          ///< Nearest to the ball first.
    std::vector<Ref<Player>> playersByFurthestForward; ///< Only those on the pitch.
    std::span<Ref<MP_Object>> MPObjects;

    int numPlayersPressing_default = 0;
    /// How many of the nearest footballers chase the ball.
    int numPlayersPressing = 0;
    /// The match clock's seconds before which that count stays as it is.
    float numPlayersPressing_Timer = 0;
    /// Match minutes for which nobody has held the ball.
    float timeNoPossession = 0;
    bool allPlayersInOwnHalf = false;

    /// The stretch of the formation across and along the pitch.
    float widthMultiplier = 0, lengthMultiplier = 0;
    /// The two ends of the stretched outfield shape in z, from its centre.
    float minLength = 0, maxLength = 0;
    /// 0 with the ball on the side's own goal line, 1 on the line it attacks.
    float ballOnPitchPercentage = 0;

    /// The z of the deepest outfield footballer, now and at the last kick; 0 for none.
    float lastManPosition = 0, lastManPosition_BallKicked = 0;
    Ref<Player> lastMan;

    /// The cash earned in this match so far, and the same before adjustment.
    int bonus = 0, bonus_notAdjusted = 0;

    /// The rating events of this match by kind; `passCombo` is the current run of passes.
    int passTotal = 0, passCombo = 0, MisPassTotal = 0, throughBallTotal = 0;
    int tackleTotal = 0, tackleMissedTotal = 0, goalTotal = 0, saveTotal = 0, goalConcededTotal = 0;
    int lostPossessionTotal = 0, tackleAvoidedTotal = 0, dribbleTotal = 0, lostControlTotal = 0, misControlTotal = 0;
    int speedTotal = 0, lazyTotal = 0, goalOwnTotal = 0, cleanSheetTotal = 0;

    /// The morale vignette, which follows the run of passes.
    bool brokeCombo = false;
    int prev_ComboCount = 0;
    Color VignetteMoraleColor = colors::clear;
    float VignetteMoraleColor_Percent = 0, VignetteMoraleColor_Alpha = 0, VignetteMoraleColor_Timer = 0;

    /// The side's morale ability, such as `ON_FIRE`: null, or the record that `Abilities_Manager` keeps for sides.
    const Abilities* abilityMorale = nullptr;
};
