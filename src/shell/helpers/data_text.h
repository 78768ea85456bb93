#pragma once

#include "engine/core/enum_names.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game_GlobalFunc {

/// A data file's lines, carriage returns and all.
std::vector<std::string> parseCSV(std::string_view text);
/// The same without carriage returns.
std::vector<std::string> readLinesFromTextAsset(std::string_view text);

/// True for "Y" and "y".
bool convertStringToBool(std::string_view text);

/// The complaint of `convertStringToEnum`.
void logUnknownEnum(std::string_view text);

/// The member of exactly that name; any other text is logged and gives the member of value 0.
template <NamedEnum Enum>
Enum convertStringToEnum(std::string_view text)
{
    const std::optional<Enum> member = parseEnum<Enum>(text);
    if (!member)
        logUnknownEnum(text);
    return member.value_or(Enum{});
}

/// Puts `newItem` in the place of the first `oldItem`, if the list has one.
template <class T>
void Replace(const T& newItem, const T& oldItem, std::vector<T>& list)
{
    for (T& item : list) {
        if (item == oldItem) {
            item = newItem;
            return;
        }
    }
}

}
