// What the user's club earns and spends through its team.

#include "career/economy.h"
#include "career/leagues/league.h"
#include "engine/core/maths.h"
#include "match/match.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/team.h"

#include <algorithm>

namespace {

/// What a season of home matches brings in for each point of quality.
std::int64_t seasonGateOf(int tier)
{
    // Indexed by tier, where 0 earns nothing. Tiers past the last use its figure, and negative
    // ones count as 0.
    constexpr int byTier[] = {0, 3'000'000, 1'000'000, 250'000, 50'000, 3'500};
    return byTier[std::clamp<int>(tier, 0, std::size(byTier) - 1)];
}

std::string money(int amount)
{
    return Game_GlobalFunc::convertToCurrency(amount, false, true);
}

// Multiplies the bonus by the user's SolvariBonus, the league's level and the caller's multiplier.
// Without a current league the level is 1.
int scaleBonus(int bonus, int opponentQuality, float multiplier)
{
    const float level = Soccer::currentLeague ? Soccer::currentLeague->LeagueCombo(opponentQuality) : 1;
    const int amount = maths::truncateToInt(bonus * Soccer::teamPlayer->SolvariBonus() * level * multiplier);

    // However low the league, a reward is still a reward and a penalty a penalty.
    if (bonus > 0)
        return std::max(amount, 1);
    if (bonus < 0)
        return std::min(amount, -1);
    return amount;
}

}

// Counts the user's squad, whichever team it is called on.
int Team::WeeklyWage()
{
    int wages = 0;
    for (const MemberPtr& member : Soccer::teamPlayer->squad)
        Game_GlobalFunc::addMoney(wages, member->wage);
    return wages;
}

// Wages go out every week, gate receipts come in only when the user's team is at home. In
// tournament mode no money moves and only the log line is written.
void Team::WeeklyCash()
{
    // Half the weeks are taken as home matches. A league of one week gives 0, hence the test
    // before dividing.
    const int homeWeeks = League::NumberOfWeeks() / 2;
    int wages = 0;
    int receipts = 0;

    if (!Game_GlobalVar::gameZenithMode) {
        wages = WeeklyWage();
        Game_GlobalFunc::addMoney(Soccer::saveData.weekly_Costs, wages);
        Game_GlobalFunc::Cash(-wages, "Wages", false);

        if (Soccer::matchCurrent->homeTeam == Soccer::teamPlayer && homeWeeks > 0) {
            // In tier 3 with quality 10 and 20 home weeks this is 250,000 * 10 / 20 = 125,000.
            receipts = Game_GlobalFunc::clampMoney(seasonGateOf(findLeagueNumber(team)) * quality / homeWeeks);
            Game_GlobalFunc::addMoney(Soccer::saveData.weekly_Income, receipts);
            Game_GlobalFunc::Cash(receipts, "Gate Receipts", false);
        }
    }
    Debug_Log::Out(3, "Team.WeeklyCash: numWeeks = {}, cash = {}, total wage = {}, total gateReceipts = {}", homeWeeks,
                   money(Game_GlobalFunc::Cash_Get()), money(wages), money(receipts));
}

// Each holder adds his bonus for the share of 90 minutes he has played: 45 minutes at 0.2 add 0.1.
// Time beyond 90 adds nothing more.
float Team::SolvariBonus() const
{
    float factor = 1;
    for (const MemberPtr& member : squad)
        factor +=
            maths::clamp01(member->match_Var.time_played / 90) * member->getAbilityBonus(Football::Special::SOLVARI);
    return factor;
}

// Keeps two totals, one as given and one scaled. A bonus meant only for a match returns 0 outside
// it and leaves both untouched.
int Team::AddMatchBonus(int bonus, std::string_view, bool addDuringMatchOnly, float multiplier)
{
    if (addDuringMatchOnly && !Soccer::isInMatch())
        return 0;

    // teamOpponent is read only for bonuses tied to a match in progress; others are scaled against
    // a quality of 0.
    const int amount = scaleBonus(bonus, addDuringMatchOnly ? Soccer::teamOpponent->quality : 0, multiplier);
    match_Var.bonus_notAdjusted += bonus;
    match_Var.bonus += amount;
    return amount;
}

// Works out what a bonus would come to without adding it to the match totals.
int Team::ScaledBonus(int bonus, float multiplier) const
{
    return scaleBonus(bonus, 0, multiplier);
}
