#include "soak/kill_steps.h"

#include "career/achievements.h"
#include "career/transfers.h"
#include "driver/commands.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/system/host.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/save/archive.h"
#include "shell/save/export.h"
#include "shell/save/news.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

#include <algorithm>
#include <regex>
#include <set>

namespace soak {

int callsRefused = 0;
std::optional<std::string> offerTapped;
int offersTapped = 0;

namespace {

namespace fs = std::filesystem;
using Football::Game_State;

/// The snapshots of the tournament: the quick start's hub, its group weeks, then a round a week up to the final.
enum Zenith { quickStart = 0, lastSixteen = 3, final = 6 };
/// Those of the league: a club of the American fifth tier, week by week.
enum League { choice = 0, secondWeek = 1, thirdWeek = 2, fourthWeek = 3 };

/// A script's words; double quotes keep blanks inside one.
std::vector<std::string> wordsOf(const std::string& command)
{
    std::vector<std::string> words;
    const std::regex word(R"re("([^"]*)"|(\S+))re");
    for (auto match = std::sregex_iterator(command.begin(), command.end(), word); match != std::sregex_iterator();
         ++match)
        words.push_back((*match)[1].matched ? (*match)[1].str() : (*match)[2].str());
    return words;
}

void goHome()
{
    driver::goHome();
}

/// From a report to the hub, over the advert's offer, which it takes.
void takeTheAdvert()
{
    script({"tap Button_Continue", "tap? Button_Continue 4", "tap Button_AdsYes"})();
    driver::goHome();
}

void winToTheReport()
{
    playToTheReport();
}

void loseToTheReport()
{
    playToTheReport(0, 5);
}

/// A new player's first launch, with every lesson done.
void skipLessons()
{
    driver::skipLessons();
}

void takeFiji()
{
    script({"tap Button_ChooseTeam", "tap Button_Qualifying", "tap Button_Oceania", "tap Button_Continue",
            "tap text:Fiji", "tap Button_Continue", "until PRACTICE", "wait 1"})();
}

void playAFriendly()
{
    driver::tap("Button_Bottom_Match");
    driver::tap("Button_MatchProceed");
    driver::staging::runTo(Game_State::IN_PROGRESS);
    driver::wait(1);
    // As a match against another player would be: it leaves the calendar and the table alone.
    Match& match = *Soccer::matchCurrent;
    match.type = Football::Match_Type::FRIENDLY;
    match.score_teamPlayer = 2;
    match.match_time = Match::fullTime;
    Soccer::post(Game_State::MATCH_OVER_INIT);
    driver::staging::runTo(Game_State::SHOW_RATINGS);
    driver::wait(1);
}

/// A goal in the first minutes earns the bright start as the match is played, before its report.
void earnInAMatch()
{
    openTheMatchScreen();
    driver::tap("Button_MatchProceed");
    driver::staging::runTo(Game_State::IN_PROGRESS);
    driver::wait(1);
    Achievement_Manager::CompleteAchievement(AchievementID::BRIGHT_START, false, false);
    driver::wait(1);
    Match& match = *Soccer::matchCurrent;
    match.score_teamPlayer = 5;
    match.score_teamOpponent = 0;
    match.match_time = Match::fullTime;
    Soccer::post(Game_State::MATCH_OVER_INIT);
    driver::staging::runTo(Game_State::SHOW_RATINGS);
    driver::wait(1);
}

const std::vector<std::string> debugMode{
    "tap Button_Bottom_Squad",  "tap Row_02/Button",       "tap Button_Player_Name",
    "tap InputField_FirstName", "type plovrank",           "key Return",
    "tap Button_PlayerBack",    "tap Button_Bottom_Squad", "until screen GAME",
};

std::vector<std::string> withDebugMode(std::vector<std::string> commands)
{
    commands.insert(commands.begin(), debugMode.begin(), debugMode.end());
    return commands;
}

/// The week's match won, with a trophy earned in play: in the debug mode, a key grants one at once.
void winWithATrophyInPlay()
{
    openTheMatchScreen();
    playFromTheMatchScreen(5, 0, script({"key F9", "wait 0.5"}));
}

/// Leaves in the download folder the archive of a career further on, for the import to find.
void offerACareerToImport(const fs::path& archive)
{
    fs::create_directories(Game_GlobalFunc::GetAndroidDownloadFolder());
    fs::copy_file(archive, Game_GlobalFunc::GetAndroidDownloadFolder() / "SAVE_GAME.sav",
                  fs::copy_options::overwrite_existing);
}

/// The starter of the eleven's fifth place sold: a career saved before the sale still names him in its eleven.
void sellAStarter()
{
    const std::vector<MemberPtr>& squad = Soccer::teamPlayer->squad;
    const int id = Soccer::positionsList.at(4).memberID;
    const auto starter = std::ranges::find(squad, id, [](const MemberPtr& member) { return member->ID; });
    if (starter == squad.end())
        throw driver::Failure(fmt::format("the eleven names member {}, whom the squad lacks", id));
    Transfers::playerSell(*starter);
}

/// The import from the debug buttons, which must continue the career offered, whatever the open one has done since.
void importTheOffer()
{
    const fs::path offer = Game_GlobalFunc::GetAndroidDownloadFolder() / "SAVE_GAME.sav";
    const auto tapImport = [&offer] {
        script({"tap Button_Top_Settings"})();
        // Only while its own button is tapped can the import run.
        ++offersTapped;
        if (fs::exists(offer))
            offerTapped = storage::read(offer);
        try {
            script({"tap Button_Debug_ImportSaveGame"})();
        } catch (...) {
            offerTapped.reset();
            throw;
        }
        offerTapped.reset();
        script({"until PRACTICE", "wait 1"})();
    };
    // With nothing offered, the tap imports nothing, and the career plays on as it was.
    if (!fs::exists(offer))
        return tapImport();
    const auto offered = xml::fromText<Save_Data>(Game_GlobalVar::saveFile.open(offer).extract("SAVE_DATA.xml"));
    const auto timesRefused = [] {
        return std::ranges::count(save::toldThisRun(), save::News::ImportFailed, &save::Tidings::news);
    };
    const auto refusedBefore = timesRefused();
    const int seasonBefore = Soccer::saveData.seasonNum, weekBefore = Soccer::saveData.weekNum;
    const int callsRefusedBefore = callsRefused;
    tapImport();
    // An import that the disk refused, and that the player was told of, leaves the career as it was; refused by the
    // game itself, the career offered would be lost.
    const bool isRefused = callsRefused > callsRefusedBefore && timesRefused() > refusedBefore;
    const int season = isRefused ? seasonBefore : offered.seasonNum, week = isRefused ? weekBefore : offered.weekNum;
    if (Soccer::saveData.seasonNum != season || Soccer::saveData.weekNum != week)
        throw driver::Failure(fmt::format("the import left the career in season {} week {}, not the {} {} {}",
                                          Soccer::saveData.seasonNum, Soccer::saveData.weekNum,
                                          isRefused ? "played" : "offered", season, week));
}

/// A club of the fifth tier has nothing to spend.
void fillTheCoffers()
{
    Soccer::saveData.cash = 5'000'000;
    Soccer::saveData.Save();
}

/// Every member of the squad needs a drink.
void tireTheSquad()
{
    for (const MemberPtr& member : Soccer::teamPlayer->squad)
        member->fitness = 60;
    Soccer::teamPlayer->Save();
}

fs::path careerArchiveIn(const fs::path& snapshot)
{
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(snapshot))
        if (file.path().filename() == "SAVE_GAME.sav")
            return file.path();
    throw driver::Failure(fmt::format("{} holds no career", snapshot.string()));
}

constexpr int largestIntake = 5;

/// A squad's members, each as its record reads, by id.
std::map<int, std::string> membersOf(const std::string& squad)
{
    std::map<int, std::string> members;
    const std::string opening = "<Member>", closing = "</Member>";
    const std::regex id(R"(^\s*<ID>(-?\d+)</ID>)");
    for (std::size_t start = squad.find(opening); start != std::string::npos; start = squad.find(opening, start)) {
        const std::size_t end = squad.find(closing, start);
        std::string member = squad.substr(start, end == std::string::npos ? end : end + closing.size() - start);
        std::smatch found;
        const std::string body = member.substr(opening.size());
        if (std::regex_search(body, found, id))
            members[std::stoi(found[1].str())] = std::move(member);
        start += opening.size();
    }
    return members;
}

/// The count of each kind of element in an XML text.
std::map<std::string, int> elementsOf(const std::string& text)
{
    std::map<std::string, int> counts;
    const std::regex opening(R"(<([A-Za-z_][\w.-]*)[\s>/])");
    for (auto match = std::sregex_iterator(text.begin(), text.end(), opening); match != std::sregex_iterator(); ++match)
        ++counts[(*match)[1].str()];
    return counts;
}

}

std::function<void()> script(std::vector<std::string> commands)
{
    return [commands = std::move(commands)] {
        for (const std::string& command : commands) {
            try {
                driver::perform({command, wordsOf(command)});
            } catch (const std::exception& failure) {
                throw driver::Failure(fmt::format("{}: {} [state {}]", command, failure.what(), Soccer::State));
            }
        }
    };
}

bool isDrawnAlike(const std::string& name, const std::string& resumed, const std::string& reference)
{
    if (fs::path(name).filename() != "SQUAD.xml")
        // Drawn anew, the sides and their figures differ; how many there are of each kind of thing does not.
        return elementsOf(resumed) == elementsOf(reference);

    // The youths of a season's intake, from none to five, join those who were there before, whom no draw removes and
    // whose records repeat. Drawn anew, a youth may take the id that another took in the reference, but the youths
    // always take the newest ids.
    const std::map<int, std::string> mine = membersOf(resumed), theirs = membersOf(reference);
    std::set<int> kept, drawn;
    for (const auto& [id, member] : mine)
        (theirs.contains(id) && theirs.at(id) == member ? kept : drawn).insert(id);
    for (const auto& [id, member] : theirs)
        if (!kept.contains(id))
            drawn.insert(id);
    // A gap in the squad that the draws leave is filled by a placeholder, which takes the newest of the negative ids.
    const auto isNew = [&](int id) {
        if (id < 0)
            return kept.empty() || *kept.begin() >= 0 || id < *kept.begin();
        return kept.empty() || id > *kept.rbegin();
    };
    const auto newOf = [&](const std::map<int, std::string>& members) {
        return std::ranges::count_if(
            members, [&](const auto& member) { return member.first >= 0 && !kept.contains(member.first); });
    };
    return std::ranges::all_of(drawn, isNew) && newOf(mine) <= largestIntake && newOf(theirs) <= largestIntake;
}

std::vector<KillStep> killSteps(const std::vector<Snapshot>& snapshots)
{
    const auto folderOf = [&](bool isLeague, int number) {
        for (const Snapshot& snapshot : snapshots)
            if (snapshot.isLeagueCareer == isLeague && number-- == 0)
                return snapshot.folder;
        throw driver::Failure("there are not so many snapshots");
    };
    const fs::path furtherOn = careerArchiveIn(folderOf(true, fourthWeek));
    // The league's last week of the first season, which every match won has made a title.
    const auto seasonsEnd = [&] {
        int number = 0;
        for (const Snapshot& snapshot : snapshots) {
            if (!snapshot.isLeagueCareer)
                continue;
            if (snapshot.standing.starts_with("season 1,") && snapshot.standingAWeekLater.starts_with("season 2,")) {
                if (snapshot.standingAWeekLater.find(" 1 leagues won") == std::string::npos)
                    throw driver::Failure(fmt::format("the league season ends without its title: {} -> {}",
                                                      snapshot.standing, snapshot.standingAWeekLater));
                return number;
            }
            ++number;
        }
        throw driver::Failure("no snapshot ends the league season");
    }();

    // The first six are the suite's share.
    return {
        {.name = "a tournament won", .snapshot = final, .phases = {winToTheReport, goHome}},
        {.name = "a restart from the settings",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {script({"tap Button_Top_Settings", "tap Button_Restart", "tap Button_RestartYes",
                            "until CHOOSE_COUNTRY", "wait 1"})}},
        {.name = "a club's choice",
         .isLeagueCareer = true,
         .snapshot = -1,
         .prepare = skipLessons,
         .phases = {script({"tap Button_ChooseCountry_USA", "tap Button_Continue", "tap Button_ChooseLeague_5",
                            "tap Button_Continue", "tap Button_ChooseTeam_1", "tap Button_Continue", "until PRACTICE",
                            "wait 1"})}},
        {.name = "a match and its after-match with the advert",
         .isLeagueCareer = true,
         .snapshot = thirdWeek,
         .phases = {winToTheReport, takeTheAdvert}},
        {.name = "buying and selling",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .prepare = fillTheCoffers,
         .phases = {script({"tap Button_Bottom_Transfers", "tap Row_01/Button", "tap Button_Player_Transfer",
                            "tap Button_TransferYes", "until text Sell player", "key Escape", "until screen TRANSFER",
                            "wait 1"}),
                    // The squad's screen saves the squad in its order as it opens.
                    script({"tap Button_Bottom_Squad", "wait 1"}),
                    script({"tap Row_10/Button", "tap Button_Player_Transfer", "tap Button_TransferYes",
                            "until screen SQUAD", "wait 1"})}},
        {.name = "a tournament lost", .snapshot = lastSixteen, .phases = {loseToTheReport, goHome}},
        {.name = "the quick start",
         .snapshot = -1,
         .prepare = skipLessons,
         .phases = {script({"tap Button_QuickStart", "until PRACTICE", "wait 1"})}},
        {.name = "the long way to a nation", .snapshot = -1, .prepare = skipLessons, .phases = {takeFiji}},
        {.name = "a formation",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {script({"tap Button_Bottom_Tactics", "tap Button_Tactics_Formation",
                            "tap Button_Tactics_Formation_Pick_4411", "wait 1"})}},
        {.name = "the first eleven",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {script({"tap Button_Bottom_Squad", "tap Row_03/Button_Swap", "tap Row_05/Button_Swap", "wait 1"})}},
        {.name = "attacking runs",
         .snapshot = quickStart,
         .phases = {script(
             {"tap Button_Bottom_Tactics", "wait 1", "swipe 115 438 115 678 0.5", "until runs 1:M_L", "wait 1"})}},
        {.name = "a club renamed",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {script({"tap Button_Top_Side", "tap Button_Table", "tap Row_05", "type \"Quillford Rovers\"",
                            "key Return", "until not shown InputField_ClubName", "wait 1"})}},
        {.name = "a fitness drink",
         .isLeagueCareer = true,
         .snapshot = fourthWeek,
         .prepare = tireTheSquad,
         .phases = {script({"tap Button_Bottom_Squad", "tap Row_01/Button_Fitness", "wait 1"})}},
        {.name = "an option",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {script({"tap Button_Top_Settings", "tap Button_Settings_Music", "wait 1"})}},
        {.name = "a lesson",
         .isLeagueCareer = true,
         .snapshot = -1,
         .prepare = script({"tap Button_ChooseCountry_USA", "tap Button_Continue", "tap Button_ChooseLeague_5",
                            "tap Button_Continue", "tap Button_ChooseTeam_1", "tap Button_Continue", "until PRACTICE"}),
         .phases = {script({"until shown Tutorial_Hand_Start/Hand", "copy-hand", "until learnt start", "wait 1"})}},
        {.name = "not qualified",
         .snapshot = -1,
         .prepare =
             [] {
                 skipLessons();
                 takeFiji();
                 for (int week = 1; week < 6; ++week) {
                     loseToTheReport();
                     goHome();
                 }
             },
         .phases = {loseToTheReport, goHome}},
        {.name = "a friendly's after-match",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {playAFriendly, goHome}},
        {.name = "the season's end with a title",
         .isLeagueCareer = true,
         .snapshot = seasonsEnd,
         .phases = {openTheMatchScreen, [] { playFromTheMatchScreen(); }, goHome},
         .drawnRecords = {"SQUAD.xml", "TRANSFERS.xml", "POSITIONS.xml", "TOURNAMENT.xml", "FIXTURES.xml"}},
        {.name = "an achievement earned in a match",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {earnInAMatch, goHome}},
        {.name = "an export",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {script(withDebugMode({"wait 1"})),
                    script({"tap Button_Top_Settings", "tap Button_Debug_ExportSaveGame", "wait 1"})}},
        {.name = "an import",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .prepare =
             [furtherOn] {
                 sellAStarter();
                 offerACareerToImport(furtherOn);
             },
         // The debug mode, which the import's button needs, saves the squad and the settings as it opens.
         .phases = {script(withDebugMode({"wait 1"})), importTheOffer},
         .forgo =
             [](const std::function<void()>& lastPhase) {
                 const fs::path offered = Game_GlobalFunc::GetAndroidDownloadFolder() / "SAVE_GAME.sav";
                 const fs::path apart = offered.string() + ".apart";
                 fs::rename(offered, apart);
                 lastPhase();
                 fs::rename(apart, offered);
             }},
        // The trophy cabinet is a file of the match's step: written in play, a kill would leave it ahead of the career.
        {.name = "a trophy earned in play",
         .isLeagueCareer = true,
         .snapshot = secondWeek,
         .phases = {script(withDebugMode({"wait 1"})), winWithATrophyInPlay, goHome}},
    };
}

}
