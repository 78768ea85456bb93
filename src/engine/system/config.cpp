#include "engine/system/config.h"

#include "engine/system/assets.h"
#include "engine/system/startup_error.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <fstream>
#include <map>
#include <variant>

namespace config {
namespace {

using Value = std::variant<std::string, int, bool>;
using Settings = std::map<std::string, Value, std::less<>>;

void flatten(const toml::table& table, const std::string& prefix, std::string_view origin, Settings& settings)
{
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (node.is_table())
            flatten(*node.as_table(), key + '.', origin, settings);
        else if (node.is_string())
            settings[key] = node.as_string()->get();
        else if (node.is_boolean())
            settings[key] = node.as_boolean()->get();
        else if (node.is_integer() && node.value<int>())
            settings[key] = *node.value<int>();
        else
            throw StartupError(fmt::format("{}: {} is not a text, a whole number or a flag", origin, key));
    }
}

// The parser's own message quotes what it read, which may be a password: only the place is told.
Settings parse(std::string_view text, std::string_view origin)
{
    try {
        Settings settings;
        flatten(toml::parse(text), "", origin, settings);
        return settings;
    } catch (const toml::parse_error& error) {
        const toml::source_position place = error.source().begin;
        throw StartupError(fmt::format("{}: not valid TOML at line {}, column {}", origin, place.line, place.column));
    }
}

Settings& settings()
{
    constexpr std::string_view defaults = "config/defaults.toml";
    static Settings current = parse(assets::read(defaults), defaults);
    return current;
}

template <class T>
T lookUp(std::string_view key)
{
    const auto found = settings().find(key);
    if (found == settings().end() || !std::holds_alternative<T>(found->second))
        throw std::logic_error(fmt::format("The default settings have no {} of that type", key));
    return std::get<T>(found->second);
}

}

std::string text(std::string_view key)
{
    return lookUp<std::string>(key);
}

int number(std::string_view key)
{
    return lookUp<int>(key);
}

bool flag(std::string_view key)
{
    return lookUp<bool>(key);
}

void overrideFromFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream || std::filesystem::is_directory(file))
        throw StartupError(fmt::format("cannot read the settings file {}", file.string()));
    overrideFromText(std::string(std::istreambuf_iterator(stream), {}), file.string());
}

void overrideFromText(std::string_view toml, std::string_view origin)
{
    constexpr std::string_view typeNames[] = {"a text", "a whole number", "true or false"};
    for (auto& [key, value] : parse(toml, origin)) {
        const auto known = settings().find(key);
        if (known == settings().end())
            throw StartupError(fmt::format("{}: there is no setting {}", origin, key));
        if (known->second.index() != value.index())
            throw StartupError(fmt::format("{}: {} must be {}", origin, key, typeNames[known->second.index()]));
        known->second = std::move(value);
    }
}

}
