#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

/// Long runs that try to break the game. Every trial is one seed, runs in a process of its own, and throws or crashes
/// when it finds a fault.
namespace soak {

/// Whether the game's log goes to the console.
inline bool isVerbose = false;
/// The one change to the disk that the kill trial kills the game before; 0 for each of the week's in turn.
inline int aimedStep = 0;
/// The kill trial's steps begin at this seed, which the suite's share of it starts from.
inline constexpr std::size_t firstSharedSeed = 20;

/// The saves of a career as they stood at one visit to the hub.
struct Snapshot {
    std::filesystem::path folder;
    bool isLeagueCareer = false;
    std::string standing, standingAWeekLater;
};

/// Plays a tournament to its title and a league season into the next, and keeps each week's saves below `folder`.
std::vector<Snapshot> takeSnapshots(const std::filesystem::path& folder);

/// Starts the game on that folder in this process, upright unless `isTurned`, and goes to the hub or the team choice.
void resume(const std::filesystem::path& folder, bool isLeagueCareer, std::uint64_t seed, bool isTurned = false);
/// From the hub: plays the next match to that score at once, whatever the seed, and waits on its report; or ends the
/// season, and waits on the new one's screen.
void playToTheReport(int scored = 5, int conceded = 0);
/// The two halves of that: the match button, which at the season's end shows and pays the season's end, and the rest,
/// which does `inPlay` as soon as the ball is in play.
void openTheMatchScreen();
void playFromTheMatchScreen(int scored = 5, int conceded = 0, const std::function<void()>& inPlay = {});
/// From the hub: wins the next match five-nil, or ends the season, and goes home again.
void advanceAWeek();
/// What each record of the career says about how far it has come. In a mixed career they disagree.
std::string standing();
/// Runs `body` in a new process, and throws `driver::Failure` unless that ends well.
void inNewProcess(const std::function<void()>& body);

inline constexpr float monkeySeconds = 600;

/// Lets the monkey loose, relaunching half way, and must be able to get home from wherever it stops.
void monkeyTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots);
/// Plays the week of the snapshot that the seed gives (seeds in a row give each snapshot in turn), and the steps that
/// save that fall to the seed, once for each change that each makes to the disk, killing the game just before that
/// one. The career must resume as it stood before or after the step, or between two of its phases, record by record
/// and keep file by keep file, and no stray file may be left.
void killTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots);
/// Damages the saves: spoils their bytes, makes one record no XML, makes a record lie while it still parses, adds an
/// entry or makes one that cannot be read out, or puts what cannot be read in a file's place. The game must reach the
/// career, its backup or the team choice, be playable from there, and tell the player what it could not keep.
/// Where the career's backup was left sound, or held a career that plays, a start that goes to the team choice is a
/// failure, whatever the damage; so is one that goes there for a lesser record or an entry that no record owns, a
/// record of the career made anew that the backup held (unless hostile values were given to one), a lesson that the
/// settings' backup had learnt and the game has forgotten, a sound backup replaced by the archive that lies, and a
/// first week that cannot be played or loses the career. The backup as that week left it must play on too. Every
/// eighth league career is brought back instead by the import of its export, whole or with its league dropping a club
/// that its calendar names: the sound one must be imported and played, the lying one refused and told, and an import
/// told as done must never give way to the backup at the start. Every eighth seed in turn damages instead, while the
/// game runs, a file that a step saves, gives the disk back once told, plays on to a save that works and relaunches:
/// the step must stand whole or absent across the career archive and the keep files, at every look, never in part.
void damageTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots);
/// Types a hostile text into one of the name fields, turning the device half way, as the seed chooses; what is shown,
/// what is saved (read by a standard XML parser) and what comes back after a relaunch must be the name as a field
/// takes it, and nothing that a shown text draws, marks and dots included, may leave its box, on the card or in the
/// list.
void typingTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots);
/// Long careers by taps, relaunched every few seasons. Seeds take three in turn: a league career of 100 seasons with
/// its results made up from the seed, one of 100 that wins every match up to the top tier and on there, and the
/// tournament won 20 times over. The squad must always be one that can be completed and reinforced, and ages, the cash
/// and its log, tiers, the counts of titles and achievements must hold, and the seasons' frames and saves must not
/// grow. Frames are fixed steps, so they grow only when a season takes more of them, not when each takes longer: the
/// seconds that a season took are shown in the table but not judged, and a slower game is for the benchmark to find.
void careerTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots);
/// Two games and what stands between them on loopback: strangers, replays and lies at a waiting host, a fake host to a
/// real guest, either side ended at a point of a friendly, a link cut for a while, a guest that joins again. A survivor
/// must be told and back at its hub, a real guest must join and play after each, and both must host and join again.
void networkTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots);
/// Plays one saving step of the kill trial's, or a week of a snapshot, on a disk that refuses the Nth call of one kind
/// below the data folder with one error, for each N: once, and from there until a later call. Ten seeds in a row take
/// one step, with the five kinds of call under EIO and then under ENOSPC. Then plays on as the disk accepts again, and
/// relaunches. The step must be whole or absent across both archives and every keep file, the backups those that the
/// game makes, the player told of each save that failed, and no aside or journal left.
void diskTrial(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& snapshots);
/// One disk trial for each step, kind of call and error.
int diskTrialCount(const std::vector<Snapshot>& snapshots);
/// The table of the disk trials of those seeds below `folder`: step, kind of call, error, fault points, failures.
void printDiskTable(const std::filesystem::path& folder, int firstSeed, int count);

/// Copies one of the snapshots, chosen by the seed, into `scratch`.
const Snapshot& restore(std::uint64_t seed, const std::filesystem::path& scratch, const std::vector<Snapshot>& all);
void restore(const Snapshot& snapshot, const std::filesystem::path& scratch);

}
