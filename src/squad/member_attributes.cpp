// How a member's attributes are drawn, shown and measured, and what they make him worth.

#include "career/economy.h"
#include "engine/core/maths.h"
#include "engine/core/random.h"
#include "shell/debug_log.h"
#include "shell/helpers/random_draws.h"
#include "squad/attributes.h"
#include "squad/team.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using Football::Special;
using maths::truncateToInt;

namespace {

// The weights follow the order of memberAttributes, as both are read with the same index. Rows
// needn't have equal sums (CF has 11, CB 13), because quality is divided by the row's own total.
std::optional<Member::Weights> weightsOf(Football::Position position)
{
    using enum Football::Position;
    // clang-format off
    switch (position) {
    //                                       GK TK PS SHT STR DRB SKL SPD
    case GK:            return Member::Weights{8, 0, 1, 0, 1, 0, 0, 2};
    case LB:  case RB:  return Member::Weights{0, 4, 2, 1, 1, 2, 1, 1};
    case LWB: case RWB: return Member::Weights{0, 3, 2, 1, 1, 1, 2, 2};
    case CB:            return Member::Weights{0, 5, 2, 1, 3, 1, 0, 1};
    case LM:  case RM:  return Member::Weights{0, 1, 4, 1, 1, 1, 1, 3};
    case DM:            return Member::Weights{0, 2, 3, 1, 2, 1, 1, 1};
    case CM:            return Member::Weights{0, 2, 5, 1, 1, 1, 1, 1};
    case AM:            return Member::Weights{0, 0, 4, 2, 1, 2, 2, 2};
    case LW:  case RW:  return Member::Weights{0, 0, 1, 1, 1, 2, 2, 5};
    case CF:            return Member::Weights{0, 0, 1, 5, 2, 1, 1, 1};
    case NONE:          break;
    }
    // clang-format on
    return std::nullopt;
}

/// Attributes are drawn in hundredths, and none is below 1.
constexpr int lowestHundredths = 100;

// The bounds are in hundredths but likeliest is in whole attribute points: 12.5 becomes a peak of
// 1250. The peak is pulled inside the bounds, as callers may pass one beyond them.
float drawAttribute(int lowHundredths, int highHundredths, float likeliest)
{
    const float peak = maths::clamp<float>(likeliest * 100, lowHundredths, highHundredths);
    return Game_GlobalFunc::RandomSkew(lowHundredths, highHundredths, truncateToInt(peak)) / 100.0f;
}

// The sum is a fraction to be added to 1, not a factor itself. All held abilities count, whether
// or not their moment in a match has come.
float abilityBonusTo(const Member& member, const AttributeFields& attribute)
{
    float sum = 0;
    for (const auto* slot : member.specials())
        if (*slot)
            sum += (**slot).*attribute.bonus;
    return sum;
}

int scaled(int amount, float factor)
{
    return truncateToInt(static_cast<float>(amount) * factor);
}

/// What quality and potential are worth, less what a member past his best has lost.
int baseValue(const Member& member)
{
    constexpr float leastFactor = 0.25f;

    // Halfway between the two: quality 16 and potential 20 give 18.
    const float prospect = member.quality + (member.potential - member.quality) * 0.5f;
    // The seventh power makes value climb steeply: a prospect of 18 gives 8.1 to the seventh,
    // about 2.29 million, and one a tenth higher nearly twice that.
    const int base = truncateToInt(std::pow(prospect * 0.45f, 7.0f));
    // Applies only once potential has sunk below quality: 15 against 20 leaves three quarters of
    // the value.
    const float potentialFactor =
        member.potential < member.quality ? std::max(member.potential / member.quality, leastFactor) : 1;

    const int yearsDeclined = member.ageYears - member.age_decline;
    const int yearsOfDecline = member.age_retire - member.age_decline;
    // Falls evenly from the start of decline to retirement. With decline at 30 and retirement at
    // 36, a member of 33 keeps half, and one of 36 the least factor of a quarter. Testing
    // yearsOfDecline also prevents a division by zero.
    const float ageFactor =
        yearsDeclined <= 0 || yearsOfDecline <= 0
            ? 1
            : maths::clamp(1 - static_cast<float>(yearsDeclined) / yearsOfDecline, leastFactor, 1.0f);
    return truncateToInt(potentialFactor * (static_cast<float>(base) * ageFactor));
}

}

// Needs quality and position_primary to be set already. Without a position the attributes stay as
// they were.
void Member::setAttributesFromQuality()
{
    if (const auto weights = weightsOf(position_primary))
        setAttributesFromWeighting(*weights);
}

