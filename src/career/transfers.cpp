/*
 * Runs the list of players on offer and moves players between it and the user's squad. A new
 * season fills the list; each weekly call then ages the listings, drops the expired ones and draws
 * replacements. Buying and selling book the fee in the weekly counters and in the cash, change the
 * list or the squad, and save the records concerned in one batch. `calculateWeeklyProfit` later
 * reads those same counters.
 */
#include "career/transfers.h"
#include "career/record_checks.h"

#include "career/achievements.h"
#include "career/economy.h"
#include "engine/core/random.h"
#include "engine/text/unicode.h"
#include "screens/squad/player_card.h"
#include "screens/squad/transfers_screen.h"
#include "services/analytics_events.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/batch.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/football_texts.h"
#include "shell/texts/strings.h"
#include "squad/line_up.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

#include <algorithm>
#include <array>
#include <compare>

using Football::Player_SortBy;
using Soccer::saveData;
using Soccer::transferList;

namespace Transfers {
namespace {

constexpr int fewestAtSeasonStart = 15;
constexpr int mostAtSeasonStart = 24;
constexpr std::size_t longestList = 30;
// Bounds the draws, not the arrivals: a week brings from none to ten new players.
constexpr int weeklyTries = 10;
constexpr int marqueeFee = 50'000'000;

/// The weeks that `Team::CreatePlayer` understands.
constexpr int beforeTheSeason = 0;
constexpr int thisWeek = -1;

// Call it once for each new player, after his quality is set, because the quality is added to a
// running total.
void countInAnalytics(const Member& member)
{
    Analytics& analytics = Soccer::analytics;
    ++analytics.transfers_gen;
    analytics.transfers_quality += member.quality;

    // The counter follows the slot and not the kind of ability: a player with abilities in his
    // first and third slots raises counters 01 and 03. `specials()` may give at most five slots,
    // as one index serves both arrays.
    const std::array counters{&analytics.transfers_abilities_01, &analytics.transfers_abilities_02,
                              &analytics.transfers_abilities_03, &analytics.transfers_abilities_04,
                              &analytics.transfers_abilities_05};
    const auto slots = member.specials();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A slot can be empty or hold `NONE`; the first test has to precede the second, which
        // looks inside it.
        if (*slots[i] && (*slots[i])->ability != Football::Special::NONE)
            ++*counters[i];
    }
}

void listNewPlayer(int weekNum)
{
    const MemberPtr member = Team::CreatePlayer(weekNum);
    member->initQuality_Start();
    member->initWage_Start();
    // New players go to the front, so the unsorted list starts with the latest.
    transferList.insert(transferList.begin(), member);
    countInAnalytics(*member);
}

void expireListings()
{
    std::erase_if(transferList, [](const MemberPtr& member) {
        // The test also does the countdown, which works because `erase_if` applies it once to each
        // element. A listing with 2 weeks left drops to 1 and stays; one with 1 drops to 0 and
        // goes.
        if (--member->transfer_weeksLeft >= 1)
            return false;
        Debug_Log::Out(2, "Transfers.WeeklyTransferList: removed = {}, weeks left = {}", member->ID,
                       member->transfer_weeksLeft);
        return true;
    });
}

/// The longer the list, the less likely another player is: from 60 in 70 down to 60 in 100.
bool drawsNewListing()
{
    const std::size_t listed = transferList.size();
    // With 18 players listed the draw runs from 1 to 80, and 60 of those numbers succeed, a chance
    // of 75 %.
    const int odds = listed <= 15 ? 70 : listed <= 20 ? 80 : listed <= 25 ? 90 : 100;
    return rng::whole(1, odds + 1) <= 60;
}

void celebrateSigning(const Member& member)
{
    if (member.value >= marqueeFee)
        Achievement_Manager::CompleteAchievement(AchievementID::MARQUEE_SIGNING, true, true);
    // The grade is recognised by its display text, so both sides must come from the same
    // language's strings.
    if (Football::getQuality(member, true) == Strings::getString("S_Quality_Wonderkid"))
        Achievement_Manager::CompleteAchievement(AchievementID::THE_NEW_VANTO, true, true);

    // Only a strictly higher value sets a record; equalling the old one reports nothing.
    if (member.value > Soccer::saveSettings.setting_ExpensivePlayer) {
        Soccer::saveSettings.setting_ExpensivePlayer = member.value;
        NexoAnalytics::OnExpensivePlayer();
        Soccer::saveSettings.Save();
    }
}

// Compares pointers, so another object with the same data does not count as held. Null is never
// held.
bool holds(const Members& members, const MemberPtr& member)
{
    return member && std::ranges::find(members, member) != members.end();
}

// Falls back to the raw `team` text when no club is found, so such players still have a place in
// the order.
std::string clubName(const Member& member)
{
    const TeamPtr club = Team::findTeam(member.team);
    return club ? club->name : member.team;
}

/// Less means that `a` is listed first.
std::partial_ordering compare(const Member& a, const Member& b, Player_SortBy sortBy)
{
    // Swapped operands give a descending order: for values of 5 and 3 million, the 5 comes first.
    // `NAME` reports everyone as equal and leaves the work to the name comparison in `sort`.
    switch (sortBy) {
    case Player_SortBy::NAME: return std::partial_ordering::equivalent;
    case Player_SortBy::PRIMARY_POSITION: return a.position_primary <=> b.position_primary;
    case Player_SortBy::VALUE: return b.value <=> a.value;
    case Player_SortBy::AGE: return b.ageYears <=> a.ageYears;
    case Player_SortBy::QUALITY: return b.quality <=> a.quality;
    case Player_SortBy::CLUB: return unicode::compare(clubName(a), clubName(b)) <=> 0;
    default: return b.transfer_weekAdded <=> a.transfer_weekAdded;
    }
}

}

