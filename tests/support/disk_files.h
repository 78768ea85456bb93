#pragma once

// Files put on the disk and read back behind the storage layer's back, as another program would.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

/// Writes the file directly, making its folder.
inline void plant(const std::filesystem::path& file, std::string_view content = "old")
{
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << content;
}

/// What the disk itself holds there, whatever the storage layer has held or left waiting.
inline std::string onDisk(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}
