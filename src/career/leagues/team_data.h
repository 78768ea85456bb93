#pragma once

#include "engine/core/color.h"
#include "shell/enums.h"
#include "squad/fwd.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Reading the comma-separated files of clubs and national teams.
namespace team_data {

/// One line's cells. Asking for a cell that is missing, or is not the number it should be, throws.
class Row {
public:
    explicit Row(std::string_view line);

    /// An empty line, or one that begins with a comma.
    bool isBlank() const { return cells_.front().empty(); }
    std::string text(std::size_t cell) const;
    int number(std::size_t cell) const;
    /// Red, green and blue from 0 to 255, in three cells.
    Color color(std::size_t firstCell) const;
    s_Country country() const;

private:
    std::vector<std::string_view> cells_;
};

/// Hands `read` every line after the header. A line for which it throws is logged under `reader` and passed over.
void forEachRow(std::string_view text, std::string_view reader, const std::function<void(const Row&)>& read);

/// What an empty cell means.
enum class Gaps { AreErrors, KeepValues };

/// Reads the run of cells that both files share: quality, kit pattern, two colours and three formations.
void readStyle(Team& team, const Row& row, std::size_t firstCell, Gaps gaps);

}
