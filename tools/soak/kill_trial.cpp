#include "soak/kill_steps.h"

#include "career/calendar/fixtures.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/monkey.h"
#include "driver/process.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/export.h"

#include <fmt/ranges.h>

#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <sys/wait.h>

namespace soak {

namespace fs = std::filesystem;

void closeFinishedStage()
{
    if (Soccer::State != Football::Game_State::PRACTICE || !Fixtures::NoUpcomingMatches())
        return;
    driver::tap("Button_Bottom_Match");
    driver::wait(1);
    driver::goHome();
}

namespace {

std::string_view nameOf(storage::Change change)
{
    switch (change) {
    case storage::Change::Write: return "writing aside";
    case storage::Change::Rename: return "putting in place";
    case storage::Change::Remove: return "removing";
    }
    return "changing";
}

}

fs::path besides(const fs::path& scratch, std::string_view what)
{
    return scratch.string() + "." + std::string(what);
}

void addArchive(Records& records, const save::Archive& archive, const fs::path& file, const std::string& name)
{
    if (!storage::exists(file)) {
        records[name] = "none";
        return;
    }
    try {
        const storage::ZipReader reader = archive.open(file);
        for (const std::string& entry : reader.names())
            records[name + "/" + entry] = reader.extract(entry);
    } catch (const storage::Error& error) {
        records[name] = fmt::format("damaged: {}", error.what());
    }
}

namespace {

}

Records recordsNow(const fs::path& scratch)
{
    Records records{{"standing", standing()}};
    for (const save::Archive* archive : {&Game_GlobalVar::saveFile, &Game_GlobalVar::saveSettingsFile})
        addArchive(records, *archive, archive->path(), archive->path().lexically_relative(scratch).string());
    for (const fs::directory_entry& file : fs::directory_iterator(save::keepFolder())) {
        const std::string extension = file.path().extension().string();
        // Files set aside are judged as strays, not as records.
        if (file.is_regular_file() && extension != ".old" && extension != ".sav" && extension != ".tmp")
            records[file.path().lexically_relative(scratch).string()] = storage::read(file.path());
    }
    // An export is kept too, judged by what it holds: each writing of an archive draws its encryption and stamps its
    // entries anew. An aside left there is a stray.
    std::error_code absent;
    for (const fs::directory_entry& file : fs::directory_iterator(Game_GlobalFunc::GetAndroidDownloadFolder(), absent))
        if (file.is_regular_file() && file.path().extension() == ".sav")
            addArchive(records, Game_GlobalVar::saveFile, file.path(),
                       file.path().lexically_relative(scratch).string());
        else if (file.is_regular_file() && file.path().extension() != ".tmp")
            records[file.path().lexically_relative(scratch).string()] = storage::read(file.path());
    return records;
}

Records backupsNow(const fs::path& scratch)
{
    // Named by what they back up, so that they are compared as that is.
    constexpr std::string_view prefix = "backup of ";
    Records records;
    for (const save::Archive* archive : {&Game_GlobalVar::saveFile, &Game_GlobalVar::saveSettingsFile})
        addArchive(records, *archive, archive->backupPath(),
                   std::string(prefix) + archive->path().lexically_relative(scratch).string());
    for (const fs::directory_entry& file : fs::directory_iterator(save::keepFolder())) {
        fs::path name = file.path().lexically_relative(scratch);
        if (file.is_regular_file() && name.extension() == ".old" &&
            file.path() != Game_GlobalVar::saveSettingsFile.backupPath())
            records[std::string(prefix) + name.replace_extension(".xml").string()] = storage::read(file.path());
    }
    return records;
}

void writeRecords(const fs::path& file, const Records& records)
{
    std::ofstream out(file, std::ios::binary);
    for (const auto& [name, content] : records)
        out << name << '\n' << content.size() << '\n' << content;
}

Records readRecords(const fs::path& file)
{
    std::istringstream in(storage::read(file));
    Records records;
    for (std::string name; std::getline(in, name);) {
        std::size_t size = 0;
        in >> size;
        in.ignore();
        std::string content(size, '\0');
        in.read(content.data(), static_cast<std::streamsize>(size));
        records[name] = std::move(content);
    }
    return records;
}

std::vector<std::string> strayFiles(const fs::path& scratch)
{
    std::vector<std::string> strays;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(scratch))
        // By name: the journal of the folder judged, which need not be the one this process plays in.
        if (file.path().extension() == ".tmp" || file.path().filename() == save::journal().filename())
            strays.push_back(file.path().lexically_relative(scratch).string());
    return strays;
}

std::string firstDifference(const std::string& resumed, const std::string& reference)
{
    std::istringstream one(resumed), other(reference);
    for (std::string a, b;;) {
        const bool hasA = static_cast<bool>(std::getline(one, a)), hasB = static_cast<bool>(std::getline(other, b));
        if (!hasA && !hasB)
            return "the same";
        if (a != b || hasA != hasB)
            return fmt::format("'{}' where it should read '{}'", a, b);
    }
}

