#pragma once

// How every record is saved and loaded. Its owner writes two lines:
//
//     void History::Save() { save::history.write(Soccer::historyList); }
//     std::vector<History> History::Load() { return save::history.read<std::vector<History>>(); }

#include "engine/storage/xml.h"
#include "shell/save/batch.h"

#include <filesystem>
#include <functional>

namespace save {

/// Where a record is kept.
enum class Home {
    CareerArchive,
    SettingsArchive,
    KeepFolder, ///< A plain file that outlives careers, with a backup beside it.
};

/// How loudly a record's failed load is logged.
enum class Alarm {
    Usual,
    RedRetry,    ///< The turn to the backup after damage is red.
    GraveBackup, ///< A lost backup has the highest priority.
    Pausing,     ///< Every failure is a pausing error.
};

/// One saved record: its place, its voice in the log, and how its last load went.
struct Record {
    std::string_view owner; ///< Begins its log lines: "Team.Load: ".
    std::string_view stem;  ///< Its entry or file is this with ".xml", its backup with ".old".
    Home home = Home::CareerArchive;
    Alarm alarm = Alarm::Usual;
    bool isCorruptionTerse = false; ///< Its last line begins "Owner: " and not "Owner.Load: ".

    /// The last load turned to the backup. For a plain file it lasts until that has been put right.
    bool usingBackup = false;
    /// A load found neither the record nor its backup readable. Loading never clears it.
    bool corruptBackup = false;

    /// Saves the value, a record or a list of them. A failure is logged and leaves what was saved before.
    template <class T>
    void write(const T& value, std::string_view reason = {})
    {
        writeText(xml::toText(value), reason, [](std::string_view text) { xml::fromText<T>(text); });
    }

    /// The saved value, or else its backup, or else `T{}`. Every failure is logged.
    template <class T>
    T read()
    {
        T value{};
        readText([&value](std::string_view text) { value = xml::fromText<T>(text); });
        return value;
    }

    std::string saveFile() const;
    std::string saveFile_backup() const;
    /// For a record of the career archive these two only name it in the log; for the settings they are the archive's.
    std::filesystem::path path() const;
    std::filesystem::path path_backup() const;

    /// Whether there is a file at either path.
    bool hasFile() const;
    /// After a load that read the backup file, puts that in the place of the damaged one.
    void restoreBackupIfUsed();

    /// `load` throws unless a text is this record: a plain file that is not does not replace the backup.
    void writeText(const std::string& text, std::string_view reason, void (*load)(std::string_view text));
    /// Hands `parse` the saved text, and then the backup's if that throws.
    void readText(const std::function<void(std::string_view)>& parse);
};

inline Record career{.owner = "Save_Data", .stem = "SAVE_DATA", .isCorruptionTerse = true};
inline Record fixtures{.owner = "Fixtures", .stem = "FIXTURES", .alarm = Alarm::RedRetry};
inline Record tournament{.owner = "Tournament", .stem = "TOURNAMENT"};
inline Record history{.owner = "History", .stem = "HISTORY"};
inline Record league{.owner = "League", .stem = "LEAGUE"};
inline Record positions{.owner = "Position", .stem = "POSITIONS"};
inline Record tactics{.owner = "Tactic", .stem = "TACTICS"};
inline Record squad{.owner = "Team", .stem = "SQUAD"};
inline Record transfers{.owner = "Transfers", .stem = "TRANSFERS"};
inline Record changes{.owner = "Save_Changes", .stem = "SAVE_CHANGES"};

inline Record settings{.owner = "Save_Settings", .stem = "SAVE_SETTINGS", .home = Home::SettingsArchive};

inline Record achievements{.owner = "Achievement_Manager",
                           .stem = "ACHIEVEMENTS",
                           .home = Home::KeepFolder,
                           .alarm = Alarm::GraveBackup,
                           .isCorruptionTerse = true};
inline Record analytics{.owner = "Analytics", .stem = "ANALYTICS", .home = Home::KeepFolder, .alarm = Alarm::Pausing};
inline Record clubNames{.owner = "Save_EditClubName", .stem = "SAVE_EDIT_CLUBNAME", .home = Home::KeepFolder};

}
