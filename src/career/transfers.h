#pragma once

#include "shell/football.h"
#include "squad/fwd.h"

#include <vector>

/// The league career's transfer market.
namespace Transfers {

using Members = std::vector<MemberPtr>;

/// Replaces the list by 15 to 24 new players; the caller saves. Does nothing in the Zenith career.
void CreateTransferList();
/// Lets listings expire, adds new ones up to 30, and saves. Does nothing in the Zenith career.
void WeeklyTransferList();

/// Buys a listed player into the squad and saves. The caller checks the cash and the squad's size.
void playerPurchase(MemberPtr member);
/// Sells a member of the squad at his value, and saves.
void playerSell(MemberPtr member);
/// Takes a member out of the squad; one of the first eleven leaves a placeholder behind.
void playerRemove(MemberPtr member);

/// Recomputes the career record's `weekly_Profit` from its other money counters.
void calculateWeeklyProfit();
/// Orders the list, equals by name. An order that the market lacks puts the newest listings first.
void sort(Football::Player_SortBy sortBy);

/// Writes `Soccer::transferList`.
void Save();
/// An empty list when none can be read.
Members Load();

}

namespace Soccer {

/// The players on offer; each one's `team` is the club that offers him.
inline Transfers::Members transferList;
/// The order in which the transfer screen lists them.
inline Football::Player_SortBy sort_TransferList = Football::Player_SortBy::WEEK;

}
