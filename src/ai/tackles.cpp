/*
 * Settles one challenge for the ball, from the dice to the aftermath. `tackle` decides whether the
 * attempt is a slide or a standing one, a `Duel` rolls both men's attributes once and compares the
 * two sums, and `win` or `lose` then deals with possession, stumbles, ratings and achievements.
 * The rolls are constants of the `Duel`, so the report and the verdict speak of the same figures.
 */
#include "ai/contests.h"
#include "ai/play.h"
#include "career/achievement_id.h"
#include "presentation/footballer/rig.h"
#include "shell/globals/game_settings.h"

namespace play {

namespace {

// The abilities that tell against a man of a certain line, with the ball or without it.
float masteryOver(const Player& player, const Player& opponent)
{
    // Only these three lines count: an opponent at DM or AM gives the neutral factor 1.
    switch (opponent.match_Var.pitchPosition.lengthways) {
    case Pitch_Length::D: return 1 + abilityBonus(player, Special::BOSS_THE_BACK_FOUR);
    case Pitch_Length::M: return 1 + abilityBonus(player, Special::BOSS_THE_MIDFIELD);
    case Pitch_Length::F: return 1 + abilityBonus(player, Special::IN_THE_POCKET);
    default: return 1;
    }
}

float helpFor(const Player& tackler)
{
    using namespace Game_Settings;
    // Either factor scales the tackler's figure, never the carrier's; the side he plays for only
    // picks which pair of settings applies.
    return isUsers(*tackler.team)
               ? lowTierHelp(PlayerHelpTackleWinModfier_League05, PlayerHelpTackleWinModfier_League05_Beginner)
               : lowTierHelp(PlayerHelpTackleAvoidModfier_League05, PlayerHelpTackleAvoidModfier_League05_Beginner);
}

/// One tackle, rolled as it is made.
class Duel {
public:
    Duel(const Player& tackler, const Player& carrier, bool isSlide)
        : tackler_(tackler), carrier_(carrier), isSlide_(isSlide)
    {
    }

    bool isWon() const
    {
        const bool parksTheBus =
            hasAbility(tackler_, Special::PARK_THE_BUS) && tackler_.team->match_Var.allPlayersInOwnHalf;
        // The comparison is strict, so equal figures leave the ball with the carrier: 40 against
        // 40 is a miss.
        return parksTheBus || challenge_ > hold_;
    }

    void report() const
    {
        using enum Attribute;
        log(tackler_, 2,
            "Player.Update: {}TACKLE {} - tackler: name = {}, tk = {}, tk roll = {}, str = {}, str roll = {}, gk = {}, "
            "gk roll = {}, ROLL = {}, Tacklee str = {}, str roll = {}, Tacklee skl = {}, skl roll = {}, ROLL = {}",
            isSlide_ ? "SLIDING " : "", isWon() ? "MADE" : "MISSED", tackler_.object().name,
            tackler_.getAttribute(TACKLING), tackling_, tackler_.getAttribute(STRENGTH), strength_,
            tackler_.getAttribute(GOALKEEPING), keeping_, challenge_, carrier_.getAttribute(STRENGTH),
            carriersStrength_, carrier_.getAttribute(SKILL), carriersSkill_, hold_);
    }

private:
    float roll(const Player& player, Attribute attribute) const
    {
        return player.rollAttributeRange(attribute, 0, 30, &tackler_);
    }

    float byPosition(float figure) const
    {
        const Pitch_Length line = tackler_.match_Var.pitchPosition.lengthways;
        // The wing is tested first, so even a keeper gets his bare figure against a carrier out
        // there. Elsewhere, with strength 12, tackling 18 and keeping 20, a sliding keeper reaches
        // 30 + 20 = 50.
        if (carrier_.isOnWing() || line == Pitch_Length::AM || line == Pitch_Length::F)
            return figure;
        if (line == Pitch_Length::GK)
            return figure + keeping_ * (isSlide_ ? 1 : Game_Settings::TacklingGKModifier);
        return figure * Game_Settings::TacklingSlideModifier;
    }

