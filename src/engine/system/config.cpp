#include "engine/system/config.h"

#include "engine/system/assets.h"
#include "engine/system/startup_error.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <variant>
#include <vector>

namespace config {
namespace {

using Value = std::variant<std::string, int, bool>;
using Settings = std::map<std::string, Value, std::less<>>;

/// What a file gives: its settings, and the tables that it opens and leaves empty, which set nothing.
struct Given {
    Settings settings;
    std::vector<std::string> emptyTables;
    std::map<std::string, std::int64_t> outOfRange; ///< Whole numbers that no setting could hold.
};

/// Every setting is a section and a name; a key of more parts than this names none, and one of many thousand parts
/// would exhaust the stack of the parser.
constexpr int mostKeyParts = 16;
/// Settings fit in a few kilobytes; this keeps a file such as /dev/zero from being read for ever.
constexpr std::size_t longestFile = 1 << 20;

/// A key as a message may show it: a long one is cut, between two characters, and what would break the line or turn
/// its direction is written as an escape.
std::string shown(std::string_view key)
{
    std::size_t length = 60;
    if (key.size() <= length)
        return shownSafely(key);
    while (length > 0 && (static_cast<unsigned char>(key[length]) & 0xC0) == 0x80)
        --length;
    return fmt::format("{}…", shownSafely(key.substr(0, length)));
}

/// Finds the first run of names joined by dots (a table's header, a dotted key) of more than `mostKeyParts`, before
/// the parser sees it. Values hold no such runs outside quotes: a number has at most one dot. Gives its line and its
/// number of parts.
std::optional<std::pair<int, int>> findDeepKey(std::string_view toml)
{
    const auto isBare = [](char letter) {
        return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_' || letter == '-';
    };
    const auto hasAt = [&](std::size_t at, std::string_view what) { return toml.substr(at, what.size()) == what; };
    // Where the quoted text that begins at `at` ends.
    const auto endOfQuoted = [&](std::size_t at) {
        const char quote = toml[at];
        const std::string triple(3, quote);
        const bool isLong = hasAt(at, triple);
        for (std::size_t next = at + (isLong ? 3 : 1); next < toml.size(); ++next) {
            if (toml[next] == '\\' && quote == '"')
                ++next;
            else if (isLong ? hasAt(next, triple) : toml[next] == quote)
                return next + (isLong ? 3 : 1);
            else if (!isLong && toml[next] == '\n')
                return next;
        }
        return toml.size();
    };

    int line = 1, parts = 0;
    bool isAfterDot = false, isAfterPart = false;
    for (std::size_t at = 0; at <= toml.size();) {
        const char letter = at < toml.size() ? toml[at] : '\n';
        const bool isQuote = letter == '"' || letter == '\'';
        std::size_t next = at + 1;
        if (isQuote || isBare(letter)) {
            next =
                isQuote
                    ? endOfQuoted(at)
                    : static_cast<std::size_t>(std::find_if_not(toml.begin() + at, toml.end(), isBare) - toml.begin());
            parts = isAfterDot ? parts + 1 : 1;
            isAfterPart = true, isAfterDot = false;
        } else if (letter == '.' && isAfterPart) {
            isAfterPart = false, isAfterDot = true;
        } else if (letter != ' ' && letter != '\t') {
            if (parts > mostKeyParts)
                return std::pair(line, parts);
            parts = 0, isAfterPart = isAfterDot = false;
            if (letter == '#')
                next = std::min(toml.find('\n', at), toml.size());
        }
        if (next <= toml.size())
            line += static_cast<int>(std::count(toml.begin() + static_cast<std::ptrdiff_t>(at),
                                                toml.begin() + static_cast<std::ptrdiff_t>(next), '\n'));
        at = next;
    }
    return std::nullopt;
}

void flatten(const toml::table& table, const std::string& prefix, std::string_view origin, Given& given, int depth = 1)
{
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (node.is_table() && depth >= mostKeyParts)
            throw StartupError(fmt::format("{}: there is no setting {}", origin, shown(key)));
        if (node.is_table() && node.as_table()->empty())
            given.emptyTables.push_back(key);
        else if (node.is_table())
            flatten(*node.as_table(), key + '.', origin, given, depth + 1);
        else if (node.is_string())
            given.settings[key] = node.as_string()->get();
        else if (node.is_boolean())
            given.settings[key] = node.as_boolean()->get();
        else if (node.is_integer() && node.value<int>())
            given.settings[key] = *node.value<int>();
        else if (node.is_integer())
            given.outOfRange[key] = node.as_integer()->get();
        else
            throw StartupError(fmt::format("{}: {} is not a text, a whole number or a flag", origin, shown(key)));
    }
}

// The parser's own message quotes what it read, which may be a password: only the place is told.
Given parse(std::string_view text, std::string_view origin)
{
    if (const auto deep = findDeepKey(text))
        throw StartupError(fmt::format("{}: there is no setting at line {}, whose name has {} parts", origin,
                                       deep->first, deep->second));
    try {
        Given given;
        flatten(toml::parse(text), "", origin, given);
        return given;
    } catch (const toml::parse_error& error) {
        const toml::source_position place = error.source().begin;
        throw StartupError(fmt::format("{}: not valid TOML at line {}, column {}", origin, place.line, place.column));
    }
}

Settings& settings()
{
    constexpr std::string_view defaults = "config/defaults.toml";
    static Settings current = parse(assets::read(defaults), defaults).settings;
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
    const std::string name = shownSafely(file.string());
    // Opened without waiting: a pipe that nobody writes to would hold the start for ever. Only a file is read.
    const int opened = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0)
        throw StartupError(fmt::format("cannot read the settings file {}: {}", name, std::strerror(errno)));
    struct Closer {
        int descriptor;
        ~Closer() { close(descriptor); }
    } closer{opened};
    struct stat status {};
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode))
        throw StartupError(fmt::format("cannot read the settings file {}: it is not a file", name));

    std::string text(longestFile + 1, '\0');
    std::size_t length = 0;
    while (length < text.size()) {
        const ssize_t count = read(opened, text.data() + length, text.size() - length);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            throw StartupError(fmt::format("cannot read the settings file {}: {}", name, std::strerror(errno)));
        if (count == 0)
            break;
        length += static_cast<std::size_t>(count);
    }
    text.resize(length);
    if (text.size() > longestFile)
        throw StartupError(
            fmt::format("the settings file {} is longer than any settings, at more than {} bytes", name, longestFile));
    overrideFromText(text, name);
}

