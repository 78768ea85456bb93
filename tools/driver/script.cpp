/*
 * Turns script text into a flat list of commands. `Reader::read` splits lines into words, descends
 * into includes and passes the rest to `add`, which writes a repeated block out when its `end`
 * arrives. One `Reader` serves all included files, so they share the open blocks and the limits,
 * and a block may open in one file and close in another. Whatever breaks a rule ends the reading
 * with `Failure`.
 */
#include "driver/script.h"

#include "driver/hands.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace driver {
namespace {

constexpr int deepestInclude = 16;
/// A script that includes itself more than once would otherwise be read for hours.
constexpr int mostReads = 10000;
constexpr int mostRepeats = 10000;
/// Repeats within repeats could otherwise write out more commands than memory holds.
constexpr std::size_t longestScript = 1000000;

std::vector<std::string> wordsOf(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> words;
    // A `#` starts a comment only where a word would begin: `a#b` stays one word.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);)
        words.push_back(word);
    return words;
}

class Reader {
public:
    void read(const std::filesystem::path& file, int depth = 0)
    {
        // A folder opens, and a device such as /dev/null reads as empty: either would play nothing and pass.
        std::error_code error;
        const std::filesystem::file_type type = std::filesystem::status(file, error).type();
        const bool isScript = type == std::filesystem::file_type::regular || type == std::filesystem::file_type::fifo;
        std::ifstream opened;
        if (file != "-" && isScript)
            opened.open(file);
        if ((file != "-" && !opened.is_open()) || depth > deepestInclude)
            throw Failure("cannot read the script " + file.string());
        // Counts every opening, also of a file that was read before.
        if (++reads_ > mostReads)
            throw Failure(fmt::format("the script includes more than {} files", mostReads));

        std::istream& stream = file == "-" ? std::cin : opened;
        int number = 0;
        for (std::string text; std::getline(stream, text);) {
            const Line line{fmt::format("{}:{}", file.filename().string(), ++number), wordsOf(text)};
            if (line.words.empty())
                continue;
            try {
                // Carried out on the spot, with the path relative to the including file. Inside a
                // repeat the file is read once, and its commands are copied along with the block.
                if (line.command() == "include")
                    read(file.parent_path() / line.word(1), depth + 1);
                else
                    add(line);
            } catch (const Failure& failure) {
                // Each level of include puts its own place in front, so the message shows the
                // whole path to the faulty line.
                throw Failure(fmt::format("{}: {}", line.origin, failure.what()));
            }
        }
        // Tells a read error from the end of the file; otherwise a script cut short would pass as
        // a shorter one.
        if (stream.bad())
            throw Failure("cannot read the script " + file.string());
    }

    std::vector<Line> finish()
    {
        if (!openBlocks_.empty())
            throw Failure("a repeat has no end");
        return std::move(lines_);
    }

private:
    // An open repeat: where its body starts in `lines_`, and how often it is wanted.
    struct Block {
        std::size_t firstLine;
        int times;
    };

    void add(const Line& line)
    {
        if (line.command() == "repeat")
            openBlocks_.push_back({lines_.size(), times(line)});
        else if (line.command() == "end")
            closeBlock();
        else
            lines_.push_back(line);
        if (lines_.size() > longestScript)
            throw Failure(fmt::format("the script has more than {} commands", longestScript));
    }

    // Zero is allowed and drops the block.
    static int times(const Line& line)
    {
        const float count = line.number(1);
        if (count < 0 || count > mostRepeats || count != std::floor(count))
            throw Failure(fmt::format("repeat takes a whole number of times from 0 to {}", mostRepeats));
        return static_cast<int>(count);
    }

    // Closes the innermost block, so nested counts multiply. With 3 commands before a body of 2
    // and 4 times, the list grows from 5 to 3 + 2 * 4 = 11.
    void closeBlock()
    {
        if (openBlocks_.empty())
            throw Failure("an end without a repeat");
        const auto [firstLine, times] = openBlocks_.back();
        openBlocks_.pop_back();

        const std::vector<Line> body(lines_.begin() + firstLine, lines_.end());
        // Checked before any copying, so that an oversized block never takes up the memory.
        if (firstLine + body.size() * times > longestScript)
            throw Failure(fmt::format("the script has more than {} commands", longestScript));
        lines_.resize(firstLine);
        for (int time = 0; time < times; ++time)
            lines_.insert(lines_.end(), body.begin(), body.end());
    }

    std::vector<Line> lines_;
    std::vector<Block> openBlocks_;
    int reads_ = 0;
};

}

// Place 0 is the command itself. There must be at least that one word, since `count()` subtracts
// one from an unsigned size; `Reader` drops lines without words.
const std::string& Line::word(std::size_t place) const
{
    if (place > count())
        throw Failure("too few words");
    return words[place];
}

float Line::number(std::size_t place) const
{
    const std::string& digits = word(place);
    const char* end = digits.data() + digits.size();
    float value = 0;
    // The number has to fill the whole word, so `3x` is refused, and so are `inf` and `nan`, which
    // do parse.
    if (digits.empty() || std::from_chars(digits.data(), end, value).ptr != end || !std::isfinite(value))
        throw Failure(fmt::format("\"{}\" is not a number", digits));
    return value;
}

std::string Line::rest(std::size_t place) const
{
    return fmt::format("{}", fmt::join(from(place).words, " "));
}

Line Line::from(std::size_t place) const
{
    // Called for its check alone: it throws before an iterator could pass the end, and so the
    // result always has a command.
    word(place);
    return {origin, {words.begin() + place, words.end()}};
}

std::vector<Line> readScript(const std::filesystem::path& file)
{
    Reader reader;
    reader.read(file);
    return reader.finish();
}

}
