#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Settings by dotted key, such as "saves.career_password": the asset "config/defaults.toml", which a player's file
/// overrides key by key. A key that the defaults lack is a mistake of ours and throws.
namespace config {

std::string text(std::string_view key);
int number(std::string_view key);
bool flag(std::string_view key);

/// Throws `StartupError` for a file that cannot be read, an unknown key or a value of the wrong type.
void overrideFromFile(const std::filesystem::path& file);
/// The same from TOML text; `origin` names it in errors.
void overrideFromText(std::string_view toml, std::string_view origin);

}