void CreateTransferList()
{
    if (Game_GlobalVar::gameZenithMode)
        return;

    transferList.clear();
    GUI_Manager::gui_Screen_Transfers_PlayerSelectRow.clear();
    // The exclusive upper bound is why 1 is added. The number is drawn once, before the loop
    // counts it down.
    for (int left = rng::whole(fewestAtSeasonStart, mostAtSeasonStart + 1); left > 0; --left)
        listNewPlayer(beforeTheSeason);
}

void WeeklyTransferList()
{
    if (Game_GlobalVar::gameZenithMode)
        return;

    expireListings();
    // Expired listings are gone by now, so their places can be filled in the same week. The odds
    // are taken afresh at each try and fall as the list grows.
    for (int tries = 0; tries < weeklyTries && transferList.size() < longestList; ++tries) {
        if (drawsNewListing())
            listNewPlayer(thisWeek);
    }
    Save();
}

// A second call for the same player does nothing, since the first took him off the list; a
// repeated press is not charged twice.
void playerPurchase(MemberPtr member)
{
    if (!holds(transferList, member))
        return;

    const save::Batch batch;
    // The fee is booked at the listed value, before `initQuality_Start` runs on the player.
    Game_GlobalFunc::addMoney(saveData.weekly_FeesOut, member->value);
    Game_GlobalFunc::Cash(-member->value, "Player Purchase", true);

    member->initQuality_Start();
    member->team = Soccer::teamPlayer->team;
    member->squadNum = member->lowestSquadNumAvailable();
    Soccer::selectedPlayer_init = false;
    // The parameter is a shared pointer of its own, so the player outlives his removal from the
    // list.
    std::erase(transferList, member);
    line_up::join(member);
    celebrateSigning(*member);

    Save();
    Soccer::teamPlayer->Save();
    saveData.Save();
}

void playerSell(MemberPtr member)
{
    if (!holds(Soccer::teamPlayer->squad, member))
        return;

    // The squad, the eleven and the cash go to disk together, or a relaunch could find the man gone and no fee paid.
    const save::Batch batch;
    Game_GlobalFunc::addMoney(saveData.weekly_FeesIn, member->value);
    Game_GlobalFunc::Cash(member->value, "Player Sell", true);
    playerRemove(member);
    Soccer::teamPlayer->Save();
    saveData.Save();
}

void playerRemove(MemberPtr member)
{
    Members& squad = Soccer::teamPlayer->squad;
    // Someone outside the eleven is simply erased, which shrinks the squad by one. For a member of
    // the eleven the squad keeps its size, with the placeholder at his index.
    if (!member || !Position::containsMember(member.get(), false)) {
        std::erase(squad, member);
        return;
    }

    const MemberPtr placeholder = Team::CreatePlayerNull();
    // Gives the placeholder the leaver's position.
    placeholder->position_primary = member->position_primary;
    // The eleven is saved as its slot changes, and then names only members of the squad.
    std::ranges::replace(squad, member, placeholder);
    Position::replaceMember(placeholder, member.get(), false);
}

void calculateWeeklyProfit()
{
    // The first term is widened so that the whole sum is done in 64 bits, and `clampMoney` brings
    // the result back into range. Income of 100 + 20 + 5 + 50 less costs of 80 and fees of 30
    // gives 65.
    const std::int64_t income = std::int64_t{saveData.weekly_Income} + saveData.weekly_MatchBonus +
                                saveData.weekly_AdBonus + saveData.weekly_FeesIn;
    saveData.weekly_Profit = Game_GlobalFunc::clampMoney(income - saveData.weekly_Costs - saveData.weekly_FeesOut);
}

void sort(Player_SortBy sortBy)
{
    std::ranges::stable_sort(transferList, [sortBy](const MemberPtr& a, const MemberPtr& b) {
        const std::partial_ordering order = compare(*a, *b, sortBy);
        // The name decides just between equals, and the stable sort keeps players with the same
        // name in their previous order.
        return std::is_eq(order) ? unicode::compare(a->getName(), b->getName()) < 0 : std::is_lt(order);
    });
}

void Save()
{
    save::transfers.write(transferList, {}, record_check::market);
}

Members Load()
{
    Members market = save::transfers.read<Members>(record_check::market);
    // Stored values are brought into range before anyone sees the list.
    Team::bringLoadedMembersIntoRange(market);
    return market;
}

}
