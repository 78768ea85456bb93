/*
 * Serves the game's texts and the players' names from two dictionaries, each filled from its asset
 * on the first lookup that needs it. A text is found by its key and then by the column of the
 * language set in the settings, while a name is the same in every language. What is missing is
 * logged and noted as a defect, and the caller gets an empty text. The last functions name a
 * language and choose one from the device's tag.
 */
#include "shell/texts/strings.h"

#include "engine/core/log.h"
#include "engine/core/objects/object.h"
#include "engine/core/string_edits.h"
#include "engine/system/assets.h"
#include "presentation/settings/sliders.h"
#include "shell/debug_log.h"
#include "shell/save/save_settings.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Together with `std::equal_to<>`, `is_transparent` lets `find` take a `string_view` without
// building a `std::string` for each lookup.
struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

template <class Value>
using Dictionary = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

/// The key itself, then its text in each language.
using Row = std::array<std::string, static_cast<std::size_t>(g_Localization::VIETNAMESE) + 1>;

Dictionary<Row> strings;
Dictionary<std::string> playerNames;
// The lookups return references, so the empty result has to be an object that outlives the call.
const std::string noText;

struct Language {
    std::string_view nameKey;
    // Several tags are parted by spaces. A language with none is not chosen from the device.
    std::string_view deviceTag;
};

/// In the order of `g_Localization`.
constexpr Language languages[] = {
    {"S_Language_English", ""},
    {"S_Language_English", "en"},
    {"S_Language_Spanish", "es"},
    {"S_Language_ChineseSimplified", "zh"},
    {"S_Language_ChineseTraditional", "zh_TW zh_HK zh_MO zh_Hant"},
    {"S_Language_German", "de"},
    {"S_Language_Italian", "it"},
    {"S_Language_French", "fr"},
    {"S_Language_Portuguese", "pt"},
    {"S_Language_Japanese", "ja"},
    {"S_Language_Danish", "da"},
    {"S_Language_Dutch", "nl"},
    {"S_Language_Finnish", "fi"},
    {"S_Language_Greek", "el"},
    {"S_Language_Indonesian", "id"},
    {"S_Language_Korean", "ko"},
    {"S_Language_Norwegian", "no nb nn"},
    {"S_Language_Russian", "ru"},
    {"S_Language_Swedish", "sv"},
    {"S_Language_Thai", "th"},
    {"S_Language_Turkish", "tr"},
    {"S_Language_Vietnamese", "vi"},
    {"S_Language_EnglishUS", ""},
    {"S_Language_EnglishGB", ""},
};

std::string withLineBreaks(std::string_view cell)
{
    // The table is split at line ends and tabs, so a cell cannot hold a real line break and
    // carries a mark instead. The third spelling has a full-width number sign.
    std::string text(cell);
    for (const std::string_view mark : {"<#NEWLINE>", "<# NEWLINE>", "<＃NEWLINE>"}) {
        if (text.find(mark) != text.npos)
            text = replaceAll(text, mark, "\n");
    }
    return text;
}

/// Puts a language that the table lacks back to English.
std::size_t currentColumn()
{
    // A reference, so that the reset below changes the setting itself: the next lookup finds a
    // valid column and does not warn again.
    g_Localization& language = Soccer::saveSettings.setting_Language;
    if (static_cast<std::size_t>(language) >= std::tuple_size_v<Row>) {
        language = g_Localization::ENGLISH;
        Debug_Log::Out(4, Debug_Log::RED, "Strings.getString: Warning! Language not found, resetting to default = {}",
                       language);
        // The slider is moved along with the setting, so that it does not go on showing the
        // refused language.
        GUI_OnSlider::guiSlider_Setting_Language.moveTo(static_cast<float>(language));
    }
    return static_cast<std::size_t>(language);
}

std::optional<g_Localization> languageTagged(std::string_view tag)
{
    for (const g_Localization language : enumMembers<g_Localization>()) {
        const auto tags = split(languages[static_cast<int>(language)].deviceTag, ' ');
        // Tags must match whole. The check for an empty one keeps it from matching a language
        // whose own tag is empty.
        if (!tag.empty() && std::ranges::count(tags, tag) > 0)
            return language;
    }
    return std::nullopt;
}

}

