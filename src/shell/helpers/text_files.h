#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Whole files of UTF-8 text. A failure throws `storage::Error`.
namespace Game_GlobalFunc {

/// The text without its byte-order mark.
std::string readFromFile(const std::filesystem::path& path);
void writeToFile(const std::filesystem::path& path, std::string_view text);

/// The lines without their ends; the last line's end begins no further one.
std::vector<std::string> readLinesFromFile(const std::filesystem::path& path);
void writeLinesToFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

/// A data file cut at every line feed, carriage returns and all.
std::vector<std::string> parseCSVFile(const std::filesystem::path& path);

}
