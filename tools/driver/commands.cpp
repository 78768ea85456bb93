/*
 * Turns one line of a test script into an act on the running game. `perform` looks the line's
 * command up in `commands` and calls the function beside it, which takes its arguments from word 1
 * onwards. Gestures and waits go through hands.h and eyes.h, which run the game's frames, while
 * `damage`, `remove` and `block` change files of the data folder directly. A line that cannot be
 * carried out throws `Failure`.
 */
#include "driver/commands.h"

#include "app/options.h"
#include "driver/bot.h"
#include "driver/conditions.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "driver/monkey.h"
#include "engine/system/host.h"
#include "shell/football.h"

#include <fstream>

namespace driver {
namespace {

constexpr float usualPatience = 60;

// Judges by the characters alone: `-12.5` is a number, while `Button2` and an empty word are not.
bool isNumber(std::string_view word)
{
    return !word.empty() && word.find_first_not_of("0123456789.-") == word.npos;
}

Vec2 pixelAt(const Line& line, std::size_t place)
{
    return {line.number(place), line.number(place + 1)};
}

// `waitUntil` runs no frame after its last check, so `actual` reports the values that failed it.
void awaitCondition(const Line& condition, float seconds)
{
    if (!waitUntil([&] { return holds(condition); }, seconds))
        throw Failure(actual(condition));
}

void until(const Line& line)
{
    // `until BEGIN 90` waits up to 90 s for the state, as if `state BEGIN` were written. Any other
    // condition keeps all the words after `until` for itself, so its patience is fixed.
    if (!parseEnum<Football::Game_State>(line.word(1)))
        return awaitCondition(line.from(1), usualPatience);
    awaitCondition({line.origin, {"state", line.word(1)}}, line.count() > 1 ? line.number(2) : usualPatience);
}

void tapPixelOrObject(const Line& line)
{
    // The first word decides: `tap 120 80` touches that pixel at once, while a pattern first waits
    // for its object.
    if (isNumber(line.word(1)))
        tap(pixelAt(line, 1));
    else
        tap(line.rest(1));
}

void tapIfItComes(const Line& line)
{
    // An object that does not come within the patience, 2 s by default, is no failure here.
    if (const auto target = tryAwait(line.word(1), line.count() > 1 ? line.number(2) : 2))
        tap(target->visibleRect.centre());
}

void dragObject(const Line& line)
{
    const Vec2 from = await(line.word(1)).visibleRect.centre();
    // Words 2 and 3 are a shift, not a destination: from a centre of (200, 300), `0 150` drags up
    // to (200, 450).
    drag(from, from + pixelAt(line, 2));
}

void slide(const Line& line)
{
    const Rect track = await(line.word(1)).rect;
    // Word 2 is a share of the track's width: with x 100 and width 400, 0.25 lets go at x 200.
    drag(track.centre(), {track.x + track.width * line.number(2), track.centre().y});
}

void pressNamedKey(const Line& line)
{
    const auto isNamed = [&](input::Key key) {
        return std::ranges::equal(enumName(key), line.word(1), {}, ::tolower, ::tolower);
    };
    const std::vector<input::Key>& keys = enumMembers<input::Key>();
    const auto key = std::ranges::find_if(keys, isNamed);
    if (key == keys.end())
        throw Failure("there is no key " + line.word(1));
    press(*key);
}

void turnDevice(const Line& line)
{
    const std::optional<Size> size = app::parseWindowSize(line.word(1));
    if (!size)
        throw Failure("not a window size");
    resize(*size);
}

void choosePace(const Line& line)
{
    setPace(line.word(1) == "real" ? 1 : line.word(1) == "fast" ? 0 : line.number(1));
}

/// Flips the byte in the middle of a file of the data folder.
void damage(const Line& line)
{
    const std::filesystem::path path = host::dataFolder() / line.word(1);
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    // Inside an archive's first entry: a byte further on could fall into a header that nothing checks.
    const auto place = file ? std::min<std::uintmax_t>(100, std::filesystem::file_size(path) / 2) : 0;
    // A file of 60 bytes changes at offset 30, one of 200 or more at 100. A missing or empty file
    // leaves the stream failed, which the check of the write reports. A stream open for both needs
    // the second seek between reading and writing.
    const int byte = file.seekg(place).get();
    if (!file.seekp(place).put(static_cast<char>(~byte)).flush())
        throw Failure("cannot change " + path.string());
}

/// A folder in the file's place too.
void removeFile(const Line& line)
{
    if (std::filesystem::remove_all(host::dataFolder() / line.word(1)) == 0)
        throw Failure("there is no such file");
}

/// Puts a folder in the place of a file of the data folder, which goes: the game can then neither read that file nor
/// replace it, until `remove` takes the folder away.
void block(const Line& line)
{
    const std::filesystem::path path = host::dataFolder() / line.word(1);
    // The old file has to go first, as a folder cannot be made over it. The inner folder keeps the
    // new one from being empty, so that a plain remove fails on it.
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path / "blocked");
}

struct Command {
    std::string_view name;
    void (*perform)(const Line&);
};

// `expect` gives 0 seconds, so its condition is checked once and no frame runs. `vanish` ends the
// process on the spot, without destructors or exit handlers.
const Command commands[] = {
    {"wait", [](const Line& line) { wait(line.number(1)); }},
    {"until", until},
    {"expect", [](const Line& line) { awaitCondition(line.from(1), 0); }},
    {"tap", tapPixelOrObject},
    {"tap?", tapIfItComes},
    {"swipe",
     [](const Line& line) {
         swipe(pixelAt(line, 1), pixelAt(line, 3), line.number(5), line.count() > 5 ? line.number(6) : 0);
     }},
    {"drag", dragObject},
    {"slide", slide},
    {"key", pressNamedKey},
    {"type", [](const Line& line) { type(line.rest(1)); }},
    {"resize", turnDevice},
    {"play", [](const Line& line) { play(line.count() > 0 ? std::optional(line.number(1)) : std::nullopt); }},
    {"shot", [](const Line& line) { saveScreenshot(line.word(1)); }},
    {"dump", [](const Line& line) { saveDump(line.word(1)); }},
    {"copy-hand", [](const Line&) { copyHand(); }},
    {"skip-lessons", [](const Line&) { skipLessons(); }},
    {"monkey", [](const Line& line) { monkey(line.number(1)); }},
    {"home", [](const Line&) { goHome(); }},
    {"pace", choosePace},
    {"vanish", [](const Line&) { std::_Exit(EXIT_SUCCESS); }},
    {"damage", damage},
    {"remove", removeFile},
    {"block", block},
};

}

void perform(const Line& line)
{
    const auto command = std::ranges::find(commands, line.command(), &Command::name);
    if (command == std::end(commands))
        throw Failure("there is no such command");
    command->perform(line);
}

}
