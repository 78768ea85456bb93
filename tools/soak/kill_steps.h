#pragma once

#include "soak/trials.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace save {
class Archive;
}

namespace soak {

/// What the game keeps on the disk: each entry of the two archives and each file of the keep folder, by name, and the
/// standing of the career.
using Records = std::map<std::string, std::string>;

/// One step that saves: a few actions of a player from a saved career, in phases. After a kill at any change to the
/// disk, the career must resume as it stands between two phases (before the first and after the last included).
struct KillStep {
    std::string name;
    bool isLeagueCareer = false;
    /// The snapshot of that career that it starts from, counted from the first; -1 for a new player's empty folder.
    int snapshot = 0;
    /// Run once, whole, from the snapshot, to make where the step starts.
    std::function<void()> prepare;
    std::vector<std::function<void()>> phases;
    /// Records that the resumed game may make anew by its own draws: each is judged by `isDrawnAlike`.
    std::vector<std::string> drawnRecords;
    /// Plays the last phase with nothing for its change to work on, as when that change fails and is told: the career
    /// stays as it was, after the same frames. None if a failure there may not leave the step out.
    std::function<void(const std::function<void()>& lastPhase)> forgo;
};

/// How many of an import's own calls the disk trial has made the disk refuse: only an import during which one was
/// refused may be refused, and told.
extern int callsRefused;
/// The offer's bytes while the player taps the import's button, in which the import runs whole; none otherwise.
extern std::optional<std::string> offerTapped;
/// How many taps of the import's button the launch has made, the one under way too.
extern int offersTapped;

/// The steps, in the order that the seeds take them.
std::vector<KillStep> killSteps(const std::vector<Snapshot>& snapshots);

/// Carries out driver commands, such as "tap Button_Help", as a script would.
std::function<void()> script(std::vector<std::string> commands);

/// Whether a record made anew by the game's draws keeps the rules of the one in the reference: the same members where
/// they were not drawn, and as many as the rules allow.
bool isDrawnAlike(const std::string& name, const std::string& resumed, const std::string& reference);

/// The week of a snapshot, from its match screen to the hub again.
KillStep weekOf(const Snapshot& snapshot, const std::vector<Snapshot>& snapshots);

/// Beside the data folder, where no save of the game's can be.
std::filesystem::path besides(const std::filesystem::path& scratch, std::string_view what);
/// The records of an archive's file, each under `name`; "none" for no file, "damaged: …" for one that cannot be read.
void addArchive(Records& records, const save::Archive& archive, const std::filesystem::path& file,
                const std::string& name);
/// What the disk holds now, and how far the career in memory has come.
Records recordsNow(const std::filesystem::path& scratch);
/// The backups of the archives, entry by entry, and of the keep folder's files, each named "backup of " and the name
/// of its record in `recordsNow`.
Records backupsNow(const std::filesystem::path& scratch);
void writeRecords(const std::filesystem::path& file, const Records& records);
Records readRecords(const std::filesystem::path& file);
/// Files that a whole save leaves nowhere: an aside never put in place, a journal never cleared.
std::vector<std::string> strayFiles(const std::filesystem::path& scratch);
/// The first line in which two texts differ, for the report.
std::string firstDifference(const std::string& resumed, const std::string& reference);
/// The names of the records in which the resumed career is not the reference, with a line of each difference.
std::vector<std::string> differences(const Records& resumed, const Records& reference, const KillStep& step);

using Launch = std::function<void(const std::filesystem::path&, std::uint64_t)>;
/// Runs a launch of the game in a process of its own, and returns whether it was killed.
bool runGame(const Launch& body, const std::filesystem::path& scratch, std::uint64_t seed);
void playPhases(const KillStep& step, std::size_t count);
/// A tournament that was killed after a stage's last match resumes at the hub, and the match button moves it on.
void closeFinishedStage();
/// Resumes the career as a player would after the step, and notes what it holds.
Records resumeAndRecord(const KillStep& step, const std::filesystem::path& scratch, std::uint64_t seed);

/// Makes where the step starts, once, and copies it into `scratch` for each run.
class Start {
public:
    Start(const KillStep& step, const std::vector<Snapshot>& snapshots, const std::filesystem::path& scratch,
          std::uint64_t seed);
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;
    ~Start();

    void restore(const std::filesystem::path& scratch) const;

private:
    std::filesystem::path base_;
};

}
