// Joins the files that people edit into the two tables that the game reads.
//
//     join-texts table TEXT_FOLDER OUTPUT [SOURCE_FOLDER]
//     join-texts names NAME_FOLDER OUTPUT
//
// A language's file has a key, a tab and a text on each line; "\n" in a text is a line break, and "#" begins a comment
// line. A text that is missing, empty or repeated in any language is named, and fails the build. So is a key that the
// game's code spells out whole, in quotes, and that has no text.
// A pool's file has its first names, an empty line, then its surnames; a name with a comma, or a pool with no empty
// line or more than one, fails the build.

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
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

/// The keys written whole in the code: those that end in "_" are the beginnings of keys that the code builds, and
/// player names are a list of their own.
std::set<std::string> keysAskedFor(const fs::path& sources)
{
    const auto isKeyCharacter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::set<std::string> keys;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file())
            continue;
        std::ifstream stream(file.path());
        const std::string code{std::istreambuf_iterator<char>(stream), {}};
        for (std::size_t at = code.find("\"S_"); at != code.npos; at = code.find("\"S_", at + 1)) {
            const auto end = std::find_if_not(code.begin() + at + 1, code.end(), isKeyCharacter);
            const std::string key(code.begin() + at + 1, end);
            if (end != code.end() && *end == '"' && !key.ends_with('_') && !key.starts_with("S_Name"))
                keys.insert(key);
        }
    }
    return keys;
}

void checkAskedFor(const std::string& table, const fs::path& sources, Faults& faults)
{
    std::set<std::string> present;
    std::istringstream rows(table);
    for (std::string row; std::getline(rows, row);)
        present.insert(row.substr(0, row.find('\t')));
    for (const std::string& key : keysAskedFor(sources))
        if (!present.contains(key))
            faults.push_back(key + " is asked for by the code and has no text");
}

/// A name that the game's list could not hold as it stands, or an empty text when it can.
std::string faultOf(const std::string& name)
{
    if (name.find(',') != name.npos)
        return "has a comma";
    if (name.front() == ' ' || name.back() == ' ' || name.find('\t') != name.npos)
        return "has a blank at an end or a tab";
    return {};
}

std::string joinNames(const fs::path& folder, Faults& faults)
{
    constexpr int firstNumber = 1000001;
    std::error_code noFolder;
    const std::set<fs::path> pools(fs::directory_iterator(folder, noFolder), fs::directory_iterator{});

    std::string list = "S_NameFirst_NULL,---\n";
    for (const fs::path& pool : pools) {
        const std::string file = pool.filename().string();
        std::string prefix = "S_NameFirst_";
        int number = firstNumber;
        int emptyLines = 0;
        for (const std::string& name : linesOf(pool)) {
            if (name.empty()) {
                // A second one would number the rest of the surnames from the start again.
                if (++emptyLines > 1)
                    faults.push_back(file + " has more than one empty line");
                prefix = "S_NameSurname_";
                number = firstNumber;
            } else if (name.front() != '#') {
                if (const std::string fault = faultOf(name); !fault.empty())
                    faults.push_back(file + ": " + name + " " + fault);
                list += prefix + pool.stem().string() + '_' + std::to_string(number++) + ',' + name + '\n';
            }
        }
        if (emptyLines == 0)
            faults.push_back(file + " has no empty line between its first names and its surnames");
    }
    return list;
}

}

int main(int count, char** values)
{
    const std::vector<std::string> arguments(values + 1, values + count);
    const bool isTable = !arguments.empty() && arguments[0] == "table";
    if (arguments.size() < 3 || arguments.size() > (isTable ? 4u : 3u) || (!isTable && arguments[0] != "names")) {
        std::cerr << "usage: join-texts table TEXT_FOLDER OUTPUT [SOURCE_FOLDER] | names NAME_FOLDER OUTPUT\n";
        return 2;
    }

    Faults faults;
    const std::string joined = isTable ? joinTable(arguments[1], faults) : joinNames(arguments[1], faults);
    if (arguments.size() == 4)
        checkAskedFor(joined, arguments[3], faults);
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
