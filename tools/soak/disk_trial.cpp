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
/// is carried, but its backup may never: a backup that the disk holds must be a version of its file that the game had
/// saved no later than the one the disk holds beside it, or a relaunch after a damage would find the backup holding a
/// step that its other files lack.
class HeldOnTheDisk {
public:
    explicit HeldOnTheDisk(fs::path scratch) : scratch_(std::move(scratch))
    {
        storage::watchChanges([this](storage::Change, const fs::path&) { look(); });
    }
    HeldOnTheDisk(const HeldOnTheDisk&) = delete;
    HeldOnTheDisk& operator=(const HeldOnTheDisk&) = delete;
    ~HeldOnTheDisk() { storage::watchChanges({}); }

    void look()
    {
        // Before the launch has found its folder, nothing of it is known.
        if (Game_GlobalVar::saveFile.path().empty())
            return;
        for (const save::Archive* archive : archives)
            look(archive->path(), archive->backupPath());
        for (const fs::path& file : keepFiles())
            look(file, fs::path(file).replace_extension(".old"));
    }

    /// Each backup that was seen to run ahead of its file on the disk, once for each file.
    const std::vector<std::string>& faults() const { return faults_; }

    /// One set of records for each content that the disk held of each file, numbered; and the files whose backup
    /// holds a version that the game made of them in this launch.
    void write(const fs::path& file) const
    {
        Records all;
        int number = 0;
        for (const auto& [path, watched] : files_) {
            const auto archive = std::ranges::find(archives, path, &save::Archive::path);
            const std::string name = path.lexically_relative(scratch_).string();
            if (const std::optional<std::string> backedUp = bytesOnTheDisk(watched.backup);
                backedUp && std::ranges::find(watched.made, std::hash<std::string>()(*backedUp)) != watched.made.end())
                all.emplace(fmt::format("made|{}", name), "");
            for (const std::optional<std::string>& bytes : watched.held) {
                Records one;
                if (archive != archives.end())
                    addArchiveBytes(one, **archive, bytes, name, scratch_);
                else
                    one[name] = bytes.value_or("none");
                for (auto& [record, content] : one)
                    all.emplace(fmt::format("{}|{}", number, record), std::move(content));
                ++number;
            }
        }
        writeRecords(file, all);
    }

    struct Held {
        std::vector<Records> states;
        /// Named as the files that they back up.
        std::set<std::string> madeBackups;
    };
    static Held read(const fs::path& file)
    {
        Held held;
        auto& states = held.states;
        for (auto& [key, content] : readRecords(file)) {
            const std::size_t bar = key.find('|');
            if (key.starts_with("made|")) {
                held.madeBackups.insert(key.substr(bar + 1));
                continue;
            }
            const std::size_t number = std::stoul(key.substr(0, bar));
            states.resize(std::max(states.size(), number + 1));
            states[number].emplace(key.substr(bar + 1), std::move(content));
        }
        return held;
    }

private:
    struct Watched {
        /// The versions of the file that the game has made, as it sees them, in the order it made them.
        std::vector<std::size_t> made;
        std::set<std::optional<std::string>> held;
        fs::path backup;
        bool isFaulted = false;
    };

    void look(const fs::path& file, const fs::path& backup)
    {
        Watched& watched = files_[file];
        watched.backup = backup;
        const auto fingerprint = [](const std::string& bytes) { return std::hash<std::string>()(bytes); };
        try {
            if (storage::exists(file))
                if (const std::size_t made = fingerprint(storage::read(file));
                    watched.made.empty() || watched.made.back() != made)
                    watched.made.push_back(made);
        } catch (const storage::Error&) {
            // A file that cannot be read now is judged by what the disk holds of it.
        }
        const std::optional<std::string> onDisk = bytesOnTheDisk(file), backedUp = bytesOnTheDisk(backup);
        watched.held.insert(onDisk);
        if (!onDisk || !backedUp || watched.isFaulted)
            return;
        // A backup older than the launch was never made by it, and a file that the game never saw was put there by none
        // of its saves: neither is ordered.
        const auto copied = std::ranges::find(watched.made, fingerprint(*backedUp));
        const auto beside = std::ranges::find(watched.made.rbegin(), watched.made.rend(), fingerprint(*onDisk));
        if (copied == watched.made.end() || beside == watched.made.rend())
            return;
        const auto copiedAt = copied - watched.made.begin(), besideAt = watched.made.rend() - beside - 1;
        if (copiedAt > besideAt) {
            watched.isFaulted = true;
            faults_.push_back(fmt::format("the disk held a backup of {} that ran ahead of the file beside it: the "
                                          "game's version {} of it beside version {}",
                                          file.lexically_relative(scratch_).string(), copiedAt, besideAt));
        }
    }