namespace {

/// A record as far as it must repeat: the game service notes the moment of each achievement by the clock, which a
/// resumed game has restarted, and a drawn intake of youths moves the career's count of ids.
std::string comparable(const std::string& name, std::string content, const KillStep& step)
{
    const std::string file = fs::path(name).filename().string();
    if (file == "GAME_SERVICE.xml")
        content = std::regex_replace(content, std::regex("<date>[^<]*</date>"), "<date/>");
    // The last id given to a member counts the youths that were drawn.
    if (file == "SAVE_DATA.xml" && std::ranges::find(step.drawnRecords, "SQUAD.xml") != step.drawnRecords.end())
        content = std::regex_replace(content, std::regex("<squadID>[^<]*</squadID>"), "<squadID/>");
    return content;
}

}

std::vector<std::string> differences(const Records& resumed, const Records& reference, const KillStep& step)
{
    std::vector<std::string> lines;
    const auto differs = [&](const std::string& name, const std::string& mine, const std::string& theirs) {
        if (comparable(name, mine, step) == comparable(name, theirs, step))
            return;
        if (std::ranges::find(step.drawnRecords, fs::path(name).filename().string()) != step.drawnRecords.end() &&
            isDrawnAlike(name, mine, theirs))
            return;
        lines.push_back(fmt::format("{}: {}", name, firstDifference(mine, theirs)));
    };
    for (const auto& [name, content] : reference)
        differs(name, resumed.contains(name) ? resumed.at(name) : "missing", content);
    for (const auto& [name, content] : resumed)
        if (!reference.contains(name))
            differs(name, content, "missing");
    return lines;
}

namespace {

/// Between two phases, what the step has counted must be on the disk: a kill there would lose it for good.
void expectCountersOnDisk(const KillStep& step, std::size_t phases)
{
    const auto untimed = [](Analytics counters) {
        // The run's own counters go with the next save, or the pause.
        counters.timePlayed = 0;
        counters.numberAppStarted = counters.numberSessions = 0;
        return xml::toText(counters);
    };
    if (untimed(Soccer::analytics) != untimed(Analytics::Load()))
        throw driver::Failure(fmt::format("{}: after {} of its phases, the usage counters on the disk are not those "
                                          "counted:\n  {}",
                                          step.name, phases,
                                          firstDifference(untimed(Analytics::Load()), untimed(Soccer::analytics))));
}

}

bool runGame(const Launch& body, const fs::path& scratch, std::uint64_t seed)
{
    const pid_t game = driver::spawn([&] {
        body(scratch, seed);
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS); // As abruptly as a kill: no orderly quit saves anything more.
        return EXIT_SUCCESS;
    });
    int status = 0;
    waitpid(game, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw driver::Failure("the game's process failed");
    return false;
}

void playPhases(const KillStep& step, std::size_t count)
{
    for (std::size_t phase = 0; phase < count; ++phase)
        step.phases[phase]();
}

Records resumeAndRecord(const KillStep& step, const fs::path& scratch, std::uint64_t seed)
{
    const fs::path file = besides(scratch, "records");
    runGame(
        [&](const fs::path& folder, std::uint64_t launchSeed) {
            resume(folder, step.isLeagueCareer, launchSeed);
            if (!step.isLeagueCareer)
                closeFinishedStage();
            writeRecords(file, recordsNow(folder));
        },
        scratch, seed);
    return readRecords(file);
}

namespace {

const Snapshot* snapshotOf(const KillStep& step, const std::vector<Snapshot>& snapshots)
{
    if (step.snapshot < 0)
        return nullptr;
    int number = 0;
    for (const Snapshot& snapshot : snapshots)
        if (snapshot.isLeagueCareer == step.isLeagueCareer && number++ == step.snapshot)
            return &snapshot;
    throw driver::Failure(fmt::format("{}: there is no snapshot {}", step.name, step.snapshot));
}

}

Start::Start(const KillStep& step, const std::vector<Snapshot>& snapshots, const fs::path& scratch, std::uint64_t seed)
    : base_(besides(scratch, "start"))
{
    fs::remove_all(base_);
    if (const Snapshot* snapshot = snapshotOf(step, snapshots))
        fs::copy(snapshot->folder, base_, fs::copy_options::recursive);
    else
        fs::create_directories(base_);
    if (step.prepare)
        runGame(
            [&](const fs::path& folder, std::uint64_t launchSeed) {
                resume(folder, step.isLeagueCareer, launchSeed);
                step.prepare();
            },
            base_, seed);
}

Start::~Start()
{
    fs::remove_all(base_);
}

void Start::restore(const fs::path& scratch) const
{
    fs::remove_all(scratch);
    fs::copy(base_, scratch, fs::copy_options::recursive);
}

