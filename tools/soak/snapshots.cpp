/*
 * Plays one career of each kind in a process of its own, saving a numbered copy of the data folder
 * at each visit to the hub, and later gives those copies back to trials. Each copy carries a text
 * line from `standing()`, and that file is how the child's findings reach the parent, which pairs
 * each line with the next week's. The helpers that launch the game and play a week work on the
 * global `Soccer` state, so `resume()` has to come first in a process. The match helpers then
 * start from the hub or the match screen.
 */
#include "soak/trials.h"

#include "app/launch.h"
#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "driver/monkey.h"
#include "driver/process.h"
#include "driver/staging.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/team.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Football::Game_State;

const std::string noCareer = "no career";
const fs::path standingFile = "standing.txt";

// Gives names such as "league-0" or "zenith-12". The folder being played has no number, so it can
// lie beside its copies.
fs::path snapshotFolder(const fs::path& folder, bool isLeagueCareer, int number)
{
    return folder / fmt::format("{}-{}", isLeagueCareer ? "league" : "zenith", number);
}

void beginCareer(bool isLeagueCareer)
{
    // The American fifth tier has the shortest season.
    if (isLeagueCareer)
        return driver::staging::chooseClub("USA", 5);

    driver::tap("Button_QuickStart");
    driver::staging::reaches(Game_State::PRACTICE, 10);
    Soccer::saveSettings.rate_Never = true;
    driver::skipLessons();
    driver::goHome();
}

void recordCareer(const fs::path& folder, bool isLeagueCareer)
{
    const fs::path live = folder / (isLeagueCareer ? "league" : "zenith");
    resume(live, isLeagueCareer, 1);
    beginCareer(isLeagueCareer);
    for (int number = 0;; ++number) {
        // Written into the live folder before the copy, so that every snapshot holds the line that
        // describes it.
        storage::write(live / standingFile, standing());
        fs::copy(live, snapshotFolder(folder, isLeagueCareer, number), fs::copy_options::recursive);
        // Tested after the copy, so the state that ends the career is recorded too: in a league,
        // the first visit with `seasonNum` 2 is the last one copied.
        if (Soccer::State != Game_State::PRACTICE || Soccer::saveData.seasonNum > 1)
            return;
        advanceAWeek();
    }
}

}

// What `body` changes in memory stays in the child. The parent learns just whether it ended well,
// so results have to be left on the disk.
void inNewProcess(const std::function<void()>& body)
{
    const auto run = [&] {
        body();
        return EXIT_SUCCESS;
    };
    if (!driver::succeeded(driver::spawn(run)))
        throw driver::Failure("the game's process failed");
}

void resume(const fs::path& folder, bool isLeagueCareer, std::uint64_t seed, bool isTurned)
{
    // Both seeds are set before the launch, so that what the game draws while starting follows
    // from them too.
    rng::seed(seed);
    driver::seedMonkey(~seed);
    driver::usePrivatePorts();
    app::configure({.window = isTurned ? std::optional(Size{1280, 720}) : std::nullopt,
                    .dataFolder = folder,
                    .isLeagueCareer = isLeagueCareer,
                    .isVerbose = isVerbose});
    app::launch();
    driver::goHome();
}

void openTheMatchScreen()
{
    driver::tap("Button_Bottom_Match");
    driver::wait(1);
}

void playToTheReport(int scored, int conceded)
{
    openTheMatchScreen();
    playFromTheMatchScreen(scored, conceded);
}

void playFromTheMatchScreen(int scored, int conceded, const std::function<void()>& inPlay)
{
    // Asked before the tap, which may change the answer; the wait below needs to know which button
    // was pressed.
    const bool endsSeason = Fixtures::NoUpcomingMatches();
    driver::tap(endsSeason ? "Button_EndSeason" : "Button_MatchProceed");
    // When no match begins, as at the season's end, this block is passed over and the wait for the
    // report follows directly.
    if (driver::staging::reaches(Game_State::IN_PROGRESS, 2)) {
        if (inPlay)
            inPlay();
        driver::wait(1);
        // At the final whistle: a match ended sooner has the rest made up from the seed, which can draw it or lose it,
        // and then the week would not be the one that the snapshots recorded.
        Match& match = *Soccer::matchCurrent;
        match.score_teamPlayer = scored;
        match.score_teamOpponent = conceded;
        match.match_time = Match::fullTime;
        Soccer::post(Game_State::MATCH_OVER_INIT);
    }
    const auto isReport = [&] {
        using enum Game_State;
        return endsSeason ? Soccer::State == START_SEASON
                          : Soccer::State == SHOW_RATINGS || Soccer::State == SHOW_RESULTS;
    };
    if (!driver::waitUntil(isReport, 60))
        throw driver::Failure(fmt::format("the week's report does not come: the game is in {}", Soccer::State));
    driver::wait(1);
}

