// Long careers, played by taps and relaunched every few seasons, judged as a player would judge them.

#include "soak/trials.h"

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "career/transfers.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/core/clocks.h"
#include "engine/storage/files.h"
#include "match/match.h"
#include "menus/widgets/move.h"
#include "screens/squad/player_card.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/visibility.h"
#include "services/local/analytics_file.h"
#include "shell/diagnostics/log_file.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace soak {
namespace {

namespace fs = std::filesystem;
using driver::Failure;
using Football::Game_State;

/// Both league careers are played to the end of this season.
constexpr int lastSeason = 100;
constexpr int seasonsBetweenLaunches = 3;
constexpr int tournaments = 20;
constexpr int tournamentsBetweenLaunches = 5;
/// The season after which the simulated career is kept for a look at its squad.
constexpr int keptAfterSeason = 10;
constexpr int highestSquadNumber = 49;
constexpr int youngest = 15, oldest = 45;
/// More than any season has.
constexpr int mostWeeks = 100;
/// No launch takes this many seconds of real time unless the game hangs. A career of a hundred seasons may take longer
/// than a trial is given, so each launch is given this anew.
constexpr unsigned longestLaunch = 900;
/// The log and the analytics, each with the full one before it, and room for a few error reports.
constexpr std::uintmax_t mostLogBytes =
    2 * (Debug_LogToTextFile::largestFile + services::AnalyticsFile::largestFile) + (64 << 10);
/// Each new season may take this many times as many frames, or its saves be this many times as large, as the early
/// ones. Frames and bytes, unlike seconds, come out the same each time a seed is run.
constexpr double mostGrowth = 3;

enum class Career { Simulated, Winning, Tournaments };

Career careerOf(std::uint64_t seed)
{
    switch (seed % 3) {
    case 1: return Career::Simulated;
    case 2: return Career::Winning;
    default: return Career::Tournaments;
    }
}

void expect(bool holds, std::string_view what)
{
    if (!holds)
        throw Failure(
            fmt::format("season {}, week {}: {}", Soccer::saveData.seasonNum, Soccer::saveData.weekNum, what));
}

/// A season as it stands when it begins.
struct Season {
    int number = 0;
    double seconds = 0;      ///< The real time that the season before it took, for the table alone.
    std::int64_t frames = 0; ///< The frames that the season before it took.
    int players = 0, placesInEleven = 0, placesElsewhere = 0;
    int cash = 0, tier = 0;
    std::uintmax_t saves = 0, logs = 0; ///< Bytes in the data folder.
    int youngest = 0, oldest = 0;
};

/// The logs, those that a full one has taken the place of among them.
bool isLog(const fs::path& file)
{
    const std::string name = file.filename().string();
    return file.extension() == ".log" || name == "Debug.old" || name == "Events.old";
}

/// The bytes of the saves, or of the logs, in the data folder.
std::uintmax_t bytesIn(const fs::path& folder, bool ofLogs)
{
    std::uintmax_t bytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && isLog(entry.path()) == ofLogs)
            bytes += entry.file_size();
    return bytes;
}

fs::path tableOf(const fs::path& scratch)
{
    return scratch.string() + ".seasons";
}

fs::path standingOf(const fs::path& scratch)
{
    return scratch.string() + ".standing";
}

/// A row of the table that the trial prints.
std::string rowOf(const Season& season)
{
    return fmt::format("{:>6} {:>8.2f} {:>7} {:>7} {:>6} {:>6} {:>13} {:>4} {:>8} {:>8} {:>5}-{}\n", season.number,
                       season.seconds, season.frames, season.players, season.placesInEleven, season.placesElsewhere,
                       season.cash, season.tier, season.saves, season.logs, season.youngest, season.oldest);
}

Season seasonNow(const fs::path& scratch, double seconds, std::int64_t frames)
{
    const Team& team = *Soccer::teamPlayer;
    Season season{.number = Soccer::saveData.seasonNum,
                  .seconds = seconds,
                  .frames = frames,
                  .cash = Soccer::saveData.cash,
                  .tier = Soccer::currentLeague->league,
                  .saves = bytesIn(scratch, false),
                  .logs = bytesIn(scratch, true),
                  .youngest = INT_MAX,
                  .oldest = 0};
    for (const MemberPtr& member : team.squad) {
        if (member->dummy) {
            ++(Position::containsMember(member.get(), false) ? season.placesInEleven : season.placesElsewhere);
            continue;
        }
        ++season.players;
        season.youngest = std::min(season.youngest, member->ageYears);
        season.oldest = std::max(season.oldest, member->ageYears);
    }
    return season;
}

