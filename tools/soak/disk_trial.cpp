#include "soak/kill_steps.h"

#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/news.h"
#include "shell/startup/bootstrap.h"

#include <fmt/ranges.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <unistd.h>
#include <unordered_map>

namespace soak {
namespace {

namespace fs = std::filesystem;
using storage::Call;

/// No fault point takes this many seconds of real time unless the game hangs.
constexpr unsigned longestPoint = 900;

constexpr std::array calls{Call::Open, Call::Write, Call::Sync, Call::Rename, Call::Remove};
constexpr std::array errors{EIO, ENOSPC};

std::string_view nameOf(Call call)
{
    switch (call) {
    case Call::Open: return "open";
    case Call::Write: return "write";
    case Call::Sync: return "sync";
    case Call::Rename: return "rename";
    case Call::Remove: return "removal";
    }
    return "call";
}

bool isBelow(const fs::path& path, const fs::path& folder)
{
    const std::string relative = path.lexically_normal().lexically_relative(folder).string();
    return !relative.empty() && !relative.starts_with("..");
}

/// How the disk refuses the calls of one kind, counted from the step's first: the `first`th alone, or each from it
/// up to the one before `freed` (a disk that fills and is emptied again).
struct Fault {
    Call call = Call::Open;
    int error = EIO;
    int first = 0;
    int freed = 0;

    bool isOnce() const { return freed == first + 1; }
    std::string said() const
    {
        const std::string how =
            isOnce() ? fmt::format("call {} alone", first) : fmt::format("calls {} to {}", first, freed - 1);
        return fmt::format("{} {} ({}), {}", nameOf(call), error == EIO ? "EIO" : "ENOSPC", std::strerror(error), how);
    }
};

/// How many pieces of news about their saves the player has been told in this launch. Once the career is resumed,
/// each tells of a save that failed, whatever its kind.
int toldNow()
{
    return static_cast<int>(save::toldThisRun().size());
}

/// The saves as the disk holds them, without the career in memory.
Records onDisk(const fs::path& scratch)
{
    Records records = recordsNow(scratch);
    records.erase("standing");
    return records;
}

/// A file as the file system holds it, read past the game's storage, which also sees what a failed save still carries:
/// what a power cut or a kill would leave, once the start has put in place what a journal in place lists. None where no
/// file is.
std::optional<std::string> bytesOnTheDisk(const fs::path& file)
{
    const auto bytesOf = [](const fs::path& path) -> std::optional<std::string> {
        std::error_code absent;
        if (!fs::is_regular_file(path, absent))
            return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return std::move(bytes).str();
    };
    const fs::path journal = save::journal();
    if (const std::optional<std::string> listed = bytesOf(journal)) {
        std::istringstream lines(*listed);
        for (std::string line; std::getline(lines, line);)
            if (!line.empty() && (journal.parent_path() / line).lexically_normal() == file.lexically_normal())
                if (std::optional<std::string> aside = bytesOf(file.string() + ".tmp"))
                    return aside;
    }
    return bytesOf(file);
}

/// The records that `bytes` of an archive's file hold, named as `recordsNow` names them. Parsed from a copy beside the
/// data folder, where the game holds nothing.
void addArchiveBytes(Records& records, const save::Archive& archive, const std::optional<std::string>& bytes,
                     const std::string& name, const fs::path& scratch)
{
    if (!bytes) {
        records[name] = "none";
        return;
    }
    const fs::path copy = besides(scratch, "raw");
    std::ofstream(copy, std::ios::binary) << *bytes;
    addArchive(records, archive, copy, name);
    fs::remove(copy);
}

/// Whether the import may be running: from its copy of the offer over the career's file, made during a tap of its
/// button, until a write of another file or the end of that tap. The window holds what the tap does after the copy
/// until then, the removals of the restart that follows a copy too. Only a refusal of a call made in it, whatever its
/// file (the career's, its aside, the journal that lists it, the folder), excuses an import that leaves the career as
/// it was.
class ImportRun {
public:
    void noteWritten(const fs::path& file, std::string_view content)
    {
        const bool isCareer = file.lexically_normal() == Game_GlobalVar::saveFile.path().lexically_normal();
        if (isCareer && offerTapped && content == *offerTapped) {
            runningAtTap_ = offersTapped;
            isRunning_ = true;
        } else if (!isCareer)
            isRunning_ = false;
    }
    /// A copy made during an earlier tap does not run into a later one.
    bool isRunning() const { return isRunning_ && offerTapped && runningAtTap_ == offersTapped; }

private:
    bool isRunning_ = false;
    int runningAtTap_ = 0;
};

const std::array<const save::Archive*, 2> archives{&Game_GlobalVar::saveFile, &Game_GlobalVar::saveSettingsFile};

/// The keep folder's own files, as the file system lists them.
std::vector<fs::path> keepFiles()
{
    std::vector<fs::path> files;
    std::error_code absent;
    for (const fs::directory_entry& file : fs::directory_iterator(save::keepFolder(), absent))
        if (file.is_regular_file() && file.path().extension() == ".xml")
            files.push_back(file.path());
    return files;
}

/// The backups as the file system holds them, named as `backupsNow` names them.
Records backupsOnTheDisk(const fs::path& scratch)
{
    constexpr std::string_view prefix = "backup of ";
    Records records;
    for (const save::Archive* archive : archives)
        addArchiveBytes(records, *archive, bytesOnTheDisk(archive->backupPath()),
                        std::string(prefix) + archive->path().lexically_relative(scratch).string(), scratch);
    std::error_code absent;
    for (const fs::directory_entry& file : fs::directory_iterator(save::keepFolder(), absent)) {
        fs::path name = file.path().lexically_relative(scratch);
        if (file.is_regular_file() && name.extension() == ".old" &&
            file.path() != Game_GlobalVar::saveSettingsFile.backupPath())
            records[std::string(prefix) + name.replace_extension(".xml").string()] =
                bytesOnTheDisk(file.path()).value_or("none");
    }
    return records;
}

/// What the file system held of each backed-up file and its backup during a launch, looked at before every change that
/// the game makes to the disk, and at the end. The game's copy of a file may run ahead of the disk while a refused save
/// is carried, but its backup may never. Each time a backup changes, it must copy its file as the disk held it just
/// before that change or just after it (a backup owed since a refused save is made after the save that reaches the
/// disk), or, where the two went out in one batch, a version that the game made of the file before the one that went
/// with it: one that the disk held of the file before, or that the game meant to write of it since the disk last
/// changed it. A batch given up may take the backup back to what it held before its last change, with the file as it
/// was since, or with the file back to the version that stood beside that backup then. At the end, once a save has
/// reached the disk after the last refused call, the backup must hold what the last save that reached the disk backed
/// up: the version of its file that the disk held before the one beside it, or that one itself where it was made after
/// it (for a keep file, only by a save that then wrote the file); a backup that is gone is none of these. A keep file
/// whose last write came before the last refusal is judged all the same, its backup left as it was only where the
/// refusal may have fallen on that write. Any refused call owes a backup, a refused removal too; only the career's
/// backup that the disk would not remove, or whose archive it would not, as the career ended, is owed by none: the
/// game leaves it beside the archive of the career that has ended.
class HeldOnTheDisk {
public:
    explicit HeldOnTheDisk(fs::path scratch) : scratch_(std::move(scratch))
    {
        storage::watchChanges([this](storage::Change, const fs::path& path) { look(path); });
    }
    HeldOnTheDisk(const HeldOnTheDisk&) = delete;
    HeldOnTheDisk& operator=(const HeldOnTheDisk&) = delete;
    /// Stops the looks, and the writes that its owner tells it of.
    ~HeldOnTheDisk()
    {
        storage::watchChanges({});
        storage::hearWrites({});
    }

