#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The career's two accounts, cash and fitness drinks, and the advert that pays into them.
namespace Game_GlobalFunc {

int Cash_Get();
/// Books the amount (negative: a payment) and leaves one line in the cash log. Cash may fall below 0 and stops at the
/// ends of its range. Never saves.
void Cash(int addCashAmount, std::string_view reason, bool saveChangesInSettings = false);

int Drinks_Get();
/// Adds or spends drinks; with `saveChangesInSettings` saves the career record, the settings and the squad.
void Drinks(int addDrinksAmount, std::string_view reason, bool saveChangesInSettings);

/// An amount in its short form ("1.5M"). 0 reads as "free" unless `forceZero`.
std::string convertToCurrency(int value, bool forceZero, bool showSymbol);
/// The nearest amount that an account can hold.
int clampMoney(std::int64_t amount);
/// Adds to a money counter, stopping at the ends of its range.
void addMoney(int& counter, int amount);

/// Starts the after-match advert: the offer of a rewarded video, or an interstitial after a friendly.
void Ad_ShowAd();
/// The offer was accepted.
void Ad_ShowVideoAd();
/// The offer was declined.
void Ad_DontShowVideoAd();
/// What one watched video pays in the league career.
int Ad_GetCash();

}
