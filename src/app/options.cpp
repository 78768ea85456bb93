/*
 * Turns command-line arguments into `Options`. `parseOptions` registers the options with a CLI11
 * parser, which writes plain strings and flags, then checks by hand what the parser can't judge:
 * the window size, the career's name and empty paths. Each refusal leaves as a `StartupError`,
 * with the user's text passed through `shownSafely` wherever it is quoted. Fields of options that
 * were not given keep what the caller put there.
 */
#include "app/options.h"

#include "engine/system/startup_error.h"

#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include <charconv>

namespace app {
namespace {

constexpr int shortestSide = 160;
constexpr int longestSide = 8192;

// All the digits must be used up: "720p" stops at the p and fails. Empty or overflowing text does
// reach the end, but leaves `pixels` at 0, which the range check turns down.
std::optional<int> parseSide(std::string_view digits)
{
    int pixels = 0;
    const char* end = digits.data() + digits.size();
    const bool isNumber = std::from_chars(digits.data(), end, pixels).ptr == end;
    return isNumber && pixels >= shortestSide && pixels <= longestSide ? std::optional(pixels) : std::nullopt;
}

}

std::optional<Size> parseWindowSize(std::string_view text)
{
    // "720x1280" splits into "720" and "1280". A second x falls into the height, where `parseSide`
    // rejects it.
    const std::size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const auto width = parseSide(text.substr(0, cross)), height = parseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size(*width, *height)) : std::nullopt;
}

bool parseOptions(const std::string& program, const std::string& purpose, std::vector<std::string> arguments,
                  Options& options, const std::vector<ExtraOption>& extras, GameOptions taken)
{
    std::string window, career;
    CLI::App parser(purpose, program);
    // Options inherit these defaults when they are added, so this comes first. A repeated option
    // then counts with its last value instead of being an error.
    parser.option_defaults()->take_last();
    if (taken == GameOptions::All) {
        parser.add_option("--window", window, "Stay in a window of this size, such as 720x1280")->type_name("WxH");
        parser.add_option("--data-dir", options.dataFolder, "Keep saves and logs in this folder")->type_name("DIR");
        parser.add_option("--career", career, "The Zenith tournament (the default) or a club's league seasons")
            ->type_name("zenith|league");
        parser.add_option("--config", options.configFile, "Override settings with this TOML file")->type_name("FILE");
    }
    parser.add_flag("--verbose", options.isVerbose, "Copy the whole log to the console");
    for (const ExtraOption& extra : extras)
        parser.add_option(extra.name, *extra.value, extra.help)->required(!extra.name.starts_with('-'))->type_name("");

    // The parser would take "--data-dir=" as the option without its value, and the next argument for it.
    for (const std::string& argument : arguments) {
        // For an empty argument the length wraps round to `npos`, which just yields an empty name;
        // the `starts_with` test then passes it over.
        const std::string name = argument.substr(0, argument.size() - 1);
        if (argument.starts_with("--") && argument.ends_with('=') && parser.get_option_no_throw(name))
            throw StartupError(fmt::format("{} takes {}, not \"\"", name,
                                           name == "--data-dir" ? "a folder"
                                           : name == "--config" ? "a file"
                                                                : "a value"));
    }

    try {
        // CLI11's vector overload takes its arguments from the back, so they have to be handed
        // over in reverse.
        std::ranges::reverse(arguments);
        parser.parse(arguments);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser.help());
        return false;
    } catch (const CLI::ExtrasError&) {
        // The parser's own message lists them backwards.
        const std::vector<std::string> unexpected = parser.remaining();
        std::vector<std::string> shown;
        for (const std::string& argument : unexpected)
            shown.push_back(shownSafely(argument));
        throw StartupError(fmt::format("The following argument{} not expected: {} (try --help)",
                                       unexpected.size() > 1 ? "s were" : " was", fmt::join(shown, " ")));
    } catch (const CLI::ParseError& error) {
        throw StartupError(fmt::format("{} (try --help)", shownSafely(error.what())));
    }

    // The other options were not registered in this case, and `count` throws for a name the parser
    // doesn't know.
    if (taken != GameOptions::All)
        return true;
    // `count` tells an option given with an empty value from one not given at all. The size is
    // stored within the condition itself.
    if (parser.count("--window") && !(options.window = parseWindowSize(window)))
        throw StartupError(fmt::format("--window takes a size such as 720x1280, each side from {} to {}, not \"{}\"",
                                       shortestSide, longestSide, shownSafely(window)));
    if (parser.count("--career") && career != "zenith" && career != "league")
        throw StartupError(fmt::format("--career takes zenith or league, not \"{}\"", shownSafely(career)));
    // An empty path would quietly stand for the usual folder or for no file at all.
    if (parser.count("--data-dir") && options.dataFolder.empty())
        throw StartupError("--data-dir takes a folder, not \"\"");
    if (parser.count("--config") && options.configFile.empty())
        throw StartupError("--config takes a file, not \"\"");
    // Empty here means that the option was absent, since an empty value has been refused above.
    if (!career.empty())
        options.isLeagueCareer = career == "league";
    return true;
}

}