    /// Told of each version of a file that the game means to write, whether the disk takes it or not: those of the
    /// archives and the keep files are versions that it made. Each is kept beside the file as the disk holds it now,
    /// which the last change may have made before any look has seen it: what was meant before that change goes, what
    /// is meant from it on stays.
    void noteWritten(const fs::path& file, std::string_view content)
    {
        if (Game_GlobalVar::saveFile.path().empty() || content.empty())
            return;
        const bool isKeepFile = file.parent_path().lexically_normal() == save::keepFolder().lexically_normal() &&
                                file.extension() == ".xml";
        if (!isArchive(file) && !isKeepFile)
            return;
        Meant& meant = made_[file.lexically_normal()];
        forgetMeantBefore(meant, versionOf(file, bytesOnTheDisk(file)));
        meant.versions.insert(*versionOf(file, std::string(content)));
    }

    /// Told of each call that the disk refuses, and of the file that it would have changed. Any refused call may keep
    /// a backup from being made, a refused removal too: a journal that cannot be cleared fails the next save, which may
    /// be the backup's. Only the career's backup, where the disk refuses to remove it or its archive as the career
    /// ends, stands for good: the game leaves it alone from then on.
    void noteRefused(storage::Call call, const fs::path& path)
    {
        isRefusedSinceLook_ = true;
        const fs::path file = path.lexically_normal();
        isCareerLeftSinceLook_ =
            isCareerLeftSinceLook_ ||
            (call == storage::Call::Remove && (file == Game_GlobalVar::saveFile.path().lexically_normal() ||
                                               file == Game_GlobalVar::saveFile.backupPath().lexically_normal()));
    }

    /// Before the change about to be made to `changing`, or at the end with none.
    void look(const fs::path& changing = {})
    {
        // Before the launch has found its folder, nothing of it is known.
        if (Game_GlobalVar::saveFile.path().empty())
            return;
        ++looks_;
        for (const save::Archive* archive : archives)
            look(archive->path(), archive->backupPath(), changing);
        for (const fs::path& file : keepFiles())
            look(file, fs::path(file).replace_extension(".old"), changing);
        // One change was made since the look before, and the refusal may have come after it: only what a later look
        // sees changed is surely after the refusal.
        if (std::exchange(isCareerLeftSinceLook_, false) && careerLeftAt_ < 0)
            careerLeftAt_ = looks_;
        if (std::exchange(isRefusedSinceLook_, false)) {
            lastRefusedAt_ = looks_;
            changedAfterRefusal_ = false;
            for (auto& [file, watched] : files_) {
                watched.isChangedAfterRefusal = false;
                watched.isRefusedSinceFileChanged = true;
            }
        }
    }

    /// Each backup that was seen to hold what it could not have copied, once for each file.
    const std::vector<std::string>& faults() const { return faults_; }

    /// The files whose backup, at the end, is not the one that the last save that reached the disk left, each with
    /// why; judged only where a save reached the disk after the last refused call.
    void write(const fs::path& file) const
    {
        Records all;
        for (const auto& [path, watched] : files_) {
            const std::string name = path.lexically_relative(scratch_).string();
            if (const std::optional<std::string> why = unowed(path, watched))
                all.emplace("owed|" + name, *why);
            // A backup that is gone where a save reached the disk after the last refusal is judged against the
            // faultless game's too.
            if (!watched.backup && watched.disk.back() && isJudged(path, watched))
                all.emplace("gone|" + name, "the backup is gone; seen (change: file/backup):" + watched.seen);
            // A backup that is gone is judged by what was owed.
            if (watched.backup && std::ranges::find(watched.disk, watched.backup) == watched.disk.end() &&
                watched.backup != watched.backupAtStart && !watched.wasBackupCarried)
                all.emplace("held|" + name, "the backup holds a version that the disk never held of its file; "
                                            "seen (change: file/backup):" +
                                                watched.seen);
        }
        writeRecords(file, all);
    }

