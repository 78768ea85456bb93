#include "engine/storage/files.h"

#include "engine/core/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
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
bool isHolding = false;
/// The files of a release that failed before any of them reached the disk: a step that could not be saved whole. They
/// go out with the next release, or with the next write of one of them, so that the step reaches the disk whole.
std::vector<Staged> carried;
/// The folders of a journal in place that the start could not read: what it lists is unknown, so it stays, with every
/// aside, and nothing of these folders is written, renamed or removed while it does. Empty when there is none.
std::vector<fs::path> unreadJournalsFolders;

/// The journal of the last batch or start: a single write clears it too.
fs::path knownJournal;
/// Files that the journal in place lists, written aside whole, that could not yet be put in place.
std::vector<fs::path> waiting;

std::function<void(Change, const fs::path&)> changeWatcher;
std::function<void(const fs::path&)> syncWatcher;
std::function<int(Call, const fs::path&)> callRefuser;
std::function<void(const fs::path&)> placeListener;
std::function<void(const fs::path&, std::string_view)> writeListener;

/// Whether a trial refuses this call; if so, `errno` says how.
bool isRefused(Call call, const fs::path& file)
{
    if (!callRefuser)
        return false;
    const int code = callRefuser(call, file);
    if (code != 0)
        errno = code;
    return code != 0;
}

void announce(Change change, const fs::path& file)
{
    if (changeWatcher)
        changeWatcher(change, file);
}

[[noreturn]] void fail(std::string_view action, const fs::path& file, int code)
{
    throw Error(fmt::format("cannot {} {}: {}", action, file.string(), std::strerror(code)), file);
}

void warn(std::string_view action, const fs::path& file, int code)
{
    logging::write(logging::Type::Warning, fmt::format("cannot {} {}: {}", action, file.string(), std::strerror(code)));
}

fs::path asideOf(const fs::path& file)
{
    return file.string() + ".tmp";
}

bool writeAndFlush(const fs::path& path, std::string_view content)
{
    announce(Change::Write, path);
    if (isRefused(Call::Open, path))
        return false;
    const File file(std::fopen(path.c_str(), "wb"));
    return file && !isRefused(Call::Write, path) &&
           std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && !isRefused(Call::Sync, path) && fsync(fileno(file.get())) == 0;
}

void tellPlaced(const fs::path& file)
{
    if (placeListener)
        placeListener(file);
}

bool putInPlace(const fs::path& file)
{
    announce(Change::Rename, file);
    if (isRefused(Call::Rename, file) || std::rename(asideOf(file).c_str(), file.c_str()) != 0)
        return false;
    tellPlaced(file);
    return true;
}

/// Whether the file was removed.
bool unlinkPath(const fs::path& file)
{
    return !isRefused(Call::Remove, file) && unlink(file.c_str()) == 0;
}

/// Whether the file is gone, as it is when it was never there.
bool unlinkFile(const fs::path& file)
{
    return unlinkPath(file) || errno == ENOENT;
}

