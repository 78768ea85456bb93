#pragma once

// How every record is saved and loaded. Its owner writes two lines:
//
//     void History::Save() { save::history.write(Soccer::historyList); }
//     std::vector<History> History::Load() { return save::history.read<std::vector<History>>(); }
//
// A record whose text parses may still break what the career's steps rely on (a team listed twice, a week the season
// never has). Its owner then gives a check, which throws `save::Refused`, to each of `write(value, reason, check)`,
// `read<T>(check)` and the archive's check of its entry (archive_contents.cpp), so a refused record is one that does
// not load. The checks themselves are in career/record_checks.h and squad/record_checks.h, or beside their record.

#include "engine/storage/xml.h"
#include "shell/save/batch.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <utility>

namespace save {

/// Thrown by a record's check: the text parses, but is not a record that this game could have written.
class Refused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws `Refused` with that text unless `isSound`.
void require(bool isSound, std::string_view what);

/// The same, with the text made only for a refusal: a check runs over every match and member of each record saved.
template <class... Args>
void require(bool isSound, fmt::format_string<Args...> what, Args&&... args)
{
    if (!isSound)
        throw Refused(fmt::format(what, std::forward<Args>(args)...));
}

/// The record in a text, parsed and then held to its check. Throws unless the text is such a record.
template <class T>
T parseRecord(std::string_view text, void (*check)(const T&) = nullptr)
{
    T value = xml::fromText<T>(text);
    if (check)
        check(value);
    return value;
}

/// Whether a list of pointers holds a null, which its text leaves out but a check would be handed.
template <class T>
bool hasEmptyPlace(const T& value)
{
    if constexpr (requires { value.begin()->get(); })
        return std::ranges::any_of(value, [](const auto& item) { return item == nullptr; });
    else
        return false;
}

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

    /// Saves the value, a record or a list of them. A failure is logged and leaves what was saved before. `check` is
    /// the one that `read` is given; the value is held to it as it stands where that is as its text reads back. A
    /// record without a check, or a list with an empty place, which its text leaves out, is judged by its text.
    template <class T>
    void write(const T& value, std::string_view reason = {}, void (*check)(const T&) = nullptr)
    {
        std::function<void()> checkValue;
        if (check && !hasEmptyPlace(value))
            checkValue = [&value, check] { check(value); };
        writeText(
            xml::toText(value), reason, [check](std::string_view text) { parseRecord<T>(text, check); }, checkValue);
    }

    /// The saved value, or else its backup, or else `T{}`. Every failure, a refusal by `check` too, is logged.
    template <class T>
    T read(void (*check)(const T&) = nullptr)
    {
        T value{};
        readText([&value, check](std::string_view text) { value = parseRecord<T>(text, check); });
        return value;
    }

    std::string saveFile() const;
    std::string saveFile_backup() const;
    /// Whether an archive's entry of that name is this record's. Names are matched in either case.
    bool isEntry(std::string_view name) const;
    /// For a record of the career archive these two only name it in the log; for the settings they are the archive's.
    std::filesystem::path path() const;
    std::filesystem::path path_backup() const;

    /// Whether there is a file at either path.
    bool hasFile() const;
    /// After a load that read the backup file, puts that in the place of the damaged one.
    void restoreBackupIfUsed();

    /// `load` throws unless a text is this record: a plain file that is not does not replace the backup. An archive's
    /// entry is held to its check as it is written: by `checkValue`, which throws unless the value that `text` was made
    /// of passes, or else by parsing `text` through the archive's check.
    void writeText(std::string text, std::string_view reason, const std::function<void(std::string_view)>& load,
                   const std::function<void()>& checkValue = {});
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
