#pragma once

#include <fmt/core.h>

#include <optional>
#include <string_view>
#include <vector>

/// Declares `enum class Name` in the current namespace, together with its members' names for logs and saves.
/// A member may have a decimal value: `NAMED_ENUM(Side, NONE = -1, LEFT, RIGHT);`. `fmt` prints members by name.
#define NAMED_ENUM(Name, ...)                                                                                          \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] constexpr std::string_view enumDeclaration(Name)                                                  \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    [[maybe_unused]] constexpr std::string_view enumTypeName(Name)                                                     \
    {                                                                                                                  \
        return #Name;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)

template <class Enum>
concept NamedEnum = requires(Enum member)
{
    enumDeclaration(member);
};

namespace enum_detail {

/// The members of one enumeration, read from the text of its declaration.
class Table {
public:
    explicit Table(std::string_view declaration);

    std::string_view nameOf(int value) const;
    std::optional<int> valueOf(std::string_view name) const;
    const std::vector<int>& values() const { return values_; }

private:
    std::vector<std::string_view> names_;
    std::vector<int> values_;
};

template <NamedEnum Enum>
const Table& tableOf()
{
    static const Table table(enumDeclaration(Enum{}));
    return table;
}

}

/// The member's name as declared; empty for a value that is no member.
template <NamedEnum Enum>
std::string_view enumName(Enum member)
{
    return enum_detail::tableOf<Enum>().nameOf(static_cast<int>(member));
}

/// The member of exactly that name, if there is one.
template <NamedEnum Enum>
std::optional<Enum> parseEnum(std::string_view name)
{
    const std::optional<int> value = enum_detail::tableOf<Enum>().valueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum Enum>
const std::vector<Enum>& enumMembers()
{
    static const std::vector<Enum> members = [] {
        std::vector<Enum> all;
        for (const int value : enum_detail::tableOf<Enum>().values())
            all.push_back(static_cast<Enum>(value));
        return all;
    }();
    return members;
}

template <NamedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<fmt::string_view> {
    auto format(Enum member, fmt::format_context& context) const
    {
        const std::string_view name = enumName(member);
        return name.empty() ? fmt::format_to(context.out(), "{}", static_cast<int>(member))
                            : fmt::format_to(context.out(), "{}", name);
    }
};
