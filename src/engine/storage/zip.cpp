#include "engine/storage/zip.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <utility>

namespace storage {
namespace {

constexpr zip_uint32_t deflateLevel = 6;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

[[noreturn]] void fail(std::string_view subject, zip_error_t* error)
{
    throw Error(fmt::format("{}: {}", subject, zip_error_strerror(error)));
}

/// Over a copy of its own: the library frees even a borrowed buffer when it carries the start of an archive over.
Source sourceOf(std::string_view bytes)
{
    void* copy = bytes.empty() ? nullptr : std::malloc(bytes.size());
    if (copy)
        std::memcpy(copy, bytes.data(), bytes.size());

    Source source(zip_source_buffer_create(copy, bytes.size(), 1, nullptr), zip_source_free);
    if (!source) {
        std::free(copy);
        throw std::bad_alloc();
    }
    return source;
}

Archive open(const Source& source, int flags)
{
    zip_error_t error;
    zip_error_init(&error);
    const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> releaseError(&error, zip_error_fini);

    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    if (!archive)
        fail("archive", &error);
    zip_source_keep(source.get()); // The archive frees it too.
    return archive;
}

/// Calls `readSome` until it has no more to give; none when it fails or there is too much.
template <class ReadSome>
std::optional<std::string> drain(ReadSome readSome)
{
    std::string content;
    std::array<char, 16384> block;
    while (const zip_int64_t count = readSome(block.data(), block.size())) {
        if (count < 0 || content.size() > largestRead)
            return std::nullopt;
        content.append(block.data(), static_cast<std::size_t>(count));
    }
    return content;
}

/// Whether the library's lookup by one name finds the other.
bool findsOneAnother(const char* name, const std::string& other)
{
    return name && strcasecmp(name, other.c_str()) == 0;
}

/// Leaves only the first of the entries that the name finds: the library will not put one in place of the first
/// while another bears the name.
void dropTwins(zip_t* archive, const std::string& name)
{
    bool isFirst = true;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        if (!findsOneAnother(zip_get_name(archive, static_cast<zip_uint64_t>(index), 0), name))
            continue;
        if (!std::exchange(isFirst, false) && zip_delete(archive, static_cast<zip_uint64_t>(index)) != 0)
            fail(name, zip_get_error(archive));
    }
}

// The entry keeps the time that the library gives it: the encryption's check byte is made from that.
void put(zip_t* archive, const ZipEntry& entry, const std::string& password)
{
    dropTwins(archive, entry.name);
    // Lent, not copied: the entry outlives the archive's close, which is when its content is read.
    Source content(zip_source_buffer_create(entry.content.data(), entry.content.size(), 0, nullptr), zip_source_free);
    if (!content)
        throw std::bad_alloc();
    const zip_int64_t index =
        zip_file_add(archive, entry.name.c_str(), content.get(), ZIP_FL_OVERWRITE | ZIP_FL_NOCASE);
    if (index < 0)
        fail(entry.name, zip_get_error(archive));
    static_cast<void>(content.release()); // The archive has taken it over.

    const zip_uint16_t encryption = entry.isEncrypted ? ZIP_EM_TRAD_PKWARE : ZIP_EM_NONE;
    if (zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, deflateLevel) != 0 ||
        zip_file_set_encryption(archive, index, encryption, password.c_str()) != 0)
        fail(entry.name, zip_get_error(archive));
}

}

ZipReader::ZipReader(std::string_view archive, std::string password)
    : password_(std::move(password)), archive_(open(sourceOf(archive), ZIP_RDONLY))
{
}

std::vector<std::string> ZipReader::names() const
{
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index) {
        const char* name = zip_get_name(archive_.get(), index, 0);
        names.emplace_back(name ? name : "");
    }
    return names;
}

bool ZipReader::contains(const std::string& name) const
{
    return zip_name_locate(archive_.get(), name.c_str(), ZIP_FL_NOCASE) >= 0;
}

std::size_t ZipReader::countOf(const std::string& name) const
{
    std::size_t count = 0;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive_.get(), 0); ++index)
        count += findsOneAnother(zip_get_name(archive_.get(), static_cast<zip_uint64_t>(index), 0), name);
    return count;
}

std::size_t ZipReader::sizeOf(const std::string& name) const
{
    zip_stat_t entry;
    return zip_stat(archive_.get(), name.c_str(), ZIP_FL_NOCASE, &entry) == 0 ? entry.size : 0;
}

std::string ZipReader::extract(const std::string& name) const
{
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
        zip_fopen_encrypted(archive_.get(), name.c_str(), ZIP_FL_NOCASE, password_.c_str()), zip_fclose);
    if (!file)
        fail(name, zip_get_error(archive_.get()));

    std::optional<std::string> content =
        drain([&](char* block, std::size_t size) { return zip_fread(file.get(), block, size); });
    if (content)
        return std::move(*content);
    if (zip_error_code_zip(zip_file_get_error(file.get())) == ZIP_ER_OK)
        throw Error(name + ": too large");
    fail(name, zip_file_get_error(file.get()));
}

std::string zipWith(std::string_view bytes, std::span<const ZipEntry> entries, const std::string& password)
{
    const Source source = sourceOf(bytes);
    Archive archive = open(source, ZIP_CREATE);
    for (const ZipEntry& entry : entries)
        put(archive.get(), entry, password);
    if (zip_close(archive.get()) != 0)
        fail("archive", zip_get_error(archive.get()));
    static_cast<void>(archive.release()); // Closing has freed it.

    if (zip_source_open(source.get()) != 0)
        fail("archive", zip_source_error(source.get()));
    std::optional<std::string> written =
        drain([&](char* block, std::size_t size) { return zip_source_read(source.get(), block, size); });
    if (!written)
        throw Error("archive: cannot be read back");
    return std::move(*written);
}

}
