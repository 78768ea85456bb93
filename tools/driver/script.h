#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace driver {

/// One command of a script.
struct Line {
    std::string origin; ///< "file:number", for reports.
    std::vector<std::string> words;

    const std::string& command() const { return words.front(); }
    /// How many words follow the command.
    std::size_t count() const { return words.size() - 1; }
    /// The word at that place after the command, from 1. These three throw `Failure` when it is absent or malformed.
    const std::string& word(std::size_t place) const;
    float number(std::size_t place) const;
    /// The words from that place on, joined by blanks.
    std::string rest(std::size_t place) const;
    /// The command that begins at that place.
    Line from(std::size_t place) const;
};

/// Reads a script ("-" is standard input) with its `include FILE` lines and `repeat N` ... `end` blocks written out.
/// Double quotes keep blanks and `#` inside a word.
std::vector<Line> readScript(const std::filesystem::path& file);

}