// ---- The squad, as a player finds it and mends it.

/// Taps the swap button of the squad screen's row for that entry of the squad, scrolling the list to it first.
void tapSwapOf(std::size_t entry)
{
    const std::string button = fmt::format("Row_{:02}/Button_Swap", entry + 1);
    for (int drags = 0; drags < 12; ++drags) {
        if (driver::tryAwait(button, 1)) {
            driver::tap(button);
            return;
        }
        // The list is dragged towards the row. A row that the list's edge cuts lies beyond that edge, though a strip
        // of it shows; else the row is judged by the rows of its column that show: turned, the eleven stand on the
        // left, and the bench and the reserves on the right.
        const Rect list = driver::await("Screen_Squad/Viewport_Mask").visibleRect;
        bool isAbove = false;
        if (const auto row = driver::findReachable(fmt::format("Row_{:02}/Button", entry + 1))) {
            isAbove = row->visibleRect.centre().y < row->rect.centre().y;
        } else {
            const auto isLeft = [](std::size_t row) { return row < Team::firstEleven; };
            std::size_t firstShown = GUI_Manager::gui_Screen_Squad_PlayerSelectRow.size();
            for (std::size_t row = 0; row < firstShown; ++row)
                if (isLeft(row) == isLeft(entry) && driver::findReachable(fmt::format("Row_{:02}/Button", row + 1)))
                    firstShown = row;
            isAbove = entry < firstShown;
        }
        driver::drag(list.centre(), list.centre() + Vec2{0, isAbove ? -160.0f : 160.0f});
    }
    expect(false, fmt::format("the squad screen never showed {} within reach", button));
}

/// Who the player would bring into an empty place: a player of its position, from the bench if one is there, else any
/// player from the bench, else any reserve.
std::size_t standInFor(const Member& empty)
{
    const auto& squad = Soccer::teamPlayer->squad;
    std::size_t best = squad.size();
    int bestRank = INT_MAX;
    for (std::size_t entry = 0; entry < squad.size(); ++entry) {
        const Member& member = *squad[entry];
        if (member.dummy || Position::containsMember(&member, false))
            continue;
        const int rank = (member.position_primary == empty.position_primary ? 0 : 2) + (member.subs ? 0 : 1);
        if (rank < bestRank) {
            bestRank = rank;
            best = entry;
        }
    }
    return best;
}

void openSquad()
{
    driver::goHome();
    driver::tap("Button_Bottom_Squad");
    driver::wait(1);
    expect(Game_GlobalVar::currentGameState == g_GameState::SQUAD, "the squad button opens no squad");
}

/// The season's cash log, from the cash that the season began with, adds up to the cash now, line by line: each line
/// books what really reached the account, so that at either end of its range a payment books less, or nothing.
void expectCashAddsUp()
{
    const Save_Data& data = Soccer::saveData;
    std::int64_t cash = data.cash_startSeason;
    for (const std::string& line : data.scoreLog) {
        std::istringstream fields(line);
        std::int64_t booked = 0, after = 0;
        expect(static_cast<bool>(fields >> booked >> after), fmt::format("the cash log has the line \"{}\"", line));
        cash += booked;
        expect(after == cash, fmt::format("the cash log books {} and then holds {}, not {}", booked, after, cash));
    }
    expect(cash == data.cash, fmt::format("the cash log adds up to {}, and the cash is {}", cash, data.cash));
}