    struct Held {
        /// By file, named as the live records: why its backup is not the one that the last save left; why it is not
        /// even a version of its file that the disk held; and why it is gone, where a save could have made it.
        Records unowed, unheld, gone;
    };
    static Held read(const fs::path& file)
    {
        Held held;
        for (auto& [key, why] : readRecords(file))
            (key.starts_with("owed|")   ? held.unowed
             : key.starts_with("gone|") ? held.gone
                                        : held.unheld)
                .emplace(key.substr(key.find('|') + 1), why);
        return held;
    }

private:
    using Version = std::optional<std::size_t>;

    struct Watched {
        /// The versions that the disk held of the file, in order, each where it differs from the one before.
        std::vector<Version> disk;
        /// The file and its backup at the look before.
        Version file, backup;
        /// The backup as the launch found it.
        Version backupAtStart;
        /// Whether the backup last changed after the file already held the version that it holds now.
        bool isBackupMadeAfter = false;
        /// Whether it last changed at the same change as the file, to another version: one that a refused save carried,
        /// which reached the disk only with a later one; while the file has not changed since, and at all.
        bool isBackupCarried = false, wasBackupCarried = false;
        /// The look that first saw the backup as it is, counted from 1.
        int backupChangedAt = 0;
        /// Whether the file changed on the disk after the last refused call.
        bool isChangedAfterRefusal = false;
        /// Whether the disk refused a call since the file last changed; and whether it had between the change before
        /// and that one, where the save that made the file as it is may have failed to back it up.
        bool isRefusedSinceFileChanged = false, wasLastSaveRefused = false;
        /// Whether the game went on to write the file after its backup last changed, as a save does after it backs up
        /// the version before; a backup written after the file copies it, which the game never does for a keep file.
        bool isFileWrittenSinceBackup = true;
        bool isFaulted = false;
        /// The backup as it stood before its last change, and the file beside it then; kept while the file has not
        /// changed since, or while it changed only with that backup's change.
        struct Made {
            Version backup, file;
            bool isMadeAfter, isCarried, wasCarried;
            int changedAt;
        };
        std::optional<Made> undone;
        /// Each change seen, as the look that saw it, the file's version on the disk and the backup's, numbered in the
        /// order that the disk first held them; for the report of a fault.
        std::string seen;
    };

    /// What a version of a file holds: an archive's entries, whose bytes change as it is written again, or the bytes
    /// of a keep file.
    Version versionOf(const fs::path& file, const std::optional<std::string>& bytes)
    {
        if (!bytes)
            return std::nullopt;
        const std::size_t raw = std::hash<std::string>()(*bytes);
        const auto archive = std::ranges::find(archives, file, &save::Archive::path);
        if (archive == archives.end())
            return raw;
        // Most looks find an archive as the one before left it: its entries are read out once for each content.
        if (const auto known = entriesOf_.find(raw); known != entriesOf_.end())
            return known->second;
        Records records;
        addArchiveBytes(records, **archive, bytes, "", scratch_);
        std::string all;
        for (const auto& [name, entry] : records)
            all += fmt::format("{}\n{}\n{}\n", name, entry.size(), entry);
        return entriesOf_[raw] = std::hash<std::string>()(all);
    }

