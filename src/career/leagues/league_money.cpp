// What each league pays and costs.

#include "career/leagues/league.h"

#include "career/tournament/tournament.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "squad/team.h"

#include <algorithm>

namespace {

// The defaults serve a league outside the five tiers: no prize, no television money, and match
// bonuses left as they are.
struct TierMoney {
    int prizePerPlace = 0;
    int television = 0;
    float bonusFactor = 1;
    float overseasShare = 1; ///< What the USA and China pay of a European amount.
};

// One row for each tier from the top down, so the order must match the tier numbers.
constexpr TierMoney tierMoney[] = {
    {1'000'000, 20'000'000, 10, 0.8f},  {100'000, 1'000'000, 2, 0.8f},      {50'000, 100'000, 1, 0.8666667f},
    {10'000, 20'000, 0.2f, 0.8333333f}, {1'000, 5'000, 0.02f, 0.85714287f},
};

constexpr float qualifyingBonusFactor = 2;
constexpr float finalsBonusFactor = 10;

TierMoney moneyOf(const League& league)
{
    return league.isTier() ? tierMoney[league.league - League::topTier] : TierMoney{};
}

}

int League::Money_League(int Bonus) const
{
    // Country and tier are those of the current league; this object stands in only when there is
    // none.
    const League& current = Soccer::currentLeague ? *Soccer::currentLeague : *this;
    switch (current.country) {
    case s_Country::ENGLAND:
    case s_Country::SPAIN:
    case s_Country::GERMANY:
    case s_Country::ITALY:
    case s_Country::FRANCE: return Bonus;
    case s_Country::USA:
    case s_Country::CHINA: {
        // The clamp keeps the index inside the table for a league outside the tiers: number 6 uses
        // the share of tier 5.
        const TierMoney& nearestTier = tierMoney[std::clamp(current.league, topTier, bottomTier) - topTier];
        return static_cast<int>(static_cast<float>(Bonus) * nearestTier.overseasShare);
    }
    default:
        Debug_Log::Out(5, Debug_Log::RED, "League.Money_League: Warning!!! Country not recognised = {}",
                       current.country);
        return 0;
    }
}

int League::Money_Prize(int position) const
{
    // The last place earns one share and each place above it one more: first of 20 in tier 1 gets
    // 20 × 1,000,000.
    return Money_League((numTeams - position + 1) * moneyOf(*this).prizePerPlace);
}

int League::Money_TV() const
{
    return Money_League(moneyOf(*this).television);
}

float League::LeagueCombo(int OpponentQuality) const
{
    float factor = moneyOf(*this).bonusFactor;
    if (Game_GlobalVar::gameZenithMode)
        factor = Tournament::isInFinals() ? finalsBonusFactor : qualifyingBonusFactor;

    // Both qualities must be at least 1, which also rules out a division by zero. In tier 2, an
    // opponent of 24 against the user's 20 gives 2 × 1.2 = 2.4; a weaker opponent lowers the
    // factor.
    if (OpponentQuality >= 1 && Soccer::teamPlayer && Soccer::teamPlayer->quality >= 1)
        factor *= static_cast<float>(OpponentQuality) / static_cast<float>(Soccer::teamPlayer->quality);
    return factor;
}