void advanceAWeek()
{
    playToTheReport();
    // `standing()` reads any state but PRACTICE as a career that has ended, so the report must be
    // left before the next line is written.
    driver::goHome();
}

/// The records that outlive the career move with its weeks too. Those that change only once the week's report has been
/// seen (the match bonus, the squad's rest, the analytics) are left out: a kill on the report keeps the week without
/// them.
std::string keptRecords()
{
    // From the disk: the team choice has not loaded them.
    int earned = 0, counted = 0;
    // Without a file the default manager is used, and both sums stay 0.
    const Achievement_Manager saved =
        save::achievements.hasFile() ? Achievement_Manager::Load() : Achievement_Manager();
    for (const Achievement& achievement : saved.achievementList.value_or(std::vector<Achievement>{})) {
        earned += achievement.times_completed;
        counted += achievement.count_saved;
    }
    const Save_Settings& settings = Soccer::saveSettings;
    return fmt::format("{} achievements earned, {} counted, best {} goals, {} tournaments and {} leagues won", earned,
                       counted, settings.setting_Goals, settings.setting_TournamentsWon, settings.setting_LeaguesWon);
}

std::string standing()
{
    // A career that has ended, as a won final ends it, leaves only those.
    if (Soccer::State != Game_State::PRACTICE)
        return fmt::format("{}, {}", noCareer, keptRecords());

    const Save_Data& career = Soccer::saveData;
    const Team& team = *Soccer::teamPlayer;
    int appearances = 0;
    for (const MemberPtr& member : team.squad)
        appearances += member->appearances;
    // Counts the club's fixtures with unequal goals, a 1-2 as well as a 2-1. A level score, 0-0
    // included, adds nothing.
    const auto isWin = [&](const Fixture& fixture) {
        return fixture.involves(team.team) && fixture.goalsScoredHome != fixture.goalsScoredAway;
    };
    // The tab ties the match to a whole last column: a line ending in "\tWages" counts, one ending
    // in "\tOld Wages" does not.
    const auto isWages = [](const std::string& line) { return line.ends_with("\tWages"); };
    // A tournament is written as tier 0, whatever `league` holds.
    return fmt::format("season {}, week {}, {}, tier {}, {} played, {} results, {} appearances, {} pay days, {} in "
                       "history, {}",
                       career.seasonNum, career.weekNum, career.TournamentState, career.tournament ? 0 : career.league,
                       team.played, std::ranges::count_if(Soccer::fixtures.fixtureList, isWin), appearances,
                       std::ranges::count_if(career.scoreLog, isWages), Soccer::historyList.size(), keptRecords());
}

std::vector<Snapshot> takeSnapshots(const fs::path& folder)
{
    std::vector<Snapshot> snapshots;
    for (const bool isLeague : {false, true}) {
        inNewProcess([&] { recordCareer(folder, isLeague); });
        const auto folderOf = [&](int number) { return snapshotFolder(folder, isLeague, number); };
        // Looks one folder ahead, because a snapshot needs the following week's line. Folders 0 to
        // 3 give three snapshots, 0 with 1, 1 with 2 and 2 with 3; the last folder serves just as
        // the later standing.
        for (int number = 0; fs::exists(folderOf(number + 1)); ++number)
            snapshots.push_back({folderOf(number), isLeague, storage::read(folderOf(number) / standingFile),
                                 storage::read(folderOf(number + 1) / standingFile)});
    }
    return snapshots;
}

const Snapshot& restore(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& all)
{
    const Snapshot& snapshot = rng::Stream(seed).pick(all);
    restore(snapshot, scratch);
    return snapshot;
}

void restore(const Snapshot& snapshot, const fs::path& scratch)
{
    // Everything in `scratch` is lost here. The copy would throw on a file that already exists,
    // and leftovers of an earlier trial would mix with the restored saves.
    fs::remove_all(scratch);
    fs::copy(snapshot.folder, scratch, fs::copy_options::recursive);
}

}
