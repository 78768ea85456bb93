#pragma once

#include "engine/core/maths.h"

#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line can say about a run of the game.
struct Options {
    std::optional<Size> window; ///< Without one, the game fills the display.
    std::string dataFolder;     ///< Empty: the usual place.
    std::string configFile;     ///< Empty: the default settings.
    bool isLeagueCareer = false;
    bool isVerbose = false;
};

/// An option or argument that a tool takes beside the game's own.
struct ExtraOption {
    std::string name; ///< With dashes an option, without them a required argument.
    std::string* value;
    std::string help;
};

/// Which of the game's own options a program takes beside its extras. One that starts the game its own way, as the soak
/// does, takes only --verbose: it would have to ignore the others.
enum class GameOptions { All, VerboseOnly };

/// Reads the arguments (without the program's name) over `options`. Returns false when it has printed the help instead.
/// Throws `StartupError` for anything it does not understand.
bool parseOptions(const std::string& program, const std::string& purpose, std::vector<std::string> arguments,
                  Options& options, const std::vector<ExtraOption>& extras = {}, GameOptions taken = GameOptions::All);

/// "720x1280" as a size; empty for anything else, or for a size that no window could have.
std::optional<Size> parseWindowSize(std::string_view text);

}
