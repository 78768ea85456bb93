#pragma once

#include "shell/enums.h"

#include <string>
#include <string_view>

class Object;

/// The texts that the player reads, by key, in the language of the settings.
namespace Strings {

/// Reads the game's text table, unless texts are already loaded. The first look-up does so too.
void LoadAllStrings();
/// Adds the rows of a table: a key and 21 texts, parted by tabs. A short row or a repeated key is logged and skipped.
void load(std::string_view table);

/// The text of a key. An unknown key is logged, with the name of `parent`, and gives the empty text; so, silently,
/// does the empty key.
const std::string& getString(std::string_view name, const Object* parent = nullptr);

}

/// The names of players, by id: "S_NameSurname_ENG_1000001".
namespace Strings_Name {

/// Reads the game's name list, unless names are already loaded. The first look-up does so too.
void LoadPlayerNames();
/// Adds the rows of a list: an id, a comma and the name. A row without a name or a repeated id is logged and skipped.
void load(std::string_view list);

/// The name of an id. An unknown id is logged and gives the empty text; so, silently, does the empty id.
const std::string& getString(std::string_view name);

}

namespace Game_GlobalFunc {

/// What a language is called in the current one.
const std::string& convertLanguageToString(g_Localization lang);
/// The game's language for a device's tag such as "de" or "zh_TW"; English where it has none.
g_Localization getLanguage(std::string_view deviceLanguage);

}
