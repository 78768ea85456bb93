/*
 * Writes numbers, times and spaced texts for display, and reads typed numbers back. The overloads
 * without marks pass on the device language's marks, so both kinds share one implementation. Large
 * amounts are shortened by a table, and the rest fall through to the grouped form.
 */
#include "shell/helpers/formatting.h"

#include "engine/core/maths.h"
#include "engine/system/host.h"
#include "engine/text/number_marks.h"
#include "engine/text/unicode.h"

#include <algorithm>
#include <charconv>

namespace Game_GlobalFunc {
namespace {

struct ShortForm {
    std::uint64_t from;
    std::uint64_t unit;
    std::uint64_t steps; ///< Into which the unit is divided: 10 for one decimal, 100 for two.
    char suffix;
};

// Searched from the top, and the first row whose `from` is reached wins, so the rows must stay in
// descending order. Amounts below the last row are written in full.
constexpr ShortForm shortForms[] = {
    {10'000'000'000, 1'000'000'000, 10, 'B'},
    {1'000'000'000, 1'000'000'000, 100, 'B'},
    {100'000'000, 1'000'000, 10, 'M'},
    {1'000'000, 1'000'000, 100, 'M'},
    {100'000, 1'000, 10, 'k'},
    {10'000, 1'000, 100, 'k'},
};

const unicode::NumberMarks& deviceMarks()
{
    // Looked up once, at the first use, and kept for the rest of the run.
    static const unicode::NumberMarks marks = unicode::numberMarks(host::language());
    return marks;
}

/// A number written with a point, given the language's decimal mark.
std::string withDecimalMark(std::string text, const unicode::NumberMarks& marks)
{
    const std::size_t point = text.find('.');
    return point == std::string::npos ? text : text.replace(point, 1, marks.decimal);
}

}

std::string FormatNumber(std::int64_t amount, const unicode::NumberMarks& marks)
{
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart.
    const std::uint64_t magnitude = amount < 0 ? -static_cast<std::uint64_t>(amount) : amount;
    for (const ShortForm& form : shortForms) {
        if (magnitude < form.from)
            continue;
        const std::uint64_t step = form.unit / form.steps;
        // Rounds half up in whole steps: 12,345 has a step of 10, gives 1235 and is shown as
        // "12.35k".
        const std::uint64_t rounded = (magnitude + step / 2) / step;
        const double shown = static_cast<double>(rounded) / static_cast<double>(form.steps);
        return withDecimalMark(fmt::format("{}{}", amount < 0 ? -shown : shown, form.suffix), marks);
    }
    // The cast loses nothing, as the magnitude is below 10,000 here.
    return FormatNumber(static_cast<int>(amount), marks);
}

std::string FormatNumber(int number, const unicode::NumberMarks& marks)
{
    std::string text = std::to_string(number);
    const std::ptrdiff_t firstDigit = number < 0 ? 1 : 0;
    // Working from the right keeps the places still to come valid. Stopping at the first digit
    // keeps a mark from following the minus sign: "-123" stays as it is.
    for (std::ptrdiff_t place = std::ssize(text) - 3; place > firstDigit; place -= 3)
        text.insert(place, marks.group);
    return text;
}

std::string FormatDecimal(double number, int decimals, const unicode::NumberMarks& marks)
{
    return withDecimalMark(fmt::format("{:.{}f}", number, std::max(decimals, 0)), marks);
}

std::string FormatNumber(std::int64_t amount)
{
    return FormatNumber(amount, deviceMarks());
}

std::string FormatNumber(int number)
{
    return FormatNumber(number, deviceMarks());
}

std::string FormatDecimal(double number, int decimals)
{
    return FormatDecimal(number, decimals, deviceMarks());
}

std::string getOrdinalSuffix(int number)
{
    constexpr std::array suffixes{"th", "st", "nd", "rd"};
    const int lastTwo = std::abs(number % 100);
    // 11 to 13 take "th" despite their last digit, so 112 gives "th" but 22 gives "nd". A last
    // digit of 0 finds "th" in the table itself.
    const bool isRegular = lastTwo / 10 == 1 || lastTwo % 10 > 3;
    return suffixes[isRegular ? 0 : lastTwo % 10];
}

std::string convertToTime(float fractionOfDay, float hoursInDay)
{
    const float hours = fractionOfDay * hoursInDay;
    // Minutes are cut, not rounded: 9.1875 hours gives "9:11".
    return fmt::format("{}:{}", maths::floorToInt(hours), maths::truncateToInt((hours - std::floor(hours)) * 60));
}

float getNumberFromText(std::string_view text)
{
    std::string digits;
    for (const char letter : text) {
        // Anything else, grouping marks included, is skipped: with English marks "$1,234.50"
        // becomes "1234.50".
        if ((letter >= '0' && letter <= '9') || letter == '-')
            digits += letter;
        else if (deviceMarks().decimal == std::string_view(&letter, 1))
            digits += '.';
    }

    float number = 0;
    const char* end = digits.data() + digits.size();
    // The collected text must be a number to its very end: "1-2" stops at the minus sign and gives
    // 0, as does an empty text.
    return std::from_chars(digits.data(), end, number).ptr == end ? number : 0;
}

std::string textAddSpaces(std::string_view text, int every_nth_letter)
{
    std::string spaced;
    int count = 0;
    for (const std::string& character : unicode::characters(text)) {
        spaced += character;
        // Counted in characters, not bytes, and the last group gets its blank too: "abcd" by 2
        // gives "ab cd ". The lower bound of 1 avoids a division by zero.
        if (++count % std::max(every_nth_letter, 1) == 0)
            spaced += ' ';
    }
    return spaced;
}

std::string ListOfStrings_ToString(const std::vector<std::string>& texts)
{
    std::string lines;
    for (const std::string& text : texts)
        lines += text + '\n';
    return lines;
}

}