    void look(const fs::path& file, const fs::path& backupPath, const fs::path& changing)
    {
        const bool isFileWritten =
            !changing.empty() && (changing.lexically_normal() == file.lexically_normal() ||
                                  changing.lexically_normal() == fs::path(file.string() + ".tmp").lexically_normal());
        const bool isNew = !files_.contains(file);
        Watched& watched = files_[file];
        const Version onDisk = versionOf(file, bytesOnTheDisk(file));
        const Version backedUp = versionOf(file, bytesOnTheDisk(backupPath));
        if (isNew) {
            watched.disk.push_back(onDisk);
            watched.file = onDisk;
            watched.backup = watched.backupAtStart = backedUp;
            watched.seen = fmt::format(" {}:{}/{}", looks_, numberOf(onDisk), numberOf(backedUp));
            watched.isFileWrittenSinceBackup = true;
            return;
        }
        const bool isFileChanged = onDisk != watched.file, isBackupChanged = backedUp != watched.backup;
        // A batch that is given up before its files are put in place takes its journal away: a backup that it listed
        // is again what it was before, and stands as it stood. Where the file moves too, it must go back to the
        // version that stood beside that backup.
        const bool isUndone = isBackupChanged && watched.undone && backedUp == watched.undone->backup &&
                              (!isFileChanged || onDisk == watched.undone->file);
        if (isFileChanged && !isUndone)
            watched.undone.reset();
        if (isFileChanged) {
            watched.disk.push_back(onDisk);
            watched.isBackupMadeAfter = watched.isBackupCarried = false;
            if (lastRefusedAt_ >= 0)
                watched.isChangedAfterRefusal = true;
            watched.wasLastSaveRefused = std::exchange(watched.isRefusedSinceFileChanged, false);
        }
        if (isFileChanged || isBackupChanged) {
            changedAfterRefusal_ = true;
            watched.seen += fmt::format(" {}{}:{}/{}", looks_, lastRefusedAt_ == looks_ - 1 ? "r" : "",
                                        numberOf(onDisk), numberOf(backedUp));
        }
        if (isUndone) {
            const Watched::Made undone = *std::exchange(watched.undone, std::nullopt);
            watched.isBackupMadeAfter = undone.isMadeAfter;
            watched.isBackupCarried = undone.isCarried;
            watched.wasBackupCarried = undone.wasCarried;
            watched.backupChangedAt = undone.changedAt;
            watched.file = onDisk;
            watched.backup = backedUp;
            watched.isFileWrittenSinceBackup = watched.isFileWrittenSinceBackup || isFileWritten;
            if (isFileChanged)
                forgetMeantBefore(file, onDisk);
            return;
        }
        if (isBackupChanged) {
            watched.undone = Watched::Made{
                watched.backup,           watched.file,           watched.isBackupMadeAfter, watched.isBackupCarried,
                watched.wasBackupCarried, watched.backupChangedAt};
            watched.isBackupMadeAfter = watched.isBackupCarried = watched.wasBackupCarried = false;
            watched.backupChangedAt = looks_;
            watched.isFileWrittenSinceBackup = false;
        }
        if (isBackupChanged && backedUp) {
            const bool isCopiedBefore = backedUp == watched.file;
            watched.isBackupMadeAfter = !isFileChanged && backedUp == onDisk;
            // Out in one batch with its file, a backup may hold what a refused save carried, never the file itself:
            // a version that the disk held of that file before, or that the game meant to write of it since the disk
            // last changed it.
            const auto meant = made_.find(file.lexically_normal());
            const bool isMadeBefore = std::ranges::find(watched.disk, backedUp) != watched.disk.end() ||
                                      (meant != made_.end() && meant->second.versions.contains(*backedUp));
            watched.isBackupCarried = watched.wasBackupCarried =
                isFileChanged && !isCopiedBefore && backedUp != onDisk && isMadeBefore;
            if (!isCopiedBefore && backedUp != onDisk && !watched.isBackupCarried && !watched.isFaulted) {
                watched.isFaulted = true;
                faults_.push_back(fmt::format("the disk held a backup of {} that copies neither the file as the disk "
                                              "held it then nor a version that the game made of it before the one "
                                              "that went to the disk with it ({} versions on the disk so far)",
                                              file.lexically_relative(scratch_).string(), watched.disk.size()) +
                                  "; seen (change: file/backup):" + watched.seen +
                                  fmt::format(" {}:{}/{}", looks_, numberOf(onDisk), numberOf(backedUp)));
            }
        }
        watched.file = onDisk;
        watched.backup = backedUp;
        watched.isFileWrittenSinceBackup = watched.isFileWrittenSinceBackup || isFileWritten;
        // What the game meant to write before the file last changed on the disk is no longer carried.
        if (isFileChanged)
            forgetMeantBefore(file, onDisk);
    }

    /// The versions that the game meant to write of a file, and the file as the disk held it as they were heard.
    struct Meant {
        Version beside;
        std::set<std::size_t> versions;
    };

    /// Forgets what was meant of the file before the disk changed it to `onDisk`: all of it, unless it was all heard
    /// once the disk already held that version.
    static void forgetMeantBefore(Meant& meant, Version onDisk)
    {
        if (meant.beside == onDisk)
            return;
        meant.versions.clear();
        meant.beside = onDisk;
    }
    void forgetMeantBefore(const fs::path& file, Version onDisk)
    {
        if (const auto meant = made_.find(file.lexically_normal()); meant != made_.end())
            forgetMeantBefore(meant->second, onDisk);
    }

    static bool isArchive(const fs::path& file)
    {
        return std::ranges::find(archives, file, &save::Archive::path) != archives.end();
    }

    /// Whether a save reached the disk after the last refused call that could have made the backup of `file`: any
    /// save for an archive, a write of that file for a keep file.
    bool isJudged(const fs::path& file, const Watched& watched) const
    {
        return lastRefusedAt_ < 0 || (isArchive(file) ? changedAfterRefusal_ : watched.isChangedAfterRefusal);
    }