/// Every member of the squad has a row of the squad screen, and the squad is one that can be completed.
void judgeSquad()
{
    openSquad();
    const Team& team = *Soccer::teamPlayer;
    std::set<const Member*> shown;
    for (const auto& row : GUI_Manager::gui_Screen_Squad_PlayerSelectRow)
        if (row.player)
            shown.insert(row.player.get());
    expect(std::ranges::all_of(team.squad, [&](const MemberPtr& member) { return shown.contains(member.get()); }),
           fmt::format("the squad screen shows {} of the squad's {}", shown.size(), team.squad.size()));

    const int players = team.NumberValidPlayers();
    const int empty = static_cast<int>(
        std::ranges::count_if(Soccer::positionsList, [](const Position& slot) { return slot.member->dummy; }));
    expect(players <= Team::maxSquad, fmt::format("{} players, more than a squad holds", players));
    expect(players - (Team::firstEleven - empty) >= empty,
           fmt::format("{} empty places in the eleven, and only {} players to fill them", empty, players));

    std::set<int> numbers;
    for (const MemberPtr& member : team.squad) {
        if (member->dummy)
            continue;
        expect(member->squadNum >= 1 && member->squadNum <= highestSquadNumber &&
                   numbers.insert(member->squadNum).second,
               fmt::format("{} wears the number {}, which is not his alone", member->getName(), member->squadNum));
        expect(member->ageYears >= youngest && member->ageYears <= oldest,
               fmt::format("{} is {} years old", member->getName(), member->ageYears));
        // The squad is judged just after the season's start, at which everyone of his retiring age has gone.
        expect(member->ageYears < member->age_retire,
               fmt::format("{} is {}, past his retiring age of {}", member->getName(), member->ageYears,
                           member->age_retire));
    }
    expect(std::ssize(team.squad) <= Team::maxSquad + Team::benchSize,
           fmt::format("the squad list has grown to {}", team.squad.size()));
}

/// The empty places that a player of that position who joins the squad would take: one of his position in the eleven,
/// or any on the bench or among the reserves.
int placesFor(Football::Position position)
{
    return static_cast<int>(std::ranges::count_if(Soccer::teamPlayer->squad, [&](const MemberPtr& member) {
        return member->dummy &&
               (!Position::containsMember(member.get(), false) || member->position_primary == position);
    }));
}

/// Puts a player into each empty place of the eleven by the squad screen's two taps, as a player would.
void completeEleven()
{
    if (!Soccer::teamPlayer->CheckForDummyPlayers())
        return;
    driver::resize({1280, 720}); // Turned, the bench stands beside the eleven.
    openSquad();
    for (int swaps = 0; Soccer::teamPlayer->CheckForDummyPlayers(); ++swaps) {
        expect(swaps < Team::firstEleven, "the eleven's empty places do not fill");
        const auto& squad = Soccer::teamPlayer->squad;
        const auto empty = std::ranges::find_if(squad.begin(), squad.begin() + Team::firstEleven, &Member::dummy);
        expect(empty != squad.begin() + Team::firstEleven, "the squad does not begin with its eleven");
        const std::size_t standIn = standInFor(**empty);
        expect(standIn < squad.size(), "nobody can take the eleven's empty place");
        const int standInID = squad[standIn]->ID;
        tapSwapOf(static_cast<std::size_t>(empty - squad.begin()));
        tapSwapOf(standIn);
        driver::wait(0.5f);
        expect(Position::containsMember(Member::findMember(standInID).get(), false), "the swap did not happen");
    }
    driver::wait(1); // The squad screen saves a moment after the change.
    driver::resize({720, 1280});
    driver::wait(1); // The hub lays itself out again after the turn.
    driver::goHome();
}

/// Opens the market's first player and presses the buy button on his card: the game must offer the deal unless the
/// squad is full or the money short. With `buys`, the deal is made.
void tryToReinforce(bool buys)
{
    driver::goHome();
    driver::tap("Button_Bottom_Transfers");
    driver::wait(1);
    if (Soccer::transferList.empty())
        return driver::goHome();
    driver::tap("Row_01/Button");
    driver::waitUntil([] { return Game_GlobalVar::currentGameState == g_GameState::PLAYER; }, 5);
    const MemberPtr wanted = Soccer::selectedPlayer;
    driver::tap("Button_Player_Transfer");
    driver::wait(1);

    const bool isFull = Soccer::teamPlayer->NumberValidPlayers() >= Team::maxSquad;
    const bool isOffered = GUI_Manager::isShown(GUI_Manager::GUIDialogBox_Transfers_Move);
    if (isFull || Soccer::saveData.cash < wanted->value) {
        expect(!isOffered, "the market sells to a full squad, or on credit");
    } else {
        expect(isOffered && !driver::showsText("squad is full"),
               fmt::format("the market turns away a squad of {} players", Soccer::teamPlayer->NumberValidPlayers()));
        const int places = placesFor(wanted->position_primary);
        const std::size_t entries = Soccer::teamPlayer->squad.size();
        driver::tap(buys ? "Button_TransferYes" : "Button_TransferNo");
        driver::wait(1);
        if (buys) {
            expect(std::ranges::count(Soccer::teamPlayer->squad, wanted) == 1, "the bought player is not in the squad");
            expect(places == 0 || (Soccer::teamPlayer->squad.size() == entries &&
                                   placesFor(wanted->position_primary) == places - 1),
                   fmt::format("{} did not take one of the {} empty places that were his", wanted->getName(), places));
        }
    }
    driver::goHome();
}

