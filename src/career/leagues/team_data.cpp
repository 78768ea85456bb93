/*
 * Splits comma-separated text into rows and turns their cells into typed values for a team. `Row`
 * throws `std::runtime_error` for a cell that is missing or not a number; `forEachRow` catches it
 * line by line, so a bad row is logged and the next one is still read.
 */
#include "career/leagues/team_data.h"

#include "engine/core/string_edits.h"
#include "shell/debug_log.h"
#include "shell/helpers/data_text.h"
#include "squad/team.h"

#include <charconv>
#include <stdexcept>

using namespace Game_GlobalFunc;

namespace team_data {

Row::Row(std::string_view line) : cells_(split(trim(line), ',')) {}

std::string Row::text(std::size_t cell) const
{
    if (cell >= cells_.size())
        throw std::runtime_error(fmt::format("cell {} is missing", cell));
    return std::string(cells_[cell]);
}

int Row::number(std::size_t cell) const
{
    const std::string digits(trim(text(cell)));
    const char* const last = digits.data() + digits.size();
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    // The whole cell must be used up: "12a" stops at the letter and is refused, as are an empty
    // cell and a number too large for an `int`.
    if (error != std::errc{} || end != last)
        throw std::runtime_error(fmt::format("cell {} is not a whole number: '{}'", cell, digits));
    return value;
}

Color Row::color(std::size_t firstCell) const
{
    return Color::bytes(number(firstCell), number(firstCell + 1), number(firstCell + 2));
}

s_Country Row::country() const
{
    return convertStringToEnum<s_Country>(text(0));
}

void forEachRow(std::string_view text, std::string_view reader, const std::function<void(const Row&)>& read)
{
    const std::vector<std::string_view> lines = split(text, '\n');
    // Starts at 1 because the first line is not read as data; the logged line numbers therefore
    // count from 0.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        try {
            read(Row(lines[line]));
        } catch (const std::runtime_error& error) {
            Debug_Log::Out(4, Debug_Log::ORANGE, "{}: error on line = {}", reader, line);
            Debug_Log::Out(4, Debug_Log::ORANGE, "{}: warning could not be loaded! = {}", reader, error.what());
        }
    }
}

void readStyle(Team& team, const Row& row, std::size_t firstCell, Gaps gaps)
{
    // With `firstCell` 4, quality is cell 4, shirt 5, the colours 6 to 8 and 9 to 11, and the
    // formations 12 to 14.
    const std::size_t quality = firstCell, shirt = quality + 1, firstColor = shirt + 1, secondColor = firstColor + 3;
    // When gaps are allowed, an empty cell leaves the team's value alone, but a cell beyond the
    // row's end still throws. Fields set before a throw keep their new values.
    const auto isGiven = [&](std::size_t cell) { return gaps == Gaps::AreErrors || !row.text(cell).empty(); };

    if (isGiven(quality))
        team.quality = team.quality_init = row.number(quality);
    if (isGiven(shirt))
        team.shirt = convertStringToEnum<s_Shirt>(row.text(shirt));
    // Only the first of the three cells is tested for a gap; once it is given, the other two must
    // be numbers.
    if (isGiven(firstColor))
        team.color_A01 = row.color(firstColor);
    if (isGiven(secondColor))
        team.color_A02 = row.color(secondColor);

    std::size_t cell = secondColor + 3;
    for (Football::Formation* formation : {&team.formation, &team.formation_AI_Atk, &team.formation_AI_Def}) {
        if (isGiven(cell))
            *formation = convertStringToEnum<Football::Formation>(row.text(cell));
        ++cell;
    }
}

}