    /// Why the backup of `file` at the end is not the one that the last save that reached the disk left; none if it
    /// is, or if no save reached the disk after the last refusal that could have made it.
    std::optional<std::string> unowed(const fs::path& file, const Watched& watched) const
    {
        const Version beside = watched.disk.back();
        const Version before = watched.disk.size() >= 2 ? watched.disk.end()[-2] : watched.backupAtStart;
        // A keep file's backup is a copy of the version before the save, made before the file is written: one that
        // equals its file was made by a save whose write of the file did not change it, which went on to write it.
        const bool isMadeBeforeAWrite =
            watched.isBackupMadeAfter && (isArchive(file) || watched.isFileWrittenSinceBackup);
        const bool isCopyOfTheLast =
            watched.backup == before || watched.isBackupCarried ||
            (watched.backup == beside && (isMadeBeforeAWrite || (watched.disk.size() == 1 && isArchive(file))));
        // An archive's backup owed since a refused save is made by any save that reaches the disk after it; a keep
        // file's by the next write of that file that does. A keep file whose last write came before the last refusal
        // is judged all the same: its backup may stand as it was only where that write itself met a refusal.
        if (!isJudged(file, watched)) {
            const bool isLeftByARefusedSave = watched.wasLastSaveRefused && !watched.isBackupMadeAfter;
            if (isArchive(file) || isCopyOfTheLast || isLeftByARefusedSave)
                return std::nullopt;
        }
        // An archive is backed up at the saves that check it whole, not at each write; one owed since a refused save
        // by the first save that reaches the disk after it, from the archive as it then stands. A backup that is not
        // the faultless game's, nor a copy of what the last save replaced, must have been made once the disk accepted
        // again.
        if (isArchive(file)) {
            // Gone is never made: a backup removed after the last refusal is no backup made again. The career's
            // backup that stood when the disk refused to remove it or its archive, and stands as it was, is the one
            // that the game leaves beside the archive of a career that has ended.
            const bool isLeftWithTheEndedCareer = careerLeftAt_ >= 0 && file == Game_GlobalVar::saveFile.path() &&
                                                  watched.backupChangedAt < careerLeftAt_;
            if (isCopyOfTheLast ||
                (watched.backup && (watched.backupChangedAt > lastRefusedAt_ || isLeftWithTheEndedCareer)))
                return std::nullopt;
            const std::string refused = lastRefusedAt_ < 0
                                            ? std::string("the disk refused no call")
                                            : fmt::format("the disk last refused before change {}", lastRefusedAt_);
            return fmt::format("the backup was not made again once the disk accepted: it was last seen made at "
                               "change {}, and {}",
                               watched.backupChangedAt, refused) +
                   "; seen (change: file/backup):" + watched.seen;
        }
        if (isCopyOfTheLast)
            return std::nullopt;
        const auto said = [&](Version version) -> std::string {
            if (!version)
                return "none";
            const auto at = std::ranges::find(watched.disk, version);
            if (at != watched.disk.end())
                return fmt::format("version {} of {} on the disk", at - watched.disk.begin(), watched.disk.size());
            return version == watched.backupAtStart ? "the backup as the launch found it" : "a version never seen";
        };
        return fmt::format("the backup holds {} where {} was owed, beside version {} of {}", said(watched.backup),
                           said(before), watched.disk.size() - 1, watched.disk.size());
    }

    fs::path scratch_;
    std::map<fs::path, Watched> files_;
    std::string numberOf(Version version)
    {
        if (!version)
            return "none";
        return std::to_string(numbers_.try_emplace(*version, numbers_.size()).first->second);
    }

