#include "engine/storage/files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <unistd.h>
#include <utility>
#include <vector>

namespace storage {
namespace {

namespace fs = std::filesystem;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

/// A file's new content, not yet on the disk.
struct Staged {
    fs::path file;
    std::string content;
};

std::vector<Staged> staged;
int holds = 0;

std::function<void(Change, const fs::path&)> changeWatcher;

void announce(Change change, const fs::path& file)
{
    if (changeWatcher)
        changeWatcher(change, file);
}

[[noreturn]] void fail(std::string_view action, const fs::path& file, int code)
{
    throw Error(fmt::format("cannot {} {}: {}", action, file.string(), std::strerror(code)));
}

fs::path asideOf(const fs::path& file)
{
    return file.string() + ".tmp";
}

bool writeAndFlush(const fs::path& path, std::string_view content)
{
    announce(Change::Write, path);
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

bool putInPlace(const fs::path& file)
{
    announce(Change::Rename, file);
    return std::rename(asideOf(file).c_str(), file.c_str()) == 0;
}

/// A folder, with or without a separator at its end.
fs::path normalFolder(const fs::path& folder)
{
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

const Staged* findStaged(const fs::path& file)
{
    const auto found = std::ranges::find(staged, file, &Staged::file);
    return found == staged.end() ? nullptr : &*found;
}

/// Writes every file aside; on a failure removes them again and throws.
void writeAside(const std::vector<Staged>& files)
{
    for (auto file = files.begin(); file != files.end(); ++file) {
        std::error_code ignored;
        fs::create_directories(file->file.parent_path(), ignored);
        if (writeAndFlush(asideOf(file->file), file->content))
            continue;
        const int code = errno;
        for (auto written = files.begin(); written != std::next(file); ++written)
            unlink(asideOf(written->file).c_str());
        fail("write", file->file, code);
    }
}

/// The names of the files, from the journal's folder.
std::string listOf(const std::vector<Staged>& files, const fs::path& journal)
{
    std::string list;
    for (const Staged& file : files)
        list += file.file.lexically_relative(journal.parent_path()).string() + '\n';
    return list;
}

/// Puts the staged files on the disk, all or none of them as far as a kill can tell. Throws `Error`.
void commit(const fs::path& journal)
{
    const std::vector<Staged> files = std::exchange(staged, {});
    if (files.empty())
        return;

    // A list that a start could not remove would otherwise name these files while they are only half written aside.
    if (std::error_code ignored; !journal.empty() && fs::is_regular_file(journal, ignored)) {
        announce(Change::Remove, journal);
        unlink(journal.c_str());
    }
    writeAside(files);
    // Once the list is in place the files are as good as written: a kill from here on is made up at the next start.
    const bool isListed = files.size() > 1 && !journal.empty();
    if (isListed) {
        try {
            write(journal, listOf(files, journal));
        } catch (const Error&) {
            for (const Staged& file : files)
                unlink(asideOf(file.file).c_str());
            throw;
        }
    }

    // A file that cannot be put in place does not hold the others back, nor is it left for the list to find later.
    const Staged* failed = nullptr;
    int code = 0;
    for (const Staged& file : files) {
        if (!putInPlace(file.file) && !failed) {
            code = errno;
            failed = &file;
        }
    }
    if (isListed) {
        announce(Change::Remove, journal);
        unlink(journal.c_str());
    }
    if (failed) {
        unlink(asideOf(failed->file).c_str());
        fail("write", failed->file, code);
    }
}

}

bool exists(const fs::path& file)
{
    std::error_code ignored;
    return findStaged(file) || fs::is_regular_file(file, ignored);
}

std::string read(const fs::path& path)
{
    if (const Staged* held = findStaged(path))
        return held->content;

    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largestRead)
        fail("read", path, error ? error.value() : EFBIG);

    const File file(std::fopen(path.c_str(), "rb"));
    std::string content(size, '\0');
    if (!file || std::fread(content.data(), 1, size, file.get()) != size)
        fail("read", path, errno);
    return content;
}

void write(const fs::path& file, std::string_view content)
{
    if (const auto found = std::ranges::find(staged, file, &Staged::file); found != staged.end())
        found->content = content;
    else
        staged.push_back({file, std::string(content)});
    if (holds == 0)
        commit({});
}

void copy(const fs::path& from, const fs::path& to)
{
    write(to, read(from));
}

bool rename(const fs::path& from, const fs::path& to, std::error_code& error)
{
    announce(Change::Rename, to);
    fs::rename(from, to, error);
    return !error;
}

bool remove(const fs::path& file, std::error_code& error)
{
    const auto found = std::ranges::find(staged, file, &Staged::file);
    const bool wasStaged = found != staged.end();
    if (wasStaged)
        staged.erase(found);

    announce(Change::Remove, file);
    const bool wasRemoved = fs::remove(file, error);
    if (wasStaged && !wasRemoved)
        error.clear();
    return wasStaged || wasRemoved;
}

void holdWrites()
{
    ++holds;
}

void releaseWrites(const fs::path& journal)
{
    if (--holds == 0)
        commit(journal);
}

void discardWrites()
{
    staged.clear();
}

bool isHoldingWrites()
{
    return holds > 0;
}

std::optional<Unfinished> finishWrites(const fs::path& journal, const std::vector<fs::path>& folders)
{
    if (!storage::exists(journal))
        return std::nullopt;

    Unfinished found;
    std::string list;
    try {
        list = read(journal);
    } catch (const Error& error) {
        found.refused.emplace_back(error.what());
    }
    // The list is ours, but the folder is the player's: a line is only followed to a file of the saves' own folders.
    const auto isTrusted = [&](const fs::path& name) {
        const bool isPlain =
            !name.empty() && name.is_relative() && std::ranges::none_of(name, [](const fs::path& part) {
                return part.empty() || part == "." || part == "..";
            });
        const fs::path file = journal.parent_path() / name;
        const auto isItsFolder = [&](const fs::path& folder) {
            return normalFolder(folder) == normalFolder(file.parent_path());
        };
        return isPlain && file != journal && std::ranges::any_of(folders, isItsFolder);
    };
    for (std::size_t start = 0, end; (end = list.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = list.substr(start, end - start);
        if (!isTrusted(line)) {
            found.refused.push_back(line);
            continue;
        }
        const fs::path file = journal.parent_path() / line;
        if (storage::exists(asideOf(file)) && putInPlace(file))
            found.putInPlace.push_back(file);
    }
    std::error_code ignored;
    storage::remove(journal, ignored);
    return found;
}

void watchChanges(std::function<void(Change, const fs::path&)> watcher)
{
    changeWatcher = std::move(watcher);
}

}