// Works backwards from quality: it draws attributes whose weighted mean should come out at the
// quality already set. Weights of 2 or more are drawn first, those of 1 share what is left, and
// those of 0 come last because they don't count towards quality.
void Member::setAttributesFromWeighting(const Weights& weights)
{
    int weightLeft = std::accumulate(weights.begin(), weights.end(), 0);
    // The weighted sum to be spent: a total weight of 12 at quality 15 makes 180.
    float budget = weightLeft * quality;
    // No attribute is drawn higher than halfway between the quality and the maximum.
    const float cap = quality + (Football::maxAttribute - quality) * 0.5f;
    const int capHundredths = truncateToInt(cap * 100);
    const auto inHundredths = [&](float amount) {
        return maths::clamp(truncateToInt(amount * 100), lowestHundredths, capHundredths);
    };

    // The attributes that matter most draw first, each within what still lets the rest make up the quality.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int weight = weights[i];
        if (weight < 2)
            continue;
        // Must come before the bounds, which ask what the remaining weights could still take.
        weightLeft -= weight;
        // The least assumes the rest all reach the cap, the most that they all stay at 1. For a CF
        // of quality 15 with a cap of 22.5, the budget is 165 and the first draw has weight 5,
        // leaving 6: least is (165 - 135) / 5 = 6, and most is 31.8, cut to 22.5.
        const int least = inHundredths((budget - weightLeft * cap) / weight);
        const int most = inHundredths((budget - weightLeft) / weight);
        float& real = this->*memberAttributes[i].real;
        // The heavier the weight, the higher the peak: weight 5 at quality 15 aims for 19.
        real = drawAttribute(least, most, weight - 1 + quality);
        budget -= weight * real;
    }

    // By now weightLeft equals the number of attributes with weight 1, so it serves as both count
    // and divisor. Every row of weightsOf has at least one such weight; other weights passed in
    // need one too.
    const std::vector<float> shares = Game_GlobalFunc::NumbersWhichAverage(weightLeft, 1, cap, budget / weightLeft);
    for (std::size_t i = 0, next = 0; i < weights.size(); ++i)
        if (weights[i] == 1)
            this->*memberAttributes[i].real = shares.at(next++);

    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0)
            continue;
        const auto real = memberAttributes[i].real;
        const float neglect = real == &Member::goalkeeping_real ? 0.7f : 0.85f;
        const float drawn = drawAttribute(lowestHundredths, capHundredths, quality - 0.2f * quality);
        // Held to the member's quality, but it can fall below 1 through the neglect factor.
        // updateAtrributes lifts it to 1 later.
        this->*real = maths::clamp(drawn * neglect, 0.0f, quality);
    }
}

// Derives the whole numbers shown from the real values, which it also forces into their range.
// Without a side, or without a morale ability on it, only the member's own abilities count.
void Member::updateAtrributes(const Team* side)
{
    const float moraleFactor = 1 + (side && side->match_Var.abilityMorale ? side->match_Var.abilityMorale->bonus : 0);
    for (const AttributeFields& attribute : memberAttributes) {
        float& real = this->*attribute.real;
        int& shown = this->*attribute.shown;
        // Morale and abilities are added, not multiplied: 0.1 and 0.2 give 1.3.
        const float multiplier = moraleFactor + abilityBonusTo(*this, attribute);
        real = maths::clamp(real, 1.0f, Football::maxAttribute);
        shown = maths::floorToInt(multiplier * real);
        // A bonus may rightly push the shown number past the maximum, so only an excess without
        // one is reported.
        if (multiplier <= 1 && shown > Football::maxAttributeWhole)
            Debug_Log::OutPause(fmt::format("Member.updateAtrributes: Warning! {} is over 30! = {}, real = {}",
                                            attribute.label, shown, real),
                                5, nullptr, Debug_Log::RED);
    }
}

// Negative bonuses could bring a shown number below 1; the real values are left alone.
void Member::clampAtrributes()
{
    for (const AttributeFields& attribute : memberAttributes)
        this->*attribute.shown = std::max(this->*attribute.shown, 1);
}

float Member::getQuality(bool includeAbilities) const
{
    const auto weights = weightsOf(position_primary);
    return weights ? getQualityFromWeighting(*weights, includeAbilities) : 0;
}

