#pragma once

#include <string_view>

/// Inside a class, publicly: names its XML element and lists its saved fields, in their order.
///
///     XML_RECORD(Scorers, ID_scorer, ID_assister, time);
///
/// A class whose elements are not named like its members writes the two declarations itself and calls
/// `field("name", member)` for each. "engine/storage/xml.h" says which types a field may have.
#define XML_RECORD(Name, ...)                                                                                          \
    static constexpr std::string_view xmlName = #Name;                                                                 \
    void xmlFields(auto& field)                                                                                        \
    {                                                                                                                  \
        field.each(#__VA_ARGS__, __VA_ARGS__);                                                                         \
    }                                                                                                                  \
    static_assert(true)