    /// Each version seen, numbered in the order seen.
    std::map<std::size_t, std::size_t> numbers_;
    /// By the bytes of an archive, what its entries hold.
    std::unordered_map<std::size_t, std::size_t> entriesOf_;
    /// By file, each version that the game meant to write of it since the disk last changed it.
    std::map<fs::path, Meant> made_;
    std::vector<std::string> faults_;
    bool isRefusedSinceLook_ = false, isCareerLeftSinceLook_ = false, changedAfterRefusal_ = false;
    int looks_ = 0, lastRefusedAt_ = -1;
    /// The look after the first refused removal of the career's archive or of its backup; -1 while there was none.
    int careerLeftAt_ = -1;
};

/// After the step, the player plays on until the game saves once more: the next week from the hub, or a formation
/// when the squad that the step left cannot play it, or else a pause of the game, which saves its counters.
void playOn()
{
    driver::goHome();
    closeFinishedStage();
    if (Soccer::State != Football::Game_State::PRACTICE) {
        Soccer::OnApplicationPause(true);
        Soccer::OnApplicationPause(false);
        return;
    }
    openTheMatchScreen();
    if (driver::findReachable("Button_MatchProceed") || driver::findReachable("Button_EndSeason")) {
        playFromTheMatchScreen();
        driver::goHome();
        return;
    }
    driver::goHome();
    script({"tap Button_Bottom_Tactics", "tap Button_Tactics_Formation", "tap Button_Tactics_Formation_Pick_352",
            "wait 1"})();
}

/// A later save that the disk refuses whole: the player must be told again, whatever they were told before.
void refuseASettingsSave(const fs::path& scratch)
{
    storage::refuseCalls([&](Call, const fs::path& path) { return isBelow(path, scratch) ? ENOSPC : 0; });
    script({"tap Button_Top_Settings", "tap Button_Settings_Music", "wait 1"})();
    storage::refuseCalls({});
}

/// Without the exports of the career: one that failed and was told is not the career's loss.
Records withoutExports(Records records)
{
    std::erase_if(records,
                  [](const auto& record) { return record.first.find("Download/SAVE_GAME_") != std::string::npos; });
    return records;
}

/// The file that a record of `backupsNow` belongs to, named as its live record: an archive, or a keep file.
std::string backedUpFile(const std::string& name)
{
    const std::string live = name.substr(std::string_view("backup of ").size());
    const std::size_t archive = live.find(".sav/");
    return archive == std::string::npos ? live : live.substr(0, archive + 4);
}

/// The resumed career with the reference's time where its own is longer: a fault adds the seconds that the player
/// spends on its notices, and a step that the disk refused to end those of the step. They count in the time played, and
/// may let the draw quality settle where the reference had not yet. Only time lost is a fault.
Records withTimeOf(Records resumed, const Records& reference)
{
    const auto field = [](std::string_view name) { return std::regex(fmt::format("<{0}>([^<]*)</{0}>", name)); };
    static const std::regex timePlayed = field("timePlayed"), settled = field("setting_FPS_Check"),
                            quality = field("setting_DrawQuality");
    // A time that is no number is left as it is, for the comparison to report.
    const auto seconds = [](const std::string& text) {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
    };
    for (auto& [name, content] : resumed) {
        if (!reference.contains(name))
            continue;
        const std::string& other = reference.at(name);
        std::smatch mine, theirs;
        if (name.ends_with("ANALYTICS.xml") && std::regex_search(content, mine, timePlayed) &&
            std::regex_search(other, theirs, timePlayed) && seconds(mine[1].str()) && seconds(theirs[1].str()) &&
            *seconds(mine[1].str()) >= *seconds(theirs[1].str()))
            content = std::regex_replace(content, timePlayed, theirs[0].str());
        if (name.ends_with("SAVE_SETTINGS.xml") && std::regex_search(content, mine, settled) && mine[1] == "true" &&
            std::regex_search(other, theirs, settled) && theirs[1] == "false") {
            content = std::regex_replace(content, settled, theirs[0].str());
            if (std::regex_search(other, theirs, quality))
                content = std::regex_replace(content, quality, theirs[0].str());
        }
    }
    return resumed;
}

/// A backup must hold one save of its file whole: what the faultless game backs up as it plays on the path that the
/// point took, where the references tell which that was; or else what the last save that reached the disk left, as
/// `HeldOnTheDisk` saw. An archive is judged whole, with all its entries.
std::vector<std::string> backupFaults(const Records& kept, const Records* reference, const HeldOnTheDisk::Held& held,
                                      const std::set<std::string>& backedUp, const KillStep& step)
{
    std::map<std::string, std::pair<Records, Records>> files; // Kept and reference, by file.
    for (const auto& [name, content] : kept)
        files[backedUpFile(name)].first.emplace(name, content);
    if (reference != nullptr)
        for (const auto& [name, content] : *reference)
            files[backedUpFile(name)].second.emplace(name, content);
    std::vector<std::string> lines;
    for (const auto& [file, why] : held.unheld)
        lines.push_back(fmt::format("{}: {}", file, why));
    const auto isGone = [](const Records& backup) {
        return std::ranges::all_of(backup, [](const auto& entry) { return entry.second == "none"; });
    };
    // A backup that the faultless game has on this path, and that is gone once a save could have made it again.
    if (reference != nullptr)
        for (const auto& [file, why] : held.gone)
            if (!held.unheld.contains(file) && !held.unowed.contains(file) && !isGone(files[file].second))
                lines.push_back(fmt::format("{}: {}, where the faultless game's holds one", file, why));
    for (const auto& [file, why] : held.unowed) {
        // A file that the faultless game backs up on no path has no backup to judge.
        if (!backedUp.contains(file) || held.unheld.contains(file))
            continue;
        const auto& [mine, theirs] = files[file];
        if (reference != nullptr && differences(withTimeOf(mine, theirs), theirs, step).empty())
            continue;
        lines.push_back(fmt::format("{}: {}", file, why));
        if (reference != nullptr) {
            const std::vector<std::string> apart = differences(withTimeOf(mine, theirs), theirs, step);
            lines.push_back("the faultless game's backup on this path differs in");
            lines.insert(lines.end(), apart.begin(), apart.begin() + std::min<std::size_t>(apart.size(), 6));
        }
    }
    return lines;
}

struct Reference {
    /// Relaunched after a save that followed the step's first phases; the backups then.
    Records resumed, backups;
};

class Trial {
public:
    Trial(const KillStep& step, const std::vector<Snapshot>& snapshots, const fs::path& scratch, std::uint64_t seed)
        : step_(step), scratch_(scratch), seed_(seed), start_(step, snapshots, scratch, seed)
    {
    }
    Trial(const Trial&) = delete;
    Trial& operator=(const Trial&) = delete;
    ~Trial()
    {
        std::error_code ignored;
        for (const std::string_view what :
             {"kept", "kept.records", "seen", "unexported", "whole", "counts", "backups", "held", "raw", "records"})
            fs::remove_all(besides(scratch_, what), ignored);
    }

    /// Plays the step whole after each of its phases, with a save after it, and counts the calls of each kind.
    std::array<int, calls.size()> makeReferences()
    {
        std::array<int, calls.size()> counts{};
        for (std::size_t phases = 0; phases <= step_.phases.size(); ++phases) {
            start_.restore(scratch_);
            const bool isWhole = phases == step_.phases.size();
            runGame(
                [&](const fs::path& folder, std::uint64_t launchSeed) {
                    resume(folder, step_.isLeagueCareer, launchSeed);
                    std::array<int, calls.size()> counted{};
                    storage::refuseCalls([&](Call call, const fs::path& path) {
                        counted[static_cast<std::size_t>(call)] += isBelow(path, folder);
                        return 0;
                    });
                    playPhases(step_, phases);
                    storage::refuseCalls({});
                    if (isWhole) {
                        writeRecords(besides(folder, "whole"), onDisk(folder));
                        std::ofstream(besides(folder, "counts")) << fmt::format("{}", fmt::join(counted, " "));
                    }
                    playOn();
                    writeRecords(besides(folder, "backups"), backupsOnTheDisk(folder));
                },
                scratch_, seed_);
            const Records kept = readRecords(besides(scratch_, "backups"));
            references_.push_back({resumeAndRecord(step_, scratch_, seed_), kept});
        }
        // A step that ends the career leaves nothing to play on: where the disk refused to end it, the career stands
        // as it was before the step, as when the player leaves the game there, with the backups of the step whole.
        if (references_.back().resumed.at("standing").starts_with("no career")) {
            start_.restore(scratch_);
            runGame(
                [&](const fs::path& folder, std::uint64_t launchSeed) {
                    resume(folder, step_.isLeagueCareer, launchSeed);
                    Soccer::OnApplicationPause(true);
                    Soccer::OnApplicationPause(false);
                },
                scratch_, seed_);
            unplayed_ = Reference{resumeAndRecord(step_, scratch_, seed_), references_.back().backups};
        }
        if (step_.forgo) {
            // A refused change that was told may leave the step out: the career plays on as it was.
            start_.restore(scratch_);
            runGame(
                [&](const fs::path& folder, std::uint64_t launchSeed) {
                    resume(folder, step_.isLeagueCareer, launchSeed);
                    playPhases(step_, step_.phases.size() - 1);
                    step_.forgo(step_.phases.back());
                    playOn();
                    writeRecords(besides(folder, "backups"), backupsOnTheDisk(folder));
                },
                scratch_, seed_);
            const Records kept = readRecords(besides(scratch_, "backups"));
            references_.insert(references_.end() - 1, {resumeAndRecord(step_, scratch_, seed_), kept});
        }
        whole_ = readRecords(besides(scratch_, "whole"));
        std::ifstream in(besides(scratch_, "counts"));
        for (int& count : counts)
            in >> count;
        return counts;
    }