    float challenge() const
    {
        float figure = byPosition(strength_ + tackling_);
        // The share runs from 0 at his own goal line, so this covers the quarter of the pitch in
        // front of his own goal.
        if (tackler_.match_Var.playerOnPitchPercentage <= 0.25f)
            figure *= 1 + abilityBonus(tackler_, Special::BODY_ON_THE_LINE);
        figure *= masteryOver(tackler_, carrier_);
        return isSlide_ ? figure : figure * helpFor(tackler_);
    }

    float hold() const
    {
        const float room = carrier_.isOnWing() ? Game_Settings::WingModifier : 1;
        return (carriersStrength_ + carriersSkill_) * room * masteryOver(carrier_, tackler_);
    }

    const Player& tackler_;
    const Player& carrier_;
    const bool isSlide_;
    // Members are initialised in the order they are declared: the rolls need the two men above
    // them, and `challenge_` and `hold_` need the rolls. Moving either sum up would read figures
    // not yet set.
    const float strength_ = roll(tackler_, Attribute::STRENGTH);
    const float tackling_ = roll(tackler_, Attribute::TACKLING);
    const float keeping_ = roll(tackler_, Attribute::GOALKEEPING);
    const float carriersStrength_ = roll(carrier_, Attribute::STRENGTH);
    const float carriersSkill_ = roll(carrier_, Attribute::SKILL);
    const float challenge_ = challenge();
    const float hold_ = hold();
};

bool mayTackleStanding(const Player& tackler)
{
    const float now = clocks::now();
    // The first two tests concern this man; the last is shared by the whole match. With the last
    // tackle at 30, nobody may try a standing one before 31.
    return now >= tackler.match_Var.tackle_Timer && now >= tackler.match_Var.stop_Timer_end &&
           match().timeLastTackle <= now - 1;
}

void knockBallLoose(Player& tackler, Player& carrier)
{
    stumble(carrier, 1);
    match().teamInPossession = nullptr;
    freeControl();
    Team::resetSpeedAllPlayers();
    knockOn(tackler, 3);
}

void win(Player& tackler, Player& carrier, bool isSlide)
{
    if (isSlide)
        knockBallLoose(tackler, carrier);
    else
        takePossession(tackler, Gain::Tackle);

    carrier.add_MatchRating(Match_Rating::LOST_POSSESSION);
    tackler.add_MatchRating(Match_Rating::TACKLE);
    if (isSlide)
        countAchievement(*tackler.team, AchievementID::SLIDER);
}

void lose(Player& tackler, Player& carrier)
{
    stumble(tackler, 1);
    tackler.add_MatchRating(Match_Rating::TACKLE_MISSED);
    carrier.add_MatchRating(Match_Rating::TACKLE_AVOIDED);
    carrier.playerRigScript->Tackle_Avoid();
    countAchievement(*carrier.team, AchievementID::TACKLE_AVOIDED);
}

}

void tackle(Player& tackler, Player& carrier)
{
    // A man who is still held by his stop timer but moving is sliding. With the timer ending at
    // 12.5, at time 12 a velocity of 3 makes a slide; at velocity 0 the attempt counts as standing
    // and is refused below.
    const bool isSlide = clocks::now() <= tackler.match_Var.stop_Timer_end && tackler.match_Var.velocity > 0;
    if (!isSlide && !mayTackleStanding(tackler))
        return;

    const Duel duel(tackler, carrier, isSlide);
    duel.report();
    if (duel.isWon())
        win(tackler, carrier, isSlide);
    else
        lose(tackler, carrier);

    if (!isSlide)
        tackler.playerRigScript->Tackle();
    // Set after a win or a miss, slides included. An attempt refused above returns earlier and
    // costs no time.
    tackler.match_Var.tackle_Timer = clocks::now() + 1;
}

}