/// A folder, with or without a separator at its end.
fs::path normalFolder(const fs::path& folder)
{
    const fs::path normal = folder.lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

/// Whether the file lies directly in a folder of a journal that could not be read.
bool isUnderUnreadJournal(const fs::path& file)
{
    return std::ranges::any_of(unreadJournalsFolders, [&](const fs::path& folder) {
        return normalFolder(folder) == normalFolder(file.parent_path());
    });
}

const Staged* findIn(const std::vector<Staged>& files, const fs::path& file)
{
    const auto found = std::ranges::find(files, file, &Staged::file);
    return found == files.end() ? nullptr : &*found;
}

/// What is held for the file, or carried from a step that could not be saved.
const Staged* findStaged(const fs::path& file)
{
    const Staged* held = findIn(staged, file);
    return held ? held : findIn(carried, file);
}

/// The files carried, each replaced by what is held for it now, followed by the rest of those held.
std::vector<Staged> withCarried(std::vector<Staged> files)
{
    std::vector<Staged> all = std::exchange(carried, {});
    for (Staged& file : files) {
        if (const auto found = std::ranges::find(all, file.file, &Staged::file); found != all.end())
            found->content = std::move(file.content);
        else
            all.push_back(std::move(file));
    }
    return all;
}

bool isWaiting(const fs::path& file)
{
    return std::ranges::find(waiting, file) != waiting.end();
}

/// Whether something that is no folder is at the journal's place: a list that an earlier write left.
bool isInPlace(const fs::path& journal)
{
    struct stat status {};
    return !journal.empty() && lstat(journal.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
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
            unlinkPath(asideOf(written->file));
        fail("write", file->file, code);
    }
}

/// Puts a list of the files, by their names from the journal's folder, in the journal's place. Throws `Error`.
void placeJournal(const fs::path& journal, const std::vector<fs::path>& files)
{
    std::string list;
    for (const fs::path& file : files)
        list += file.lexically_relative(journal.parent_path()).string() + '\n';
    const bool isPlaced = writeAndFlush(asideOf(journal), list) && putInPlace(journal);
    if (isPlaced)
        return;
    const int code = errno;
    unlinkPath(asideOf(journal));
    fail("write", journal, code);
}

/// The folders of the files and of the journal, each once.
std::vector<fs::path> foldersOf(const std::vector<fs::path>& files, const fs::path& journal)
{
    std::vector<fs::path> folders;
    for (const fs::path& file : files)
        if (std::ranges::find(folders, file.parent_path()) == folders.end())
            folders.push_back(file.parent_path());
    if (!journal.empty() && std::ranges::find(folders, journal.parent_path()) == folders.end())
        folders.push_back(journal.parent_path());
    return folders;
}

bool syncFolders(const std::vector<fs::path>& folders)
{
    return std::ranges::all_of(folders, [](const fs::path& folder) { return syncFolder(folder); });
}

/// The renames must outlast a power cut before the list that would make them up goes; it stays while a file waits.
void retireJournal(const fs::path& journal, const std::vector<fs::path>& folders)
{
    if (!syncFolders(folders)) {
        warn("sync the folders of", journal, errno);
    } else if (waiting.empty()) {
        announce(Change::Remove, journal);
        if (!unlinkFile(journal))
            warn("remove", journal, errno);
        else
            syncFolder(journal.parent_path());
    }
}

/// Tries again to put in place the files that wait for it; forgets those that are, or whose aside has gone. The
/// error of the first that still cannot be, or 0.
int putWaitingInPlace()
{
    int code = 0;
    std::erase_if(waiting, [&](const fs::path& file) {
        std::error_code ignored;
        if (!fs::is_regular_file(asideOf(file), ignored) || putInPlace(file))
            return true;
        code = code == 0 ? errno : code;
        return false;
    });
    return code;
}

/// Before anything is written aside, no journal in place may list a file of this write: a kill while it is written
/// would have the start put it in place half written. The files that still wait stay listed. A file of this write
/// that still waits stops it: its new content could take the place of the old aside only once the new journal is in
/// place, and until then a kill or a failure would leave neither, with the rest of its week already in place. Throws
/// `Error`, having written nothing aside.
void clearJournal(const fs::path& journal, const std::vector<Staged>& files)
{
    if (!isInPlace(journal)) {
        unreadJournalsFolders.clear();
        return;
    }
    if (!unreadJournalsFolders.empty()) {
        const auto frozen = std::ranges::find_if(files, isUnderUnreadJournal, &Staged::file);
        if (frozen != files.end())
            throw Error(fmt::format("cannot write {}: the last save's journal {} cannot be read, and is left as it is",
                                    frozen->file.string(), journal.string()),
                        frozen->file);
        // Elsewhere a file is written alone, and the journal is none of its business.
        return;
    }
    const fs::path& first = files.front().file;
    const std::vector<fs::path> folders = foldersOf(waiting, journal);
    const int code = putWaitingInPlace();
    if (!syncFolders(folders))
        fail("write", first, errno);
    const auto stuck = std::ranges::find_if(
        waiting, [&](const fs::path& file) { return std::ranges::find(files, file, &Staged::file) != files.end(); });
    if (stuck != waiting.end())
        throw Error(fmt::format("cannot write {}: its last save still cannot be put in place: {}", stuck->string(),
                                std::strerror(code)),
                    *stuck);
    try {
        if (waiting.empty()) {
            announce(Change::Remove, journal);
            if (!unlinkFile(journal))
                fail("remove", journal, errno);
        } else {
            placeJournal(journal, waiting);
        }
    } catch (const Error& error) {
        throw Error(fmt::format("cannot write {}: the last save cannot be cleared: {}", first.string(), error.what()),
                    first);
    }
    if (!syncFolder(journal.parent_path()))
        fail("write", first, errno);
}

/// After a failure once the files are written aside: the list goes back to naming only the files that waited before,
/// and its folder is synced, before the asides go; a list left naming asides that are gone would have a start take
/// each for a file already put in place. When the list cannot be taken back, the asides stay, whole, and the files wait
/// with it for the next write or start to put them in place; when its going cannot be synced, they stay too.
void withdrawList(const fs::path& journal, const std::vector<Staged>& files, bool isPlaced, bool& isUntouched)
{
    if (isPlaced) {
        bool isWithdrawn = false;
        if (waiting.empty()) {
            announce(Change::Remove, journal);
            isWithdrawn = unlinkFile(journal);
        } else {
            try {
                placeJournal(journal, waiting);
                isWithdrawn = true;
            } catch (const Error&) {
            }
        }
        if (!isWithdrawn) {
            warn("take back the list", journal, errno);
            isUntouched = false;
            for (const Staged& file : files)
                if (!isWaiting(file.file))
                    waiting.push_back(file.file);
            return;
        }
        // Until its going lasts, a power cut may bring the list back: its asides stay for it, whole, and a start
        // that finds no list takes them for strays.
        if (!syncFolder(journal.parent_path())) {
            warn("sync the folder of", journal, errno);
            return;
        }
    }
    for (const Staged& file : files)
        unlinkPath(asideOf(file.file));
}

/// Puts the files on the disk, all or none of them as far as a kill or a power cut can tell. Throws `Error`;
/// `isUntouched` then says whether the disk is as it was, none of the files put in place nor waiting for it.
void putOnDisk(const fs::path& batchJournal, const std::vector<Staged>& files, bool& isUntouched)
{
    isUntouched = true;
    const fs::path& journal = batchJournal.empty() ? knownJournal : batchJournal;

    clearJournal(journal, files);
    writeAside(files);

    // A file written alone needs no journal, and does not fail for those that wait. Files written together are
    // listed, and the list takes the place of the one in place: it must go on naming the files that still wait, or
    // the next start would remove their asides as strays.
    std::vector<fs::path> due;
    for (const Staged& file : files)
        due.push_back(file.file);
    const bool isListed = due.size() > 1 && !journal.empty();
    if (isListed)
        due.insert(due.begin(), waiting.begin(), waiting.end());
    const std::vector<fs::path> folders = isListed ? foldersOf(due, journal) : std::vector<fs::path>{};
    if (isListed) {
        // Once the list is in place, and with it the asides' names, the files are as good as written: a kill from
        // here on is made up at the next start. So the asides' names must outlast a power cut before the list does:
        // a disk may keep one folder's changes and lose another's, and the start takes a listed file without its
        // aside for one already put in place.
        bool isPlaced = false;
        try {
            if (!syncFolders(foldersOf(due, {})))
                fail("write", files.front().file, errno);
            placeJournal(journal, due);
            isPlaced = true;
            if (!syncFolder(journal.parent_path()))
                fail("write", journal, errno);
        } catch (const Error&) {
            withdrawList(journal, files, isPlaced, isUntouched);
            throw;
        }
    }

    // Unlisted, a file that cannot be put in place is given up, as nothing would finish it; the journal, if one is in
    // place, still lists the files that wait.
    if (!isListed) {
        const fs::path* failed = nullptr;
        int code = 0;
        for (const Staged& file : files) {
            if (putInPlace(file.file)) {
                isUntouched = false;
                continue;
            }
            if (!failed) {
                code = errno;
                failed = &file.file;
            }
            unlinkPath(asideOf(file.file));
        }
        if (failed)
            fail("write", *failed, code);
        return;
    }

    // A file that cannot be put in place does not hold the others back. Listed, it waits for the next write or start.
    // A write outside a batch fails only for a file of its own, not for one that was waiting already.
    isUntouched = false;
    waiting.clear();
    const fs::path* failed = nullptr;
    int code = 0;
    for (const fs::path& file : due) {
        if (putInPlace(file))
            continue;
        const bool isOwn = !batchJournal.empty() || findIn(files, file);
        if (!failed && isOwn) {
            code = errno;
            failed = &file;
        }
        waiting.push_back(file);
    }

    retireJournal(journal, folders);
    if (failed)
        fail("write", *failed, code);
}

/// Puts the staged files on the disk. A release, or a write of a file that a failed release carries, takes what is
/// carried with it; and when it fails before any of it reached the disk, all of it is carried on. Throws `Error`.
void commit(const fs::path& batchJournal)
{
    std::vector<Staged> files = std::exchange(staged, {});
    if (files.empty())
        return;
    const bool isRelease = !batchJournal.empty();
    const bool takesCarried =
        isRelease || std::ranges::any_of(files, [](const Staged& file) { return findIn(carried, file.file); });
    if (takesCarried)
        files = withCarried(std::move(files));

    bool isUntouched = true;
    try {
        putOnDisk(batchJournal, files, isUntouched);
    } catch (const Error&) {
        if (takesCarried && isUntouched)
            carried = std::move(files);
        throw;
    }
}

/// The saves' own aside names: those of a file that ends in one of these, and the journal's.
bool isSavesAside(const fs::path& file, const fs::path& journal)
{
    if (file.extension() != ".tmp")
        return false;
    const fs::path written = fs::path(file).replace_extension();
    static constexpr std::array<std::string_view, 3> kinds = {".sav", ".old", ".xml"};
    return written == journal || std::ranges::find(kinds, written.extension().string()) != kinds.end();
}

/// Asides in the folder that a kill left before their journal was in place, or that no journal named, of the files
/// that `isOurs` owns.
void removeAsidesIn(const fs::path& folder, const std::function<bool(const fs::path& aside)>& isOurs)
{
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const fs::path& file = entry.path();
        std::error_code ignored;
        if (!entry.is_regular_file(ignored) || file.extension() != ".tmp" || !isOurs(file) ||
            isWaiting(fs::path(file).replace_extension()))
            continue;
        announce(Change::Remove, file);
        if (unlinkFile(file))
            logging::write(logging::Type::Log,
                           fmt::format("removed a save written aside but never put in place: {}", file.string()));
        else
            warn("remove", file, errno);
    }
}

