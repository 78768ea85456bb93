/*
 * Turns a footballer's attributes into random outcomes: whether he beats a given number, where he
 * lands within a range, and when a computer side may kick. Attributes come from the member he
 * plays as, or from team quality when he has none, and are scaled by how well his position suits
 * him. Ability, morale, fitness and difficulty help then shift the roll. The same call can
 * therefore give different answers from one moment to the next.
 */
#include "ai/play.h"
#include "network/session.h"
#include "shell/globals/game_settings.h"
#include "shell/helpers/random_draws.h"
#include "squad/member.h"

#include <algorithm>

using namespace play;

namespace {

// rollCompare caps both sides at this value, while rollAttributeRange lets a higher attribute
// widen its range instead.
constexpr int topAttribute = 30;

struct Difficulty {
    int help; ///< Added to the user's rolls and taken from the computer's.
    float kickDelayMin, kickDelayMax;
};

Difficulty difficultyAt(int level)
{
    using namespace Game_Settings;
    const Difficulty levels[] = {
        {PlayerHelpAddModfier_League01, AI_KickTimer_League01_min, AI_KickTimer_League01_max},
        {PlayerHelpAddModfier_League02, AI_KickTimer_League02_min, AI_KickTimer_League02_max},
        {PlayerHelpAddModfier_League03, AI_KickTimer_League03_min, AI_KickTimer_League03_max},
        {PlayerHelpAddModfier_League04, AI_KickTimer_League04_min, AI_KickTimer_League04_max},
        {PlayerHelpAddModfier_League05, AI_KickTimer_League05_min, AI_KickTimer_League05_max},
    };
    // Levels count from 1, so level 3 reads index 2. Clamping keeps the index inside the table:
    // level 0 reads the first row and level 7 the fifth.
    return levels[std::clamp(level, 1, 5) - 1];
}

// A null player leaves difficulty out of the roll. The sign follows the team of the player passed
// in, so a help of 2 gives +2 to a user's man and -2 to a computer's.
int helpFor(const Player* player)
{
    if (!player || Soccer::isServer)
        return 0;

    const int help = difficultyAt(Match::Difficulty()).help;
    return isUsers(*player->team) ? help : -help;
}

// Any bonus at all moves a roll by at least one point.
int bonusTerm(int attribute, float bonus)
{
    if (bonus == 0)
        return 0;

    // 12 * 0.05 is 0.6, which truncates to 0 and is then lifted to 1; a bonus of -0.05 ends at -1
    // in the same way.
    const int term = maths::truncateToInt(attribute * bonus);
    return bonus > 0 ? std::max(term, 1) : std::min(term, -1);
}

int moraleTerm(int attribute, const Abilities* morale)
{
    return morale ? bonusTerm(attribute, morale->bonus) : 0;
}

int shownAttribute(const Member& member, Attribute attribute)
{
    switch (attribute) {
    case Attribute::GOALKEEPING: return member.goalkeeping;
    case Attribute::TACKLING: return member.tackling;
    case Attribute::PASSING: return member.passing;
    case Attribute::SHOOTING: return member.shooting;
    case Attribute::STRENGTH: return member.strength;
    case Attribute::DRIBBLING: return member.dribbling;
    case Attribute::SKILL: return member.skill;
    case Attribute::SPEED: return member.speed;
    default: return 0;
    }
}

int qualityWithMorale(const Team& team)
{
    const Abilities* morale = team.match_Var.abilityMorale;
    // Rounds down, so a quality of 15 with a bonus of 0.1 gives 16.5 and then 16.
    return morale ? maths::floorToInt(team.quality * (1 + morale->bonus)) : team.quality;
}

// Central positions accept a slot in any central column of their row, the goalkeeper is matched by
// row alone, and a forward fits any column but NONE. Positions without a case fit nowhere.
bool fits(Football::Position position, Football::Pitch_Position slot)
{
    using enum Football::Position;
    const auto at = [&](Pitch_Length row, Pitch_Across column) {
        return slot == Football::Pitch_Position{row, column};
    };
    const auto central = [&](Pitch_Length row) { return slot.lengthways == row && isCentral(slot.across); };

    switch (position) {
    case GK: return slot.lengthways == Pitch_Length::GK;
    case LB: return at(Pitch_Length::D, Pitch_Across::L);
    case LWB: return at(Pitch_Length::DM, Pitch_Across::L);
    case CB: return central(Pitch_Length::D);
    case RB: return at(Pitch_Length::D, Pitch_Across::R);
    case RWB: return at(Pitch_Length::DM, Pitch_Across::R);
    case LM: return at(Pitch_Length::M, Pitch_Across::L);
    case RM: return at(Pitch_Length::M, Pitch_Across::R);
    case DM: return central(Pitch_Length::DM);
    case CM: return central(Pitch_Length::M);
    case AM: return central(Pitch_Length::AM);
    case LW: return at(Pitch_Length::AM, Pitch_Across::L);
    case RW: return at(Pitch_Length::AM, Pitch_Across::R);
    case CF: return slot.lengthways == Pitch_Length::F && slot.across != Pitch_Across::NONE;
    default: return false;
    }
}

}

int Player::getAttribute(Attribute attribute) const
{
    const MemberPtr& member = match_Var.member_MatchOnly;
    const int value = member ? shownAttribute(*member, attribute) : qualityWithMorale(*team);
    if (match_Var.inPositionModifier == 1)
        return value;
    // The floor of 1 applies only to a scaled value: 15 at 0.5 gives 7, and 1 at 0.5 stays 1. At a
    // modifier of exactly 1 the value is returned as it is, even if it is 0.
    return std::max(maths::truncateToInt(value * match_Var.inPositionModifier), 1);
}

