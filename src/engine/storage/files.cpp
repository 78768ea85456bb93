#include "engine/storage/files.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace storage {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

[[noreturn]] void fail(std::string_view action, const std::filesystem::path& file, int code)
{
    throw Error(fmt::format("cannot {} {}: {}", action, file.string(), std::strerror(code)));
}

bool writeAndFlush(const std::filesystem::path& path, std::string_view content)
{
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}

bool exists(const std::filesystem::path& file)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(file, ignored);
}

std::string read(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > largestRead)
        fail("read", path, error ? error.value() : EFBIG);

    const File file(std::fopen(path.c_str(), "rb"));
    std::string content(size, '\0');
    if (!file || std::fread(content.data(), 1, size, file.get()) != size)
        fail("read", path, errno);
    return content;
}

void write(const std::filesystem::path& file, std::string_view content)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    const std::filesystem::path aside = file.string() + ".tmp";
    if (!writeAndFlush(aside, content) || std::rename(aside.c_str(), file.c_str()) != 0) {
        const int code = errno;
        unlink(aside.c_str());
        fail("write", file, code);
    }
}

void copy(const std::filesystem::path& from, const std::filesystem::path& to)
{
    write(to, read(from));
}

}