void Strings::LoadAllStrings()
{
    // Loading is skipped once a row is held. A table that gave no rows is read again at the next
    // lookup.
    if (strings.empty())
        load(assets::read("texts.tsv"));
}

void Strings::load(std::string_view table)
{
    const auto reject = [](std::string_view key, std::string_view fault) {
        Debug_Log::Out(4, Debug_Log::RED, "Strings.LoadAllStrings: Exception caught = {} {}", key, fault);
    };

    for (const std::string_view line : split(table, '\n')) {
        const std::vector<std::string_view> cells = split(trim(line), '\t');
        if (cells.front().empty())
            continue;

        // A row needs a cell for its key and for each language up to Vietnamese. Cells beyond
        // those are ignored, but a shorter row is dropped whole, so its key later counts as
        // missing.
        if (Row row; cells.size() < row.size()) {
            reject(cells.front(), "has too few cells");
        } else {
            std::transform(cells.begin(), cells.begin() + row.size(), row.begin(), withLineBreaks);
            // `emplace` leaves an existing entry alone, so the first of two rows with the same key
            // wins.
            if (!strings.emplace(cells.front(), std::move(row)).second)
                reject(cells.front(), "is already present");
        }
    }
}

// The reference stays valid while rows are added, as an `unordered_map` does not move its
// elements. It points at the text of the language set at the call, so after a change of language
// the text must be fetched again. `parent` only adds its name to the warning.
const std::string& Strings::getString(std::string_view name, const Object* parent)
{
    if (name.empty())
        return noText;

    LoadAllStrings();
    if (const auto found = strings.find(name); found != strings.end())
        return found->second[currentColumn()];

    Debug_Log::Out(4, Debug_Log::RED, "Strings.getString: Warning! Missing string = {}, language = {}{}", name,
                   Soccer::saveSettings.setting_Language, parent ? ", gameObject = " + parent->name : "");
    logging::noteDefect(fmt::format("Missing text: {}", name));
    return noText;
}

void Strings_Name::LoadPlayerNames()
{
    if (playerNames.empty())
        load(assets::read("player_names.txt"));
}

void Strings_Name::load(std::string_view list)
{
    const auto reject = [](std::string_view id, std::string_view name, std::string_view fault) {
        Debug_Log::Out(5, Debug_Log::RED,
                       "Strings_Name.LoadPlayerNames: warning could not be loaded! ID = {}, name = {}, error = {}", id,
                       name, fault);
    };

    for (const std::string_view line : split(list, '\n')) {
        // Only the first two cells are used: "7,A,B" stores "A" under the id "7".
        const std::vector<std::string_view> cells = split(trim(line), ',');
        if (cells.front().empty())
            continue;

        if (cells.size() < 2)
            reject(cells[0], "", "the line has no comma");
        else if (!playerNames.emplace(cells[0], cells[1]).second)
            reject(cells[0], cells[1], "the id is already present");
    }
}

const std::string& Strings_Name::getString(std::string_view name)
{
    if (name.empty())
        return noText;

    LoadPlayerNames();
    if (const auto found = playerNames.find(name); found != playerNames.end())
        return found->second;

    Debug_Log::Out(4, Debug_Log::RED, "Strings_Name.getString: Warning! Missing name = {}", name);
    logging::noteDefect(fmt::format("Missing name: {}", name));
    return noText;
}

const std::string& Game_GlobalFunc::convertLanguageToString(g_Localization lang)
{
    const auto index = static_cast<std::size_t>(lang);
    // A value outside the table falls back to entry 0, English. The name itself is given in the
    // current language, not in `lang`.
    return Strings::getString(languages[index < std::size(languages) ? index : 0].nameKey);
}

g_Localization Game_GlobalFunc::getLanguage(std::string_view deviceLanguage)
{
    const std::optional<g_Localization> withoutRegion = languageTagged(split(deviceLanguage, '_').front());
    // The whole tag goes before its part without the region: "zh_TW" gives traditional Chinese,
    // while "zh_CN" is not listed and falls back to "zh", simplified. "en_GB" becomes plain
    // English in the same way, and a tag unknown in both forms gives English too.
    return languageTagged(deviceLanguage).value_or(withoutRegion.value_or(g_Localization::ENGLISH));
}