void removeSavesAsides(const fs::path& journal, const std::vector<fs::path>& folders)
{
    for (const fs::path& folder : folders)
        removeAsidesIn(folder, [&](const fs::path& aside) { return isSavesAside(aside, journal); });
}

}

bool exists(const fs::path& file)
{
    std::error_code ignored;
    return findStaged(file) || isWaiting(file) || fs::is_regular_file(file, ignored);
}

bool isOnDisk(const fs::path& file)
{
    return !findStaged(file) && !isWaiting(file);
}

std::string read(const fs::path& file)
{
    if (const Staged* held = findStaged(file))
        return held->content;
    const fs::path path = isWaiting(file) ? asideOf(file) : file;

    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > largestRead)
        fail("read", path, error ? error.value() : EFBIG);

    const File opened(std::fopen(path.c_str(), "rb"));
    std::string content(size, '\0');
    if (!opened || std::fread(content.data(), 1, size, opened.get()) != size)
        fail("read", path, errno);
    return content;
}

void write(const fs::path& file, std::string_view content)
{
    if (writeListener)
        writeListener(file, content);
    if (const auto found = std::ranges::find(staged, file, &Staged::file); found != staged.end())
        found->content = content;
    else
        staged.push_back({file, std::string(content)});
    if (!isHolding)
        commit({});
}

