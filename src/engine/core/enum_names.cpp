/*
 * Splits the text of an enumeration's declaration into parallel lists of names and values, whose
 * names are views into that text, so it must outlive the table.
 */
#include "engine/core/enum_names.h"

#include "engine/core/string_edits.h"

#include <algorithm>
#include <charconv>

namespace enum_detail {

Table::Table(std::string_view declaration)
{
    // The count carries over between members: `NONE = -1, LEFT, RIGHT` gives -1, 0 and 1.
    for (int value = 0; !trim(declaration).empty(); ++value) {
        const std::string_view member = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(member.size() + 1, declaration.size()));

        const std::size_t equals = member.find('=');
        if (equals != member.npos) {
            const std::string_view digits = trim(member.substr(equals + 1));
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        }
        names_.push_back(trim(member.substr(0, equals)));
        values_.push_back(value);
    }
}

std::string_view Table::nameOf(int value) const
{
    // When two members share a value, the one declared first gives the name.
    const auto found = std::ranges::find(values_, value);
    return found == values_.end() ? std::string_view() : names_[found - values_.begin()];
}

std::optional<int> Table::valueOf(std::string_view name) const
{
    const auto found = std::ranges::find(names_, name);
    return found == names_.end() ? std::nullopt : std::optional(values_[found - names_.begin()]);
}

}