void overrideFromText(std::string_view toml, std::string_view origin)
{
    constexpr std::string_view typeNames[] = {"a text", "a whole number", "true or false"};
    Given given = parse(toml, origin);
    // An empty table sets nothing: it may only open one of the sections, such as [network].
    for (const std::string& table : given.emptyTables) {
        if (const auto known = settings().find(table); known != settings().end())
            throw StartupError(
                fmt::format("{}: {} must be {}", origin, shown(table), typeNames[known->second.index()]));
        const auto isInside = [&](const auto& setting) { return setting.first.starts_with(table + '.'); };
        if (std::ranges::none_of(settings(), isInside))
            throw StartupError(fmt::format("{}: there is no setting {}", origin, shown(table)));
    }
    for (const auto& [key, number] : given.outOfRange) {
        if (!settings().contains(key))
            throw StartupError(fmt::format("{}: there is no setting {}", origin, shown(key)));
        throw StartupError(fmt::format("{}: {} is out of range, at {}", origin, shown(key), number));
    }
    for (auto& [key, value] : given.settings) {
        const auto known = settings().find(key);
        if (known == settings().end())
            throw StartupError(fmt::format("{}: there is no setting {}", origin, shown(key)));
        if (known->second.index() != value.index())
            throw StartupError(fmt::format("{}: {} must be {}", origin, shown(key), typeNames[known->second.index()]));
    }
    for (auto& [key, value] : given.settings)
        settings().find(key)->second = std::move(value);
}

}