void copy(const fs::path& from, const fs::path& to)
{
    write(to, read(from));
}

namespace {

/// A file that waits to be put in place gives its place up first: otherwise the next start would put it back.
bool forgetWaiting(const fs::path& file, std::error_code& error)
{
    if (!isWaiting(file))
        return true;
    announce(Change::Remove, asideOf(file));
    if (!unlinkFile(asideOf(file))) {
        error.assign(errno, std::generic_category());
        return false;
    }
    std::erase(waiting, file);
    return true;
}

/// Makes the journal list only the files that still wait, or removes it when none does, and syncs its folder. The
/// error, or 0.
int listWaiting()
{
    if (waiting.empty()) {
        announce(Change::Remove, knownJournal);
        if (!unlinkFile(knownJournal))
            return errno;
    } else {
        try {
            placeJournal(knownJournal, waiting);
        } catch (const Error&) {
            return errno == 0 ? EIO : errno;
        }
    }
    return syncFolder(knownJournal.parent_path()) ? 0 : errno;
}

}

bool rename(const fs::path& from, const fs::path& to, std::error_code& error)
{
    if (isUnderUnreadJournal(to) && isInPlace(knownJournal)) {
        error.assign(EIO, std::generic_category());
        return false;
    }
    const bool wasWaiting = isWaiting(to);
    // The journal stops listing the waiting file before anything takes its place: after a kill from here on, the start
    // must not put the old copy back over what came.
    if (wasWaiting) {
        std::erase(waiting, to);
        if (const int code = listWaiting(); code != 0) {
            // The list may have gone out without it all the same.
            waiting.push_back(to);
            listWaiting();
            error.assign(code, std::generic_category());
            return false;
        }
    }
    announce(Change::Rename, to);
    if (isRefused(Call::Rename, to))
        error.assign(errno, std::generic_category());
    else
        fs::rename(from, to, error);
    if (!error) {
        // What a failed step carried for it is older than what has taken its place now.
        std::erase_if(carried, [&](const Staged& file) { return file.file == to; });
        tellPlaced(to);
        // Unlisted, it would be removed at the next start anyway.
        if (wasWaiting) {
            announce(Change::Remove, asideOf(to));
            unlinkFile(asideOf(to));
        }
        return true;
    }
    // Nothing took its place: it waits as before, and is listed again.
    if (wasWaiting) {
        waiting.push_back(to);
        if (const int code = listWaiting(); code != 0)
            warn("list again", to, code);
    }
    return false;
}

