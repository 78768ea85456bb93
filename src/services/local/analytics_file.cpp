/*
 * Appends each event as a line of text to a log in the data folder, opening the file anew each
 * time and first moving aside a log that has grown too large.
 */
#include "services/local/analytics_file.h"

#include "engine/system/host.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace services {
namespace {

constexpr std::size_t longestValue = 2000;

std::string cellOf(const AnalyticsProvider::Value& value)
{
    std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value.value);
    text.resize(std::min(text.size(), longestValue));
    // Tabs and line breaks inside a value become spaces, since they would otherwise split its cell
    // or its line.
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' '; }, ' ');
    return fmt::format("\t{}={}", value.name, text);
}

}

std::filesystem::path AnalyticsFile::path()
{
    return host::dataFolder() / "Events.log";
}

void AnalyticsFile::send(std::string_view event, const std::vector<Value>& values)
{
    std::string line = fmt::format("{}\t{}", DateTime::utcNow().iso(), event);
    for (const Value& value : values)
        line += cellOf(value);

    std::error_code error;
    // A file that cannot be measured, such as one not yet created, sets the error and is not
    // renamed.
    if (const auto size = std::filesystem::file_size(path(), error); !error && size + line.size() >= largestFile)
        std::filesystem::rename(path(), path().replace_extension(".old"), error);
    std::ofstream(path(), std::ios::app) << line << '\n';
}

}