    /// Plays the step on a disk that refuses, then on as the disk accepts again, and relaunches; empty if the player
    /// found their career as they should, else what went wrong.
    std::vector<std::string> tryFault(const Fault& fault)
    {
        start_.restore(scratch_);
        const fs::path kept = besides(scratch_, "kept"), note = besides(scratch_, "seen");
        const fs::path unexported = besides(scratch_, "unexported");
        fs::remove_all(kept);
        fs::remove(note);
        fs::remove(unexported);
        try {
            runGame(
                [&](const fs::path& folder, std::uint64_t launchSeed) {
                    std::vector<std::string> seen;
                    bool isStuck = false;
                    HeldOnTheDisk held(folder);
                    ImportRun import;
                    storage::hearWrites([&](const fs::path& file, std::string_view content) {
                        held.noteWritten(file, content);
                        import.noteWritten(file, content);
                    });
                    resume(folder, step_.isLeagueCareer, launchSeed);
                    const int toldAtStart = toldNow();
                    int counted = 0;
                    storage::refuseCalls([&](Call call, const fs::path& path) {
                        if (call != fault.call || !isBelow(path, folder))
                            return 0;
                        ++counted;
                        if (counted < fault.first || counted >= fault.freed)
                            return 0;
                        if (import.isRunning())
                            ++callsRefused;
                        held.noteRefused(call, path);
                        return fault.error;
                    });
                    try {
                        playPhases(step_, step_.phases.size());
                    } catch (const std::exception& stuck) {
                        isStuck = true;
                        seen.push_back(
                            fmt::format("the step could not be played on the refusing disk: {}", stuck.what()));
                    }
                    storage::refuseCalls({});
                    if (std::any_of(save::toldThisRun().begin() + toldAtStart, save::toldThisRun().end(),
                                    [](const save::Tidings& told) { return told.news == save::News::ExportFailed; }))
                        std::ofstream(besides(folder, "unexported"));
                    const std::vector<std::string> lost = differences(onDisk(folder), whole_, step_);
                    if (!lost.empty() && toldNow() == toldAtStart)
                        seen.push_back(fmt::format("the step was not saved whole and the player was not told; the disk "
                                                   "differs in\n    {}",
                                                   fmt::join(lost, "\n    ")));
                    // A failure that was not told is one fault; the player still plays on, and the relaunch is judged
                    // against the references, which all played on.
                    if (!isStuck) {
                        try {
                            playOn();
                        } catch (const std::exception& stuck) {
                            seen.push_back(fmt::format("the game could not be played on once the disk was freed: {}",
                                                       stuck.what()));
                        }
                    }
                    held.look();
                    held.write(besides(folder, "held"));
                    seen.insert(seen.end(), held.faults().begin(), held.faults().end());
                    writeRecords(besides(folder, "backups"), backupsOnTheDisk(folder));
                    fs::copy(folder, kept, fs::copy_options::recursive);
                    if (seen.empty() && driver::findReachable("Button_Top_Settings").has_value()) {
                        const int before = toldNow();
                        refuseASettingsSave(folder);
                        if (toldNow() == before)
                            seen.push_back(
                                fmt::format("a save refused after one that worked was not told (told before: "
                                            "{})",
                                            before));
                    }
                    std::ofstream out(note);
                    for (const std::string& line : seen)
                        out << line << '\n';
                },
                scratch_, seed_);
        } catch (const driver::Failure& failed) {
            // A crash, an abort or a sanitizer's report.
            return {fmt::format("on the refusing disk, {}", failed.what())};
        }

        std::vector<std::string> failures;
        for (std::istringstream in(storage::read(note)); !in.eof();) {
            std::string line;
            std::getline(in, line);
            if (!line.empty())
                failures.push_back(std::move(line));
        }
        // Whatever was seen, the player relaunches and must find their career.

        const Records keptBackups = readRecords(besides(scratch_, "backups"));
        Records resumed;
        try {
            resumed = resumeAndRecord(step_, kept, seed_);
        } catch (const driver::Failure& failed) {
            failures.push_back(fmt::format("relaunched, {}", failed.what()));
            return failures;
        }
        std::vector<std::string> closest;
        const Reference* nearest = nullptr;
        std::vector<const Reference*> matching;
        std::vector<const Reference*> candidates;
        for (const Reference& reference : references_)
            candidates.push_back(&reference);
        if (unplayed_)
            candidates.push_back(&*unplayed_);
        const bool isUnexported = fs::exists(unexported);
        if (isUnexported)
            resumed = withoutExports(std::move(resumed));
        for (const Reference* reference : candidates) {
            const Records theirs = isUnexported ? withoutExports(reference->resumed) : reference->resumed;
            std::vector<std::string> lines = differences(withTimeOf(resumed, theirs), theirs, step_);
            if (lines.empty())
                matching.push_back(reference);
            if (nearest == nullptr || lines.size() < closest.size()) {
                closest = std::move(lines);
                nearest = reference;
            }
        }
        // The backups are judged against the path that the point took; where the paths that relaunch alike back up
        // differently, none tells which it was, and the disk's own order judges alone.
        const Records* backupsOfThePath =
            !matching.empty() && std::ranges::all_of(matching,
                                                     [&](const Reference* reference) {
                                                         return reference->backups == matching.front()->backups;
                                                     })
                ? &matching.front()->backups
                : nullptr;
        std::set<std::string> backedUp;
        for (const Reference* reference : candidates)
            for (const auto& [name, content] : reference->backups)
                if (content != "none")
                    backedUp.insert(backedUpFile(name));
        if (!closest.empty())
            failures.push_back(fmt::format("relaunched, the player found {}; before the step it would have been {}, "
                                           "after it {}; nearest, the career differs in\n    {}",
                                           resumed.at("standing"), references_.front().resumed.at("standing"),
                                           references_.back().resumed.at("standing"), fmt::join(closest, "\n    ")));
        else if (const std::vector<std::string> lines = backupFaults(
                     keptBackups, backupsOfThePath, HeldOnTheDisk::read(besides(scratch_, "held")), backedUp, step_);
                 !lines.empty())
            failures.push_back(fmt::format("the backups are not those that the game makes as it plays; they differ "
                                           "in\n    {}",
                                           fmt::join(lines, "\n    ")));
        if (const std::vector<std::string> strays = strayFiles(kept); !strays.empty())
            failures.push_back(fmt::format("relaunched, the game left {}", fmt::join(strays, ", ")));
        return failures;
    }

private:
    const KillStep& step_;
    fs::path scratch_;
    std::uint64_t seed_;
    Start start_;
    std::vector<Reference> references_;
    std::optional<Reference> unplayed_;
    Records whole_;
};

}

namespace {

std::vector<KillStep> savingSteps(const std::vector<Snapshot>& snapshots)
{
    // The kill trial's own steps first, so that their seeds do not move with the number of snapshots.
    std::vector<KillStep> steps = killSteps(snapshots);
    for (const Snapshot& snapshot : snapshots)
        steps.push_back(weekOf(snapshot, snapshots));
    // A player who leaves the game in a match, in the league's third week: the pause puts the counters on the disk
    // alone, and the match's step saves them again before anything else changes there. Refused, that step carries
    // them to the next save, which backs them up. After the weeks, so that their seeds do not move.
    steps.push_back({.name = "a pause in a match and its after-match",
                     .isLeagueCareer = true,
                     .snapshot = 2,
                     .phases = {openTheMatchScreen,
                                [] {
                                    playFromTheMatchScreen(5, 0, [] {
                                        Soccer::OnApplicationPause(true);
                                        Soccer::OnApplicationPause(false);
                                    });
                                },
                                [] {
                                    script({"tap Button_Continue", "tap? Button_Continue 4", "tap Button_AdsYes"})();
                                    driver::goHome();
                                }}});
    return steps;
}

}

int diskTrialCount(const std::vector<Snapshot>& snapshots)
{
    return static_cast<int>(savingSteps(snapshots).size() * calls.size() * errors.size());
}

void diskTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    const std::vector<KillStep> steps = savingSteps(snapshots);
    // Seeds in a row take each kind of call with one error, then the other error, then the next step.
    const KillStep& step = steps[seed / (calls.size() * errors.size()) % steps.size()];
    const Call call = calls[seed % calls.size()];
    const int error = errors[seed / calls.size() % errors.size()];