bool remove(const fs::path& file, std::error_code& error)
{
    // The journal may list an aside of the file, which the next start that can read it would put back in its place.
    if (isUnderUnreadJournal(file) && isInPlace(knownJournal)) {
        error.assign(EIO, std::generic_category());
        return false;
    }
    const bool wasStaged = std::erase_if(staged, [&](const Staged& held) { return held.file == file; }) +
                               std::erase_if(carried, [&](const Staged& held) { return held.file == file; }) >
                           0;
    const bool wasWaiting = isWaiting(file);
    if (!forgetWaiting(file, error))
        return false;

    // A folder in the file's place is not ours: only what was held, or waited aside, goes.
    std::error_code ignored;
    if (fs::is_directory(fs::symlink_status(file, ignored)))
        return wasStaged || wasWaiting;

    announce(Change::Remove, file);
    // What was only held, or waited aside, has gone; but not while the old content stays on the disk.
    bool wasRemoved = false;
    if (isRefused(Call::Remove, file))
        error.assign(errno, std::generic_category());
    else
        wasRemoved = fs::remove(file, error);
    return !error && (wasStaged || wasWaiting || wasRemoved);
}

bool syncFolder(const fs::path& folder)
{
    if (syncWatcher)
        syncWatcher(folder);
    if (isRefused(Call::Sync, folder))
        return false;
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened < 0)
        return false;
    const bool isSynced = fsync(opened) == 0;
    const int code = errno;
    close(opened);
    errno = code;
    return isSynced;
}

void holdWrites()
{
    isHolding = true;
}

void releaseWrites(const fs::path& journal)
{
    knownJournal = journal;
    isHolding = false;
    commit(journal);
}

void discardWrites()
{
    staged.clear();
}

bool isHoldingWrites()
{
    return isHolding;
}

std::optional<Unfinished> finishWrites(const fs::path& journal, const std::vector<fs::path>& folders)
{
    knownJournal = journal;
    if (!isInPlace(journal)) {
        // Nothing is listed, so nothing waits.
        unreadJournalsFolders.clear();
        waiting.clear();
        removeSavesAsides(journal, folders);
        return std::nullopt;
    }

    Unfinished found;
    std::string list;
    try {
        list = read(journal);
        unreadJournalsFolders.clear();
    } catch (const Error& error) {
        // Any aside may be one that it lists: nothing is touched, and nothing of its folders is changed in this run.
        logging::write(logging::Type::Warning,
                       fmt::format("{}: it and every save written aside are left as they are", error.what()));
        found.unread = error.what();
        unreadJournalsFolders = folders;
        waiting.clear();
        return found;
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
    std::vector<fs::path> listed;
    for (std::size_t start = 0, end; (end = list.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = list.substr(start, end - start);
        if (isTrusted(line))
            listed.push_back(journal.parent_path() / line);
        else
            found.refused.push_back(line);
    }
    // The journal on the disk says what waits, whatever an earlier start of this run found.
    waiting.clear();
    for (const fs::path& file : listed) {
        std::error_code ignored;
        if (!fs::is_regular_file(asideOf(file), ignored) || isWaiting(file))
            continue;
        if (putInPlace(file)) {
            found.putInPlace.push_back(file);
            continue;
        }
        warn("put in place", file, errno);
        found.stuck.push_back(file);
        waiting.push_back(file);
    }

    retireJournal(journal, foldersOf(listed, journal));
    removeSavesAsides(journal, folders);
    return found;
}

void watchChanges(std::function<void(Change, const fs::path&)> watcher)
{
    changeWatcher = std::move(watcher);
}

void watchSyncs(std::function<void(const fs::path&)> watcher)
{
    syncWatcher = std::move(watcher);
}

void refuseCalls(std::function<int(Call, const fs::path&)> refuser)
{
    callRefuser = std::move(refuser);
}

void removeStrayAsides(const fs::path& folder, std::string_view kind)
{
    removeAsidesIn(folder,
                   [&](const fs::path& aside) { return fs::path(aside).replace_extension().extension() == kind; });
}

void hearPutInPlace(std::function<void(const fs::path&)> listener)
{
    placeListener = std::move(listener);
}

void hearWrites(std::function<void(const fs::path&, std::string_view)> listener)
{
    writeListener = std::move(listener);
}

}