// ---- The weeks.

/// From the hub: plays the next match, with its result made up from the seed as the end-match button does, or ends
/// the season; and goes home again.
void simulateAWeek()
{
    if (Fixtures::NoUpcomingMatches())
        return advanceAWeek();
    driver::tap("Button_Bottom_Match");
    expect(driver::tryAwait("Button_MatchProceed", 2).has_value(), "the match button opens no match screen");
    driver::tap("Button_MatchProceed");
    if (driver::staging::reaches(Game_State::IN_PROGRESS, 2)) {
        Soccer::matchCurrent->simulated = true;
        Game_GlobalVar::gamePaused_Override = false;
        Soccer::post(Game_State::MATCH_OVER_INIT);
    } else {
        expect(!Soccer::FixtureToday, "the proceed button starts no match");
    }
    driver::goHome();
}

/// Where a run of the trial keeps what shows a failure, beside its copy of the league career after its season
/// `keptAfterSeason`: the soak's own folder goes when it ends. Named by the trial's own process, which its relaunches
/// share, so that two runs of one seed keep both, and a run's copy pairs with its failure's screen.
fs::path keptOf(const fs::path& scratch, pid_t trial)
{
    return fs::temp_directory_path() / fmt::format("zorvane-career-{}-{}", scratch.filename().string(), trial);
}

fs::path careerCopyOf(const fs::path& kept)
{
    return fmt::format("{}-after-season-{}", kept.string(), keptAfterSeason);
}

/// Says where the career's copy is, should the run have kept one.
std::string copyKeptIn(const fs::path& kept)
{
    const fs::path copy = careerCopyOf(kept);
    return fs::exists(copy) ? fmt::format("\n(the career after its season {} is in {})", keptAfterSeason, copy.string())
                            : std::string();
}

/// Runs `body`; should it fail, keeps a screenshot and a dump of the screen, and says where.
template <class Body>
auto showingFailure(const fs::path& kept, const Body& body)
{
    try {
        return body();
    } catch (const std::exception& failure) {
        const std::string picture = kept.string() + ".png", dump = kept.string() + ".json";
        driver::saveScreenshot(picture);
        driver::saveDump(dump);
        throw Failure(fmt::format("{}\n(the screen is in {}, and what it shows in {}){}", failure.what(), picture, dump,
                                  copyKeptIn(kept)));
    }
}

/// The career's standing, which a relaunch must keep.
void keepStanding(const fs::path& scratch)
{
    storage::write(standingOf(scratch), standing());
}

void expectStandingKept(const fs::path& scratch)
{
    if (!fs::exists(standingOf(scratch)))
        return;
    const std::string before = storage::read(standingOf(scratch));
    if (standing() != before)
        throw Failure(fmt::format("the relaunch resumed at\n  {}\nand not at\n  {}", standing(), before));
}

