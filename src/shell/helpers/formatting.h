#pragma once

#include "engine/text/number_marks.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Game_GlobalFunc {

/// An amount in short: "9,999", "12.35k", "1.5M", "12.3B".
std::string FormatNumber(std::int64_t amount);
/// A number in full, its digits grouped as the device's language does: "1,500,000".
std::string FormatNumber(int number);
/// A number with so many decimals: "6.50".
std::string FormatDecimal(double number, int decimals);
/// The same with the marks of a language: where a device groups digits with its own mark, its decimals take its own
/// decimal mark too, so that one screen never gives a mark two meanings ("1.500" beside "2,25M" in German).
std::string FormatNumber(std::int64_t amount, const unicode::NumberMarks& marks);
std::string FormatNumber(int number, const unicode::NumberMarks& marks);
std::string FormatDecimal(double number, int decimals, const unicode::NumberMarks& marks);
/// "st", "nd", "rd" or "th".
std::string getOrdinalSuffix(int number);
/// Hours and minutes without leading zeros: half a day of 24 hours is "12:0".
std::string convertToTime(float fractionOfDay, float hoursInDay);

/// The number that a text's digits, commas, points and minus signs spell in the device's language, or else 0.
float getNumberFromText(std::string_view text);
/// Puts a blank after every so many characters.
std::string textAddSpaces(std::string_view text, int every_nth_letter);
/// Each text followed by a line feed.
std::string ListOfStrings_ToString(const std::vector<std::string>& texts);

constexpr bool isNumberOdd(int number)
{
    return (number & 1) != 0;
}

}