namespace {

/// Kills the step before each of its changes to the disk in turn, and resumes each time; returns the number of
/// changes that it makes.
int killAtEveryChange(const KillStep& step, const std::vector<Snapshot>& snapshots, const fs::path& scratch,
                      std::uint64_t seed)
{
    const Start start(step, snapshots, scratch, seed);
    std::vector<Records> references;
    for (std::size_t phases = 0; phases <= step.phases.size(); ++phases) {
        start.restore(scratch);
        if (phases > 0)
            runGame(
                [&](const fs::path& folder, std::uint64_t launchSeed) {
                    resume(folder, step.isLeagueCareer, launchSeed);
                    playPhases(step, phases);
                    expectCountersOnDisk(step, phases);
                },
                scratch, seed);
        references.push_back(resumeAndRecord(step, scratch, seed));
    }
    if (references.front() == references.back())
        throw driver::Failure(fmt::format("{}: the step changes nothing", step.name));

    const fs::path note = besides(scratch, "step");
    for (int fatalChange = aimedStep > 0 ? aimedStep : 1;; ++fatalChange) {
        start.restore(scratch);
        const bool wasKilled = runGame(
            [&](const fs::path& folder, std::uint64_t launchSeed) {
                int changes = 0;
                storage::watchChanges([&](storage::Change change, const fs::path& file) {
                    const std::string what =
                        fmt::format("{} {}", nameOf(change), file.lexically_relative(folder).string());
                    if (isVerbose)
                        fmt::print(stderr, "kills: {}, change {}: {}\n", step.name, changes + 1, what);
                    if (++changes < fatalChange)
                        return;
                    std::ofstream(note) << what;
                    std::raise(SIGKILL);
                });
                resume(folder, step.isLeagueCareer, launchSeed);
                playPhases(step, step.phases.size());
            },
            scratch, seed);
        if (!wasKilled)
            return fatalChange - 1;

        const std::string killedAt = storage::read(note);
        const Records resumed = resumeAndRecord(step, scratch, seed);
        const std::vector<std::string> strays = strayFiles(scratch);
        std::vector<std::string> closest;
        for (const Records& reference : references) {
            std::vector<std::string> lines = differences(resumed, reference, step);
            if (isVerbose)
                fmt::print(stderr, "kills: against a reference:\n  {}\n", fmt::join(lines, "\n  "));
            if (closest.empty() || lines.size() < closest.size())
                closest = std::move(lines);
            if (closest.empty())
                break;
        }
        if (isVerbose || !closest.empty() || !strays.empty())
            fmt::print(stderr, "kills --seed {} --step {}: {}, killed before {}, resumed at {}\n", seed, fatalChange,
                       step.name, killedAt, resumed.at("standing"));
        if (!closest.empty())
            throw driver::Failure(fmt::format("{}: killed before {}, the career resumed neither before nor after a "
                                              "phase of it; nearest, it differs in\n  {}",
                                              step.name, killedAt, fmt::join(closest, "\n  ")));
        if (!strays.empty())
            throw driver::Failure(fmt::format("{}: killed before {}, the resumed game left {}", step.name, killedAt,
                                              fmt::join(strays, ", ")));
        if (aimedStep > 0)
            return fatalChange;
    }
}

/// The season and the tournament's stage of a standing: a week that moves either draws anew.
std::string seasonAndStage(const std::string& standing)
{
    const std::vector<std::string> fields = [&] {
        std::vector<std::string> all;
        std::istringstream in(standing);
        for (std::string field; std::getline(in, field, ',');)
            all.push_back(field);
        return all;
    }();
    return fields.size() > 2 ? fields[0] + "," + fields[2] : standing;
}

}

/// The week of a snapshot: the match screen, the match and its report, then the after-match and in the tournament the
/// news of the stage; at the league season's end, its screen, then the new season's, then the hub.
KillStep weekOf(const Snapshot& snapshot, const std::vector<Snapshot>& snapshots)
{
    int number = 0;
    for (const Snapshot& other : snapshots) {
        if (&other == &snapshot)
            break;
        number += other.isLeagueCareer == snapshot.isLeagueCareer;
    }
    return {.name = fmt::format("the week of {}", snapshot.folder.filename().string()),
            .isLeagueCareer = snapshot.isLeagueCareer,
            .snapshot = number,
            .phases = {openTheMatchScreen, [] { playFromTheMatchScreen(); }, driver::goHome},
            // The season's start draws youths and a transfer list, the end of a tournament stage the sides' chances:
            // resumed before they are saved, the game draws them anew. Any other week draws nothing that a resume
            // could draw again, and its squad, its results and its tables must repeat exactly.
            .drawnRecords = seasonAndStage(snapshot.standing) == seasonAndStage(snapshot.standingAWeekLater)
                                ? std::vector<std::string>()
                                : std::vector<std::string>{"SQUAD.xml", "TRANSFERS.xml", "POSITIONS.xml",
                                                           "TOURNAMENT.xml", "FIXTURES.xml"}};
}

void killTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    std::vector<KillStep> steps{weekOf(snapshots[seed % snapshots.size()], snapshots)};
    const std::vector<KillStep> all = killSteps(snapshots);
    for (std::size_t number = 0; number < all.size(); ++number)
        if ((number + firstSharedSeed) % snapshots.size() == seed % snapshots.size())
            steps.push_back(all[number]);

    for (const KillStep& step : steps) {
        const int changes = killAtEveryChange(step, snapshots, scratch, seed);
        fmt::print("kills --seed {}: {}: {} changes to the disk\n", seed, step.name, changes);
    }
}

}