bool Player::rollCompare(Attribute attribute, int compare, float modifier, const Player* leagueModifer, int addToRange,
                         int addModifier) const
{
    // The extra range is added after the cap and to both sides, so it widens both draws without
    // changing the gap. An attribute of 34 with 5 extra gives 35.
    const int own = std::min(getAttribute(attribute), topAttribute) + addToRange;
    const int other = std::min(compare, topAttribute) + addToRange;

    const MemberPtr& member = match_Var.member_MatchOnly;
    // Fitness scales only the random part of the total; ability, morale and difficulty help keep
    // their full weight.
    if (member)
        modifier *= member->fitness * 0.01f;
    const int ability = member ? bonusTerm(own, member->getAbilityBonusHighest(*this)) : 0;
    // The better of team and personal morale counts, not their sum. A missing one counts as 0, so
    // morale lowers the total only when both terms are negative.
    const int morale = std::max(moraleTerm(own, team->match_Var.abilityMorale),
                                moraleTerm(own, member ? member->match_Var.abilityMorale : nullptr));
    addModifier += helpFor(leagueModifer);

    const int ownRoll = Game_GlobalFunc::RandomSkew(0, own, own);
    const int otherRoll = std::max(Game_GlobalFunc::RandomSkew(0, other, other), 0);
    // With a modifier of 0.8, a roll of 14, help of -2 and an ability term of 1, the total is
    // 10.2, cut to 10. That wins against 10 and loses to 11, since ties go to this player.
    const int total = std::max(maths::truncateToInt(addModifier + modifier * ownRoll + ability + morale), 0);
    const bool wins = total >= otherRoll;

    if (Debug_Log::wants(1)) {
        log(*this, 1,
            "Player.rollCompare: {}, attribute = {}, name = {}, tempRandom_01 = {}(is greater?), tempRandom_02 = {}, "
            "tempAttribute = {}, compare = {}, modifier = {}, add = {}, addModifier = {}, tempBonus = {}{}",
            wins ? "TRUE" : "FALSE", attribute, object().name, total, otherRoll, own, other, modifier, addToRange,
            addModifier, ability, wins ? fmt::format(", tempMoraleBonus = {}", morale) : "");
    }
    return wins;
}

float Player::rollAttributeRange(Attribute attribute, float min, float max, const Player* leagueModifer) const
{
    const MemberPtr& member = match_Var.member_MatchOnly;
    int value = getAttribute(attribute);
    if (member)
        value += bonusTerm(value, member->getAbilityBonusHighest(*this));

    int skew = std::max(value + helpFor(leagueModifer), 1);
    // The range is fixed before fitness is applied, so tiredness pulls the roll down without
    // shrinking the scale: a skew of 21 at fitness 50 becomes 10, still within a range of 30.
    const int range = std::max(skew, topAttribute);
    // A max equal to the usual top asks for the attribute scale itself, so it grows with the
    // range: a skew of 34 makes both 34. Any other max stays a hard end of the scale.
    if (max == topAttribute)
        max = range;
    if (member)
        skew = maths::truncateToInt(skew * (member->fitness * 0.01f));

    // With min 2, max 8 and a range of 30, a roll of 15 gives 6 / 30 * 15 + 2, which is 5.
    return (max - min) / range * Game_GlobalFunc::RandomSkew(0, range, skew) + min;
}

// Returns a moment on the clock, not a length of time. The level is tested again at the end
// because difficultyAt would clamp 6 to the delays of level 5, whereas levels above 5 get no
// delay.
float Player::kickTimerAI() const
{
    if (isUsers(*team))
        return 0;

    const int level = Match::Difficulty();
    const Difficulty difficulty = difficultyAt(level);
    return level > 5 ? 0 : clocks::now() + rng::real(difficulty.kickDelayMin, difficulty.kickDelayMax);
}

// getAttribute multiplies by the stored inPositionModifier and does not call this, so a change of
// position counts only once the field has been set again.
float Player::getInPositionModifier() const
{
    const MemberPtr& member = match_Var.member_MatchOnly;
    if (!member || isMemberPositionEqualsPlayerPosition(member->position_primary))
        return 1;

    const auto fitsSlot = [this](Football::Position known) { return isMemberPositionEqualsPlayerPosition(known); };
    return std::ranges::any_of(member->positions_secondary, fitsSlot) ? 0.9f : 0.5f;
}

bool Player::isMemberPositionEqualsPlayerPosition(Football::Position memberPosition) const
{
    if (fits(memberPosition, match_Var.pitchPosition))
        return true;

    // An empty position is left out of the log. The test runs for each position a member knows, so
    // one man can log several misses.
    if (memberPosition != Football::Position::NONE) {
        Debug_Log::Out(3, Debug_Log::ORANGE,
                       "Player.isMemberPositionEqualsPlayerPosition: out of position! player = {}, position = {}",
                       object().name, memberPosition);
    }
    return false;
}

bool hasAbility(const Player& player, Football::Special ability)
{
    const Member* member = memberOf(&player);
    return member && member->haveAbility(ability);
}

// Gives 0 without a member, so factors written as 1 + bonus leave the speed unchanged.
float abilityBonus(const Player& player, Football::Special ability)
{
    const Member* member = memberOf(&player);
    return member ? member->getAbilityBonus(ability) : 0;
}