/// Plays a few seasons of a league career in this process, from a launch on its saves, and adds them to the table.
/// Returns whether the career should go on.
bool playLeagueSeasons(Career career, std::uint64_t seed, const fs::path& scratch, const fs::path& kept, int launch)
{
    resume(scratch, true, seed + launch);
    if (launch == 0)
        driver::staging::chooseClub("USA", 5);
    expectStandingKept(scratch);

    using Clock = std::chrono::steady_clock;
    std::ofstream table(tableOf(scratch), std::ios::app);
    const bool isWinning = career == Career::Winning;
    for (int seasons = 0; seasons < seasonsBetweenLaunches; ++seasons) {
        const Clock::time_point began = Clock::now();
        const std::int64_t firstFrame = clocks::frameCount();
        const int season = Soccer::saveData.seasonNum, tier = Soccer::currentLeague->league;
        const int titles = Soccer::saveSettings.setting_LeaguesWon;
        for (int weeks = 0; Soccer::saveData.seasonNum == season; ++weeks) {
            expect(weeks < mostWeeks, "the season never ends");
            completeEleven();
            if (Fixtures::NoUpcomingMatches()) {
                // The season's log goes when the season turns: judge it with the season's end paid, before then.
                openTheMatchScreen();
                expectCashAddsUp();
                playFromTheMatchScreen();
                driver::goHome();
            } else {
                // A week before the season's last leaves the season as it was.
                isWinning ? advanceAWeek() : simulateAWeek();
                expectCashAddsUp();
            }
            expect(Soccer::State == Game_State::PRACTICE, "the week did not end at the hub");
        }

        const double seconds = std::chrono::duration<double>(Clock::now() - began).count();
        const Season now = seasonNow(scratch, seconds, clocks::frameCount() - firstFrame);
        table << rowOf(now) << std::flush;
        expect(now.tier >= 1 && now.tier <= League::numLeaguesInCountry(s_Country::USA), "the club left the tiers");
        expectCashAddsUp();
        const auto& history = Soccer::historyList;
        expect(history.size() < 2 || history[0].cash_start == history[1].cash_end,
               "a season began with other cash than the one before it ended with");
        expect(now.logs <= mostLogBytes, fmt::format("the logs hold {} bytes", now.logs));
        if (isWinning) {
            expect(now.tier == std::max(1, tier - 1), "a won season did not take the club up a tier");
            expect(Soccer::saveSettings.setting_LeaguesWon == titles + 1, "a won league is not counted");
        }

        judgeSquad();
        tryToReinforce(!isWinning);
        if (now.number == keptAfterSeason + 1 && career == Career::Simulated) {
            // A run that failed or was killed leaves its copy behind, and a later one may be given its number.
            const fs::path copy = careerCopyOf(kept);
            fs::remove_all(copy);
            fs::copy(scratch, copy, fs::copy_options::recursive);
            fmt::print("career: the career after its season {} is kept in {} until the trial passes\n", keptAfterSeason,
                       copy.string());
        }

        if (now.number > lastSeason)
            return false;
    }
    driver::goHome();
    keepStanding(scratch);
    return true;
}

/// Sizes and times must not grow with the seasons.
void judgeTable(const fs::path& scratch)
{
    std::vector<Season> seasons;
    std::ifstream table(tableOf(scratch));
    fmt::print("career: season  seconds  frames players  empty places         cash tier    saves     logs  ages\n"
               "career:                                  in 11  other                        bytes    bytes\n");
    for (Season season; table >> season.number >> season.seconds >> season.frames >> season.players >>
                        season.placesInEleven >> season.placesElsewhere >> season.cash >> season.tier >> season.saves >>
                        season.logs;) {
        char dash = 0;
        table >> season.youngest >> dash >> season.oldest;
        seasons.push_back(season);
        fmt::print("career: {}", rowOf(season));
    }
    if (seasons.size() < 6)
        throw Failure(fmt::format("the career played only {} seasons", seasons.size()));

    const auto mean = [](auto first, auto last, auto field) {
        double sum = 0;
        for (auto season = first; season != last; ++season)
            sum += static_cast<double>((*season).*field);
        return sum / static_cast<double>(last - first);
    };
    const auto early = seasons.begin() + 1, late = seasons.end() - 3;
    const double earlyFrames = mean(early, early + 3, &Season::frames);
    const double lateFrames = mean(late, seasons.end(), &Season::frames);
    const double earlyBytes = mean(early, early + 3, &Season::saves);
    const double lateBytes = mean(late, seasons.end(), &Season::saves);
    if (lateFrames > mostGrowth * earlyFrames || lateBytes > mostGrowth * earlyBytes)
        throw Failure(
            fmt::format("the seasons grew from {:.0f} frames and {:.0f} bytes to {:.0f} frames and {:.0f} bytes",
                        earlyFrames, earlyBytes, lateFrames, lateBytes));
}

void playLeagueCareer(Career career, std::uint64_t seed, const fs::path& scratch, const fs::path& kept)
{
    fs::remove_all(scratch);
    fs::remove(tableOf(scratch));
    fs::remove(standingOf(scratch));
    fs::remove_all(careerCopyOf(kept));
    for (int launch = 0;; ++launch) {
        alarm(longestLaunch);
        // Each launch is a process of its own, which leaves word of whether the career goes on.
        inNewProcess([&] {
            const bool goesOn =
                showingFailure(kept, [&] { return playLeagueSeasons(career, seed, scratch, kept, launch); });
            storage::write(scratch.string() + ".goes-on", goesOn ? "yes" : "no");
        });
        if (storage::read(scratch.string() + ".goes-on") != "yes")
            break;
    }
    try {
        judgeTable(scratch);
    } catch (const std::exception& failure) {
        throw Failure(failure.what() + copyKeptIn(kept));
    }
    fs::remove_all(careerCopyOf(kept));
}

