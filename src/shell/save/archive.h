#pragma once

#include "engine/storage/zip.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace save {

/// The folder of the settings and of the records that outlive a career.
std::filesystem::path keepFolder();
/// Lists the files of a batch while they are put in place, so that a kill then cannot leave half of them.
std::filesystem::path journal();

/// Whether an entry is written or read under its archive's password. The game's own records always are.
enum class Lock { Password, None };

/// One of the two password-protected archives. Its file is open only during an operation.
class Archive {
public:
    struct Description {
        std::string_view stem; ///< The file is this with ".sav", its backup with ".old".
        bool outlivesCareers;
        std::string_view passwordKey; ///< In the configuration.
        std::string_view missingWarning;
        std::string_view rebuildOperation; ///< For the log.
        void (*saveEveryRecord)();
        /// Throws unless the entry of that name reads back as the record it holds. One that no record owns passes.
        /// `beside` is the content of the entry that `judgedBeside` names in the same file, or null.
        void (*checkEntry)(std::string_view name, std::string_view content, const std::string* beside);
        /// Whether an entry that passes now has been judged whole, and so is known to load from then on. Until the
        /// career's teams have been read, the names in the career's records are not held to them. Null for always.
        bool (*isJudgingWhole)() = nullptr;
        /// Told of an entry's content that has just been made from a record in memory that passed its check. Null for
        /// none.
        void (*noteMade)(std::string_view name, std::string_view content) = nullptr;
        /// The entry of the same file that an entry is judged beside, or nothing: the eleven beside the squad it names
        /// its members from, a record that names teams beside the league. Null for none.
        std::string_view (*judgedBeside)(std::string_view name) = nullptr;
        /// A fingerprint of what, in the content of an entry that others are judged beside, their verdicts rest on:
        /// the league's team names, whatever its table. Null, or nothing for an entry, for the whole content.
        std::optional<std::size_t> (*verdictsRestOn)(std::string_view name, std::string_view content) = nullptr;
    };

    explicit Archive(Description description) : description_(description) {}

    std::filesystem::path path() const;
    std::filesystem::path backupPath() const;
    /// Opens a file under this archive's password. Throws `storage::Error`.
    storage::ZipReader open(const std::filesystem::path& file) const;

    /// These see the entries that are held back too, and throw `storage::Error` for damage.
    bool contains(const std::string& name) const;
    std::string read(const std::string& name, Lock lock = Lock::Password) const;
    /// The length of an entry's content; 0 when there is none.
    std::size_t sizeOf(const std::string& name) const;
    /// The content of an entry of one file, found by its name in either case; null when it is not there or cannot be
    /// read out.
    using SameFile = std::function<const std::string*(std::string_view name)>;
    /// Throws unless an entry's content, read out of a file, loads as its record beside the other entries of that
    /// file.
    void checkEntry(const std::string& name, std::string_view content, const SameFile& sameFile) const;
    /// The same, beside this archive's own entries.
    void checkEntry(const std::string& name, std::string_view content) const;
    /// Content that has just been made from a record in memory that passed its check, and so loads: checks need not
    /// read it again. One that is judged beside another entry passes beside the other's content last made so, which is
    /// what the record in memory was held to, and is judged again beside any other.
    void noteLoadable(const std::string& name, std::string_view content);

    /// Adds or replaces an entry; a missing archive is rebuilt around it. A failure is logged and leaves the file as
    /// it was, and the entry goes out with the next write.
    void write(std::string name, std::string content, Lock lock = Lock::Password);
    /// Replaces the file by one made from the records in memory, with the same care.
    void rebuild();
    /// Holds every entry of another file in place of this archive's own, as a rebuild would: they are read from here,
    /// and replace the file whole once it can be written. An entry that cannot be read out is left out. Throws
    /// `storage::Error` for a file that is no archive, holding nothing new.
    void holdCopyOf(const std::filesystem::path& file);
    /// While the file is there but cannot be read, it may hold a career of its own: nothing is written over it. Once it
    /// can be read, what is held replaces it whole, or the records in memory do when nothing whole is held.
    void spareWhileUnread(bool isSparing);
    /// A file beside it may hold another career, that a later run would take this one's saves for and back them up
    /// over: nothing is written in this run, even once that file can be read, and each save refused is told.
    void withholdSaves(bool isWithholding);
    bool isWithholdingSaves() const { return isWithholding_; }
    /// Whether it is saving every record anew, to go out together when that ends.
    bool isRemaking() const { return isRemaking_; }

    /// Between the two, entries are held back, and the release writes them. They do not nest: a batch holds the career
    /// archive once, for its outermost step (batch.h).
    void hold();
    void release();
    /// Writes what is held back now.
    void flush();
    /// Forgets what is held back.
    void discard();
    /// Whether entries are held back, to go out with the next write.
    bool holdsEntries() const { return !held_.empty(); }
    /// Forgets the entries that a batch has put on the disk, unless the archive is held.
    void settle();

private:
    const storage::ZipEntry* findHeld(const std::string& name) const;
    void remember(const std::string& name, std::size_t fingerprint) const;
    /// Of what, in that entry's content, the verdicts beside it rest on. `whole` is the content's own, where known.
    std::size_t besideFingerprint(std::string_view name, std::string_view content,
                                  std::optional<std::size_t> whole = {}) const;
    /// Of an entry's content and of the entry it is judged beside.
    static std::size_t pairedFingerprint(std::size_t own, std::size_t beside);
    /// The archive that the held entries go into: the file, or nothing while it is missing or being replaced.
    std::string baseBytes() const;
    std::string password() const;
    /// Holds an entry for each record in memory, in place of the file's.
    void remake();

    Description description_;
    /// For each entry, a fingerprint of the content that it was last known to load with, and of the entry it was
    /// judged beside.
    mutable std::unordered_map<std::string, std::size_t> loadable_;
    /// For each entry, a fingerprint of what the verdicts beside it rest on in the content last made from the record in
    /// memory.
    std::unordered_map<std::string, std::size_t> made_;
    std::vector<storage::ZipEntry> held_;
    /// By a batch.
    bool isHeld_ = false;
    /// The held entries replace the file's whole, until they are written.
    bool isRebuilding_ = false;
    /// The records are being saved into it.
    bool isRemaking_ = false;
    /// The file is left alone while it cannot be read.
    bool isSparing_ = false;
    /// Nothing is written in this run.
    bool isWithholding_ = false;
};

}

namespace save {

/// Parses a career archive's entry as its record's load does at the start, held to the same check against the teams in
/// play, and to nothing saved beside it. Throws as that load would refuse it; a name of no record passes.
void loadAsTheStartWould(std::string_view name, std::string_view content);

}

namespace Game_GlobalVar {

/// "SAVE_GAME.sav" in the data folder: an entry for each record of the career.
extern save::Archive saveFile;
/// "SAVE_SETTINGS.sav" in the keep folder.
extern save::Archive saveSettingsFile;

}
