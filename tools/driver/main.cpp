/*
 * Plays a script as one or more launches of the game. `drive` reads the whole script, applies a
 * leading `options` line and hands the rest to `playLaunches`, which cuts it at each `relaunch`
 * and gives the pieces to `Launch::play`. Pieces before the last run in child processes, the last
 * in the calling one. Leading `alongside` lines add partner scripts, which go through `drive`
 * themselves in lockstep with this one.
 */
#include "app/launch.h"
#include "driver/commands.h"
#include "driver/hands.h"
#include "driver/lockstep.h"
#include "driver/monkey.h"
#include "driver/process.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/system/host.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

#include <algorithm>
#include <span>

namespace {

using driver::Line;

const std::string program = "zorvane-drive";
const std::string purpose = "Plays Zorvane from a script, without a display. Saves go to a temporary folder unless "
                            "--data-dir is given.";

struct Launch {
    app::Options options;
    std::string seed = "1";
    std::string language = "en";
    int number = 0;

    bool parse(std::vector<std::string> arguments, std::string* script = nullptr)
    {
        std::vector<app::ExtraOption> extras{
            {"--seed", &seed, "The seed of the game's random draws"},
            {"--device-language", &language, "The device's language and region, such as de_DE"}};
        if (script)
            extras.push_back({"SCRIPT", script, "The commands, one a line; - reads standard input"});
        return app::parseOptions(program, purpose, std::move(arguments), options, extras);
    }

    /// Takes the options that follow an `options` or `relaunch` command.
    void parse(const Line& line) { parse({line.words.begin() + 1, line.words.end()}); }

    int play(std::span<const Line> lines) const
    {
        // Eighteen digits fit into 64 bits, so `std::stoull` below cannot overflow.
        if (seed.empty() || seed.size() > 18 || seed.find_first_not_of("0123456789") != seed.npos)
            throw driver::Failure("--seed takes a whole number");
        if (language.empty() || language.size() > 16 ||
            language.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_") != language.npos)
            throw driver::Failure("--device-language takes a tag such as de_DE");
        host::setUnattendedLanguage(language);
        // The launch number shifts the seed, so that a relaunched game does not repeat the draws
        // of the one before: seed 1 gives 1, then 2, then 3. The monkey starts from the
        // complement, to keep its seed apart from the game's.
        rng::seed(std::stoull(seed) + number);
        driver::seedMonkey(~std::stoull(seed) + number);
        app::configure(options);
        app::launch();

        for (const Line& line : lines) {
            try {
                driver::perform(line);
            } catch (const std::exception& failure) {
                // `rest(0)` is the whole command, its first word included.
                throw driver::Failure(fmt::format("{}: {}: {} [state {}, screen {}]", line.origin, line.rest(0),
                                                  failure.what(), Soccer::State, Game_GlobalVar::currentGameState));
            }
        }
        stage::quit();
        return EXIT_SUCCESS;
    }
};

/// Plays the lines through, in a new process after each `relaunch`.
int playLaunches(Launch launch, std::span<const Line> lines)
{
    for (;; ++launch.number) {
        const auto relaunch = std::ranges::find(lines, "relaunch", &Line::command);
        if (relaunch == lines.end())
            return launch.play(lines);
        // The child works on a copy of `launch`, so nothing it changes comes back. The first
        // launch that fails ends the run, and later pieces are not played.
        if (!driver::succeeded(driver::spawn([&] { return launch.play({lines.begin(), relaunch}); })))
            return EXIT_FAILURE;
        // Parsed in the parent, so these options hold for every later launch too.
        launch.parse(*relaunch);
        lines = {relaunch + 1, lines.end()};
    }
}

bool beginsWith(std::span<const Line> lines, std::string_view command)
{
    return !lines.empty() && lines.front().command() == command;
}

int drive(const std::vector<std::string>& arguments)
{
    Launch launch;
    std::string file;
    if (!launch.parse(arguments, &file))
        return EXIT_SUCCESS;

    const std::vector<Line> script = driver::readScript(file);
    if (script.empty())
        throw driver::Failure(fmt::format("the script {} has no commands", file));
    std::span<const Line> lines = script;
    if (beginsWith(lines, "options")) {
        launch.parse(lines.front());
        launch.parse(arguments, &file); // The command line has the last word.
        lines = lines.subspan(1);
    }

    // `lines` is captured by reference on purpose: the loop below still moves it past the
    // `alongside` lines, and the game must start with what follows them.
    std::vector<std::function<int()>> games{[&] {
        host::dataFolder(); // Made here, a temporary folder lasts through every launch.
        return playLaunches(launch, lines);
    }};
    for (; beginsWith(lines, "alongside"); lines = lines.subspan(1)) {
        // The partner's path is relative to the folder of this script.
        const std::string partner = std::filesystem::path(file).parent_path() / lines.front().word(1);
        // The partner gets its script and nothing else from the command line; other options have
        // to stand in its own `options` line.
        games.emplace_back([partner] { return drive({partner}); });
    }
    if (games.size() == 1)
        return games.front()();

    // Has to come before the processes part, so that all of them inherit the same pair of ports
    // and can meet.
    driver::usePrivatePorts();
    return driver::runInLockstep(games) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}

int main(int argc, char** argv)
{
    return app::runProgram(program, [&] { return drive({argv + 1, argv + argc}); });
}