    fs::path scratch_;
    std::map<fs::path, Watched> files_;
    std::vector<std::string> faults_;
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

/// A backup must be kept, and hold one save of its file whole: what the game backs up as it plays without a fault, or
/// what the disk held of that file at one point of the launch (read past the game's storage), or a version that the
/// game made of it then, which a refused save carried and which went to the disk with a later one: `HeldOnTheDisk` has
/// seen that it never ran ahead of the file beside it. An archive is judged whole, with all its entries.
std::vector<std::string> backupFaults(const Records& kept, const Records& reference, const HeldOnTheDisk::Held& held,
                                      const KillStep& step)
{
    constexpr std::string_view prefix = "backup of ";
    std::map<std::string, std::pair<Records, Records>> files; // Kept and reference, by file.
    for (const auto& [name, content] : kept)
        files[backedUpFile(name)].first.emplace(name, content);
    for (const auto& [name, content] : reference)
        files[backedUpFile(name)].second.emplace(name, content);
    std::vector<std::string> lines;
    for (const auto& [file, backups] : files) {
        const auto& [mine, theirs] = backups;
        const std::vector<std::string> unlike = differences(withTimeOf(mine, theirs), theirs, step);
        if (unlike.empty())
            continue;
        if (!theirs.empty() && (mine.empty() || mine.begin()->second == "none")) {
            lines.push_back(fmt::format("{}: the backup is gone", file));
            continue;
        }
        if (held.madeBackups.contains(file))
            continue;
        // Named as the live records, the backup must be what the disk held at one point.
        Records live;
        for (const auto& [name, content] : mine)
            live.emplace(name.substr(prefix.size()), content);
        std::vector<std::string> nearest;
        bool wasHeld = false;
        for (const Records& state : held.states) {
            if (state.empty() || backedUpFile(std::string(prefix) + state.begin()->first) != file)
                continue;
            std::vector<std::string> apart = differences(withTimeOf(live, state), state, step);
            wasHeld = wasHeld || apart.empty();
            if (nearest.empty() || apart.size() < nearest.size())
                nearest = std::move(apart);
        }
        if (!wasHeld) {
            lines.push_back(fmt::format(
                "{}: the backup holds what the disk never held of it, nor the game made; nearest, it differs in",
                file));
            lines.insert(lines.end(), nearest.begin(), nearest.end());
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
                    resume(folder, step_.isLeagueCareer, launchSeed);
                    const int toldAtStart = toldNow();
                    int counted = 0;
                    storage::refuseCalls([&](Call call, const fs::path& path) {
                        if (call != fault.call || !isBelow(path, folder))
                            return 0;
                        ++counted;
                        if (counted < fault.first || counted >= fault.freed)
                            return 0;
                        ++callsRefused;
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
            if (nearest == nullptr || lines.size() < closest.size()) {
                closest = std::move(lines);
                nearest = reference;
            }
            if (closest.empty())
                break;
        }
        if (!closest.empty())
            failures.push_back(fmt::format("relaunched, the player found {}; before the step it would have been {}, "
                                           "after it {}; nearest, the career differs in\n    {}",
                                           resumed.at("standing"), references_.front().resumed.at("standing"),
                                           references_.back().resumed.at("standing"), fmt::join(closest, "\n    ")));
        else if (const std::vector<std::string> lines =
                     backupFaults(keptBackups, nearest->backups, HeldOnTheDisk::read(besides(scratch_, "held")), step_);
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
