#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files that ship with the game, named by their path below the asset folder: "teams/clubs.txt".
namespace assets {

/// Throws `StartupError` when any asset that the build laid out is missing.
void checkAll();

bool exists(std::string_view name);
/// Throws `StartupError` when the asset is missing.
std::filesystem::path path(std::string_view name);
/// The asset's whole content. Throws `StartupError` when it is missing.
std::string read(std::string_view name);

}
