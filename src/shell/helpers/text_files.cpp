/*
 * Reads and writes whole text files, leaving disk access to storage and the splitting and joining
 * to the text helpers. Both parsing readers go through the plain one, so no byte-order mark sticks
 * to their first line.
 */
#include "shell/helpers/text_files.h"

#include "engine/storage/files.h"
#include "shell/helpers/data_text.h"
#include "shell/helpers/formatting.h"

namespace Game_GlobalFunc {

std::string readFromFile(const std::filesystem::path& path)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string text = storage::read(path);
    return text.substr(text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0);
}

void writeToFile(const std::filesystem::path& path, std::string_view text)
{
    storage::write(path, text);
}

std::vector<std::string> readLinesFromFile(const std::filesystem::path& path)
{
    std::vector<std::string> lines = readLinesFromTextAsset(readFromFile(path));
    // Text ending in a line feed splits into a last empty string, which is dropped; back() needs
    // at least one string in the list.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

void writeLinesToFile(const std::filesystem::path& path, const std::vector<std::string>& lines)
{
    writeToFile(path, ListOfStrings_ToString(lines));
}

std::vector<std::string> parseCSVFile(const std::filesystem::path& path)
{
    return parseCSV(readFromFile(path));
}

}