    Trial trial(step, snapshots, scratch, seed);
    const int count = trial.makeReferences()[static_cast<std::size_t>(call)];
    rng::Stream draws(seed);
    int failures = 0, points = 0;
    for (int first = 1; first <= count; ++first) {
        // Once, then from there until a later call, or to the step's end.
        for (const int freed : {first + 1, first + 1 + draws.whole(1, count - first + 2)}) {
            const Fault fault{call, error, first, freed};
            ++points;
            // A trial has so many points that the time it may take is counted for each.
            alarm(longestPoint);
            const std::vector<std::string> found = trial.tryFault(fault);
            if (found.empty())
                continue;
            ++failures;
            fmt::print(stderr, "disk --seed {}: {}, {} refused: {}\n  {}\n", seed, step.name, fault.said(),
                       found.size(), fmt::join(found, "\n  "));
        }
    }
    const std::string_view errorName = error == EIO ? "EIO" : "ENOSPC";
    fmt::print("disk --seed {}: {}: {} {}: {} fault points, {} failed\n", seed, step.name, nameOf(call), errorName,
               points, failures);
    std::ofstream(besides(scratch, "row"))
        << fmt::format("{:<48} {:<8} {:<7} {:>6} {:>8}\n", step.name, nameOf(call), errorName, points, failures);
    if (failures > 0)
        throw driver::Failure(fmt::format("{}: {} of {} fault points lost or hid a save", step.name, failures, points));
}

void printDiskTable(const fs::path& folder, int firstSeed, int count)
{
    fmt::print("{:<48} {:<8} {:<7} {:>6} {:>8}\n", "step", "call", "errno", "points", "failures");
    for (int seed = firstSeed; seed < firstSeed + count; ++seed) {
        const fs::path row = besides(folder / std::to_string(seed), "row");
        std::error_code absent;
        if (fs::exists(row, absent))
            fmt::print("{}", storage::read(row));
        else
            fmt::print("{:<48} (seed {} ended before its table)\n", "?", seed);
        fs::remove(row, absent);
    }
}

}
