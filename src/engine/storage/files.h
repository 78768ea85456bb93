#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// Whole files and archives.
namespace storage {

/// A file or an archive that cannot be read or written.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing larger is read, from a file or out of an archive: no save of ours comes near it.
inline constexpr std::size_t largestRead = 32 << 20;

/// Whether an ordinary file is there.
bool exists(const std::filesystem::path& file);
/// Throws `Error`.
std::string read(const std::filesystem::path& file);
/// Replaces a file, or makes it and its folder. It is written aside, flushed to the disk and only then put in place:
/// after an `Error` or a power cut the old content is whole.
void write(const std::filesystem::path& file, std::string_view content);
/// The same with another file's content.
void copy(const std::filesystem::path& from, const std::filesystem::path& to);

}
