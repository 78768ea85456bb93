#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Whole files and archives.
namespace storage {

/// A file or an archive that cannot be read or written.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    Error(const std::string& what, std::filesystem::path file) : std::runtime_error(what), file_(std::move(file)) {}

    /// The file that could not be written, when a write failed; otherwise empty.
    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

/// Nothing larger is read, from a file or out of an archive: no save of ours comes near it.
inline constexpr std::size_t largestRead = 32 << 20;

/// Whether an ordinary file is there, or held to be written.
bool exists(const std::filesystem::path& file);
/// Throws `Error`. Sees what is held to be written.
std::string read(const std::filesystem::path& file);
/// Whether what `read` and `exists` see of the file is what the disk holds: nothing is held or carried for it, and no
/// aside of it waits to be put in place. A copy of another file, written alone, runs ahead of the disk.
bool isOnDisk(const std::filesystem::path& file);
/// Replaces a file, or makes it and its folder. It is written aside, flushed to the disk and only then put in place:
/// after an `Error` or a power cut the old content is whole. Like a batch (below), it first clears a journal that is
/// still in place.
void write(const std::filesystem::path& file, std::string_view content);
/// The same with another file's content.
void copy(const std::filesystem::path& from, const std::filesystem::path& to);
/// Puts a file in another's place. Whether it was done; a failure leaves both as they were, and a file that waits to
/// be put in place (below) still waits. Once done, that file's aside is gone, and no start puts it back.
bool rename(const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error);
/// Whether a file was there, or held, and has gone; a file that stays on the disk has not, whatever was held for it.
/// What was held for it, or waits aside, goes first. A folder in the file's place is left as it is.
bool remove(const std::filesystem::path& file, std::error_code& error);
/// Makes what was last renamed, made or removed in the folder outlast a power cut. Whether that was done.
bool syncFolder(const std::filesystem::path& folder);

/// Between the two, `write` and `copy` only hold the files' new content, which `read` and `exists` see. They do not
/// nest: the caller that holds them counts its own steps, and releases once. The release puts every file on the disk
/// together:
/// 1. A journal that an earlier write left in place is cleared: the files that it lists and that could not be put in
///    place yet are tried again, and it is removed, or left listing only those that still cannot be. A journal that
///    cannot be cleared, or a file of this write that still cannot be put in place, stops the write before anything
///    is written aside: that file's last save stays whole with the rest of its week.
/// 2. Each file is written aside, `journal` lists them (with any still waiting from step 1), and the folders are
///    synced.
/// 3. They are put in place and the folders synced again; then the list goes.
/// A kill or a power cut before the list is in place has changed no file; after it, the list lets `finishWrites` put
/// the rest in place. Each folder that holds an aside is synced before the list is put in place. Throws `Error`. The
/// disk is then as it was, and what was held is carried: still seen by `read` and `exists`, and put on the disk whole
/// by the next release, or by the next `write` of one of its files, which takes the rest with it, and lists it with
/// any file still waiting. A list put in place for a release that then fails goes, lastingly, before its asides do.
/// Only a file that could not be put in place after the list differs, or every file of a list that could not be taken
/// back: then the list and the aside stay, the file is still seen with its new content, and the next write or start
/// tries it again.
/// While a journal that the start could not read is in place, no file of its folders is written, renamed or removed:
/// each such call fails.
void holdWrites();
void releaseWrites(const std::filesystem::path& journal);
/// Forgets what is held; not what a failed release carries.
void discardWrites();
bool isHoldingWrites();
/// What `finishWrites` found in a journal.
struct Unfinished {
    std::vector<std::filesystem::path> putInPlace;
    /// Files written aside that could not be put in place. The journal stays for them, and the next write tries again.
    std::vector<std::filesystem::path> stuck;
    /// Lines that name no file directly in one of the folders, and were left alone.
    std::vector<std::string> refused;
    /// Why the journal itself could not be read, if it could not: then it stays, and so does every aside.
    std::string unread;
};
/// At the start: puts in place the files that a journal lists and that were written aside, and removes it. Only a file
/// directly in one of `folders` is trusted, given by its name from the journal's folder. Nothing if there is none.
/// Then removes the saves' own asides that no journal lists, which a kill left: those directly in `folders` of a file
/// whose name ends in ".sav", ".old" or ".xml", and the journal's own. Nothing else there is touched. A journal that
/// cannot be read is left, and every aside with it: `unread` says why.
std::optional<Unfinished> finishWrites(const std::filesystem::path& journal,
                                       const std::vector<std::filesystem::path>& folders);
/// At the start, for a folder where files are written alone: removes the asides that a kill left there of files whose
/// name ends in `kind` (".sav"). Nothing else there is touched.
void removeStrayAsides(const std::filesystem::path& folder, std::string_view kind);

/// `listener` hears of each file once new content has taken its place: written there, renamed there or put in place by
/// the start. For what the game learns of a file that once refused. None by default; an empty one stops it.
void hearPutInPlace(std::function<void(const std::filesystem::path&)> listener);
/// `listener` hears of each `write` and `copy`, with the file and the content that the game means it to hold, before
/// anything is held or written: whether or not the disk then takes it. None by default; an empty one stops it.
void hearWrites(std::function<void(const std::filesystem::path&, std::string_view)> listener);

/// One change that these make to the disk: each file that is written is written aside and then renamed.
enum class Change { Write, Rename, Remove };
/// For trials that stop the game in the middle of its saving: `watcher` hears of each change just before it is made,
/// and may end the process there. None by default; an empty one stops the watching.
void watchChanges(std::function<void(Change, const std::filesystem::path&)> watcher);
/// The same for each folder that is synced, just before it is.
void watchSyncs(std::function<void(const std::filesystem::path& folder)> watcher);

/// Each call that these make to the system to change the disk: a file opened to be written, its content written, a
/// file or folder synced, a rename, a removal.
enum class Call { Open, Write, Sync, Rename, Remove };
/// For trials of a disk that refuses: `refuser` is asked before each call, with the file or folder that it concerns,
/// and the call fails with the error number it answers, unless that is 0. None by default; an empty one stops it.
void refuseCalls(std::function<int(Call, const std::filesystem::path&)> refuser);

}