// ---- The tournament, won again and again.

/// The achievements on the disk: how many times each was earned.
std::map<AchievementID, int> timesEarned()
{
    std::map<AchievementID, int> times;
    const Achievement_Manager saved =
        save::achievements.hasFile() ? Achievement_Manager::Load() : Achievement_Manager();
    for (const Achievement& achievement : saved.achievementList.value_or(std::vector<Achievement>{}))
        if (achievement.times_completed > 0)
            times[achievement.ID] = achievement.times_completed;
    return times;
}

/// Matches won five-nil so far, over every tournament.
struct Wins {
    int inGroups = 0, inAll = 0;
};

fs::path winsOf(const fs::path& scratch)
{
    return scratch.string() + ".wins";
}

/// From the first choice: a quick start, every match won five-nil, to the title and the choice again.
void winTournament(Wins& wins)
{
    driver::tap("Button_QuickStart");
    driver::staging::reaches(Game_State::PRACTICE, 10);
    Soccer::saveSettings.rate_Never = true;
    driver::skipLessons();
    driver::goHome();
    for (int weeks = 0; Soccer::State == Game_State::PRACTICE; ++weeks) {
        expect(weeks < 40, "the tournament never ends");
        if (!Fixtures::NoUpcomingMatches()) {
            ++wins.inAll;
            wins.inGroups += Soccer::saveData.TournamentState == Football::TournamentState::CUP_GROUP;
        }
        advanceAWeek();
    }
}

/// Launches the game on the saves of the tournaments won so far, and wins a few more. Every title, every three wins in
/// a row of a group table and every three clean sheets in a row are earned, and counted across careers.
void winMoreTournaments(std::uint64_t seed, const fs::path& scratch, int won)
{
    Wins wins;
    if (fs::exists(winsOf(scratch)))
        std::ifstream(winsOf(scratch)) >> wins.inGroups >> wins.inAll;
    resume(scratch, false, seed + won);
    for (int more = 1; more <= tournamentsBetweenLaunches; ++more) {
        winTournament(wins);
        const int count = won + more;
        const Save_Settings& settings = Soccer::saveSettings;
        std::map<AchievementID, int> earned = timesEarned();
        std::string list;
        for (const auto& [id, times] : earned)
            list += fmt::format(" {} {}", id, times);
        const std::string counted = fmt::format("{} won, best {} goals; earned{}", settings.setting_TournamentsWon,
                                                settings.setting_Goals, list);
        fmt::print("career: tournament {} ({} matches, {} in groups): {}\n", count, wins.inAll, wins.inGroups, counted);

        constexpr int inARow = 3;
        const std::map<AchievementID, int> due{{AchievementID::WIN3ROW, wins.inGroups / inARow},
                                               {AchievementID::CLEAN_SHEETS, wins.inAll / inARow},
                                               {AchievementID::CHAMPIONS, count}};
        std::erase_if(earned, [](const auto& entry) { return entry.second == 0; });
        if (settings.setting_TournamentsWon != count || settings.setting_Goals != 5 || earned != due)
            throw Failure(fmt::format("after {} tournaments, each match won five-nil: {}", count, counted));
    }
    std::ofstream(winsOf(scratch)) << wins.inGroups << ' ' << wins.inAll;
}

void winTournaments(std::uint64_t seed, const fs::path& scratch, const fs::path& kept)
{
    fs::remove_all(scratch);
    fs::remove(winsOf(scratch));
    for (int won = 0; won < tournaments; won += tournamentsBetweenLaunches)
        inNewProcess([&] { showingFailure(kept, [&] { winMoreTournaments(seed, scratch, won); }); });
}

}

void careerTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>&)
{
    const fs::path kept = keptOf(scratch, getpid());
    switch (const Career career = careerOf(seed)) {
    case Career::Tournaments: return winTournaments(seed, scratch, kept);
    default: return playLeagueCareer(career, seed, scratch, kept);
    }
}

}
