// Joins the files that people edit into the two tables that the game reads.
//
//     join-texts table TEXT_FOLDER OUTPUT
//     join-texts names NAME_FOLDER OUTPUT
//
// A language's file has a key, a tab and a text on each line; "\n" in a text is a line break, and "#" begins a comment
// line. A text that is missing, empty or repeated in any language is named, and fails the build.
// A pool's file has its first names, an empty line, then its surnames.

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// In the order of the table's columns.
constexpr std::array languages{"english",
                               "spanish",
                               "chinese_simplified",
                               "chinese_traditional",
                               "german",
                               "italian",
                               "french",
                               "portuguese",
                               "japanese",
                               "danish",
                               "dutch",
                               "finnish",
                               "greek",
                               "indonesian",
                               "korean",
                               "norwegian",
                               "russian",
                               "swedish",
                               "thai",
                               "turkish",
                               "vietnamese"};

using Texts = std::map<std::string, std::string>;
using Faults = std::vector<std::string>;

std::vector<std::string> linesOf(const fs::path& file)
{
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    return lines;
}

std::string withMarkedBreaks(std::string text)
{
    for (std::size_t at = text.find("\\n"); at != text.npos; at = text.find("\\n", at))
        text.replace(at, 2, "<#NEWLINE>");
    return text;
}

Texts readLanguage(const fs::path& file, Faults& faults)
{
    Texts texts;
    for (const std::string& line : linesOf(file)) {
        if (line.empty() || line.front() == '#')
            continue;

        const std::string key = line.substr(0, line.find('\t'));
        const std::string text = line.substr(std::min(key.size() + 1, line.size()));
        const std::string where = file.filename().string() + ": " + key;
        if (text.find_first_not_of(' ') == text.npos)
            faults.push_back(where + " is empty");
        else if (text.find('\t') != text.npos)
            faults.push_back(where + " has a tab in its text");
        else if (!texts.emplace(key, withMarkedBreaks(text)).second)
            faults.push_back(where + " is repeated");
    }
    return texts;
}

std::string joinTable(const fs::path& folder, Faults& faults)
{
    Texts english, rows;
    for (const std::string language : languages) {
        const std::string file = language + ".tsv";
        Texts texts = readLanguage(folder / file, faults);
        if (language == languages.front())
            english = texts;
        if (texts.empty()) {
            faults.push_back(file + " is missing");
            continue;
        }

        for (const auto& [key, englishText] : english) {
            if (const auto translation = texts.extract(key))
                rows[key] += '\t' + translation.mapped();
            else
                faults.push_back(file + ": " + key + " is missing");
        }
        for (const auto& leftOver : texts)
            faults.push_back(file + ": " + leftOver.first + " has no English text");
    }

    std::string table;
    for (const auto& [key, cells] : rows)
        table += key + cells + '\n';
    return table;
}

std::string joinNames(const fs::path& folder)
{
    constexpr int firstNumber = 1000001;
    std::error_code noFolder;
    const std::set<fs::path> pools(fs::directory_iterator(folder, noFolder), fs::directory_iterator{});

    std::string list = "S_NameFirst_NULL,---\n";
    for (const fs::path& pool : pools) {
        std::string prefix = "S_NameFirst_";
        int number = firstNumber;
        for (const std::string& name : linesOf(pool)) {
            if (name.empty()) {
                prefix = "S_NameSurname_";
                number = firstNumber;
            } else if (name.front() != '#') {
                list += prefix + pool.stem().string() + '_' + std::to_string(number++) + ',' + name + '\n';
            }
        }
    }
    return list;
}

}

int main(int count, char** values)
{
    const std::vector<std::string> arguments(values + 1, values + count);
    if (arguments.size() != 3 || (arguments[0] != "table" && arguments[0] != "names")) {
        std::cerr << "usage: join-texts table|names FOLDER OUTPUT\n";
        return 2;
    }

    Faults faults;
    const std::string joined = arguments[0] == "table" ? joinTable(arguments[1], faults) : joinNames(arguments[1]);
    if (!faults.empty()) {
        for (const std::string& fault : faults)
            std::cerr << fault << '\n';
        return 1;
    }

    std::ofstream output(arguments[2], std::ios::binary);
    if (!(output << joined << std::flush)) {
        std::cerr << "cannot write " << arguments[2] << '\n';
        return 1;
    }
}