// The weighted mean of the real values, not the shown ones, so rounding doesn't creep into
// quality. Weights that total nothing give 0 instead of a division by zero.
float Member::getQualityFromWeighting(const Weights& weights, bool includeAbilities) const
{
    float sum = 0;
    int totalWeight = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0)
            continue;
        const float multiplier = 1 + (includeAbilities ? abilityBonusTo(*this, memberAttributes[i]) : 0);
        sum += weights[i] * multiplier * this->*memberAttributes[i].real;
        totalWeight += weights[i];
    }
    return totalWeight > 0 ? sum / totalWeight : 0;
}

// Starts from baseValue and applies abilities, position and reputation in turn, each to the result
// of the one before. It reads the stored quality, so that must be up to date.
int Member::qualityAsValue() const
{
    using enum Football::Position;

    int worth = baseValue(*this);
    for (int number = 1; const auto* slot : specials()) {
        if (*slot) {
            // Taken from the running worth, so bonuses compound: two products of 0.1 turn
            // 1,000,000 into 1,100,000 and then 1,210,000.
            const int added = scaled(worth, (*slot)->bonus * (*slot)->value_multipler);
            // Added in 64 bits, so that the sum can't overflow before it is clamped.
            worth = Game_GlobalFunc::clampMoney(std::int64_t{worth} + added);
            Debug_Log::Out(2, "Member.qualityAsValue: Player = {}, Special Ability {:02} value = {}, player value = {}",
                           ID, number, added, worth);
        }
        // Counts empty slots as well, so the number logged is that of the slot.
        ++number;
    }

    if (position_primary == AM || position_primary == LW || position_primary == RW)
        worth = scaled(worth, 1.2f);
    else if (position_primary == CF)
        worth = scaled(worth, 1.5f);

    if (haveAbility(Special::OVERRATED))
        worth = scaled(worth, 1 + getAbilityBonus(Special::OVERRATED));
    if (haveAbility(Special::UNDERRATED))
        worth = scaled(worth, 1 - getAbilityBonus(Special::UNDERRATED));

    // Logged before the result is raised to 0, which would hide the problem.
    if (worth < 0)
        Debug_Log::Out(4, Debug_Log::RED,
                       "Member.qualityAsValue: Warning! Value is less than zero. member = {}, value = {}", getName(),
                       worth);
    return std::max(worth, 0);
}

// The order matters: the first step brings the real values into range, quality is measured from
// them, and the value is worked out from that quality.
void Member::refreshQualityAndValue()
{
    updateAtrributes();
    quality = getQuality(false);
    value = qualityAsValue();
}

// Half a percent of value, so value must be set first: 2,000,000 gives 10,000.
void Member::initWage_Start()
{
    wage = scaled(value, 0.005f);
    if (haveAbility(Special::BIG_EARNER))
        wage = scaled(wage, 1 + getAbilityBonus(Special::BIG_EARNER));
    else if (haveAbility(Special::LOW_WAGE))
        wage = scaled(wage, 1 - getAbilityBonus(Special::LOW_WAGE));
}

// Attributes are rounded down for the starting record, 14.8 to 14, while quality keeps its
// fraction. The clamp afterwards lifts any that became 0.
void Member::initQuality_Start()
{
    quality_start = quality;
    for (const AttributeFields& attribute : memberAttributes)
        this->*attribute.start = std::floor(this->*attribute.real);
    clampAttributes_start();
}

void Member::clampAttributes_start()
{
    for (const AttributeFields& attribute : memberAttributes)
        this->*attribute.start = std::max(this->*attribute.start, 1.0f);
}

void Member::initStats_Start()
{
    appearances = conceded = goals = assists = manOfMatch = cardsRed = cardsYellow = 0;
    average_rating = 0;
    matchRatings.clear();
}

// Takes one random loss for each age from ageYears - numYears up to ageYears. Both ends count, so
// 3 years make four draws.
void Member::decliningPotentialWithAge(int numYears)
{
    struct Loss {
        float least, most;
    };
    static constexpr Loss lossByYearsDeclined[] = {{0, 0.5f}, {0.1f, 0.7f}, {0.2f, 1}, {0.3f, 1.5f}, {0.5f, 2}};

    for (int age = ageYears - numYears; age <= ageYears; ++age) {
        // Ages before the decline use the first row and so can still lose up to 0.5; from four
        // years past it the last row applies.
        const Loss loss =
            lossByYearsDeclined[std::clamp<int>(age - age_decline, 0, std::size(lossByYearsDeclined) - 1)];
        potential -= rng::real(loss.least, loss.most);
    }
}
