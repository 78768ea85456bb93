// The bootstrap's last step, in which a career's records are loaded or made, and their care when the app is left.

#include "shell/startup/career_start.h"
#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/record_checks.h"
#include "career/tournament/tournament.h"
#include "career/transfers.h"
#include "match/line_up.h"
#include "menus/tutorial/tutorial.h"
#include "presentation/scenery/earth.h"
#include "presentation/scenery/scenery.h"
#include "screens/career/team_choice.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/analytics.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/club_names.h"
#include "shell/save/file_care.h"
#include "shell/save/opening.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "shell/startup/career_loss.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <algorithm>
#include <array>
#include <filesystem>

using Debug_Log::ORANGE;
using Debug_Log::RED;
using Game_GlobalVar::gameZenithMode;

namespace Soccer {

bool isCalendarOfCareer(const Fixtures& calendar, const Save_Data& career)
{
    const std::vector<Fixture>& matches = calendar.fixtureList;
    if (matches.empty() ||
        !std::ranges::any_of(matches, [&](const Fixture& fixture) { return fixture.involves(career.playerTeam); }))
        return false;
    const int lastWeek = std::ranges::max(matches, {}, &Fixture::weekNum).weekNum;
    return career.weekNum <= lastWeek + 1;
}

bool isSquadOfClub(const std::vector<MemberPtr>& squad, std::string_view club)
{
    return !squad.empty() && std::ranges::all_of(squad, [&](const MemberPtr& member) {
        return member->dummy || member->team.empty() || member->team == club;
    });
}

namespace {

/// Until the counters have been loaded, saving them would overwrite those on the disk.
bool analytics_allowSave = false;

/// Thrown by a step without whose record there is no career.
struct CareerLost {
    std::string_view reason;
};

void require(bool isSound, std::string_view reason)
{
    if (!isSound)
        throw CareerLost{reason};
}

void startCareerRecord()
{
    if (loadSave)
        saveData = Save_Data::Load();
    else
        Save_Data::InitSaveData();
    require(!save::career.corruptBackup, "Soccer.OnStart: save data load error! - RESTARTING");
}

/// The moves that bring the user's league, as the data gives it, to the clubs of the saved league. Each club that has
/// left goes to the league of one that has come, so every league keeps its number of clubs.
std::vector<Save_Changes> movesOfSavedLeague()
{
    const std::shared_ptr<League> own = League::getLeague(saveData.country, saveData.league);
    if (!own)
        return {};
    const League::Teams saved = League::Load();
    const auto isIn = [](const League::Teams& teams, const TeamPtr& team) {
        return std::ranges::find(teams, team->team, &Team::team) != teams.end();
    };

    std::vector<Save_Changes> moves;
    std::vector<TeamPtr> arrivals;
    for (const TeamPtr& team : saved) {
        if (!isIn(own->teams, team)) {
            arrivals.push_back(team);
            moves.push_back({own->country, own->league, team->team});
        }
    }
    std::size_t next = 0;
    for (const TeamPtr& team : own->teams) {
        if (isIn(saved, team) || next == arrivals.size())
            continue;
        if (const std::shared_ptr<League> from = League::findLeague(arrivals[next++]->team, true))
            moves.push_back({from->country, from->league, team->team});
    }
    return moves;
}

/// Whether the archive holds a tournament that loads, as the first frames read it.
bool holdsTournament()
{
    try {
        save::parseRecord<Tournament>(Game_GlobalVar::saveFile.read(save::tournament.saveFile()),
                                      record_check::tournament);
        return true;
    } catch (const std::exception& error) {
        Debug_Log::Out(4, ORANGE, "Soccer.OnStart: the tournament cannot be read! = {}", error.what());
        return false;
    }
}

/// The tournament career is played through its stages and brackets: without them its next match could not be
/// settled, so the career is given up here rather than after the player has played it.
void startTournament()
{
    require(!loadSave || !gameZenithMode || holdsTournament(), "Soccer.OnStart: tournament load error! - RESTARTING");
}

void startClubChanges()
{
    if (loadSave)
        saveChanges = Save_Changes::Load();
    else
        Save_Changes::Save();
    // The moves of clubs between leagues can be told again from the saved league, as far as the user's league goes.
    if (save::changes.corruptBackup) {
        Debug_Log::Out(4, ORANGE, "Soccer.OnStart: save changes error! Recreating file!");
        saveChanges = loadSave && !gameZenithMode ? movesOfSavedLeague() : std::vector<Save_Changes>{};
        Save_Changes::Save();
    }

    if (loadSave && !gameZenithMode) {
        Save_Changes::RemoveUnchanged();
        Save_Changes::InitChangesToClubs();
    }
}

/// Makes the chosen team's league the current one, and returns the team; null when the choice names none.
TeamPtr takeChosenTeam()
{
    using namespace GUI_Manager;
    if (!gameZenithMode) {
        currentLeague = League::getLeague(ChosenCountry, ChosenLeague);
        const bool isListed = currentLeague && ChosenTeam >= 1 && ChosenTeam <= std::ssize(currentLeague->teams);
        return isListed ? currentLeague->teams[ChosenTeam - 1] : nullptr;
    }

    if (Earth && Earth->Marker_selected) {
        Earth->Marker_selected = nullptr;
        ChosenContinent_ZN = s_Country::NONE;
        Earth->Focus_On_Continent();
    }
    currentLeague = League::findLeague(ChosenTeam_ZN, false);
    return currentLeague ? Tournament::findTeam(ChosenTeam_ZN) : nullptr;
}

void startLeague()
{
    constexpr std::string_view loadError = "Soccer.OnStart: league load error! - RESTARTING";
    if (loadSave) {
        currentLeague = League::findLeague(saveData.playerTeam, true);
        require(currentLeague != nullptr, "Soccer.OnStart: league not found error! - RESTARTING");
        record_check::noteLeagueReplaced(*currentLeague);
        currentLeague->teams = League::Load();
    } else {
        record_check::forgetReplacedLeague();
        const TeamPtr chosen = takeChosenTeam();
        require(chosen != nullptr, loadError);
        saveData.playerTeam = chosen->team;
        saveData.formation = chosen->formation;
        saveData.country = currentLeague->country;
        saveData.league = currentLeague->league;
        Init_GUI();
    }
    require(currentLeague->find(saveData.playerTeam) != nullptr, loadError);
    // The career record names the club's league, whose tier sets the matches' difficulty.
    const bool isNamedLeague = currentLeague->country == saveData.country && currentLeague->league == saveData.league;
    require(gameZenithMode || isNamedLeague, loadError);
    Save_EditClubName::use_EditClubName();
}

void startFixtures()
{
    constexpr std::string_view loadError = "Fixtures.InitFixtureList: fixtures load error! - RESTARTING";
    if (loadSave)
        fixtures = Fixtures::Load();
    else
        Fixtures::InitFixtureList(saveData.TournamentState != Football::TournamentState::CUP_GROUP);
    require(isCalendarOfCareer(fixtures, saveData), loadError);
}

void startTeams()
{
    currentLeague->Save();
    teamPlayer = currentLeague->find(saveData.playerTeam);
    teamClient = std::make_shared<Team>();
    teamPractice = std::make_shared<Team>();
    for (const TeamPtr& team : {teamPlayer, teamClient, teamPractice})
        team->Init();
    teamPractice->name = "Practice";
    teamOpponent = teamPractice;
}

void startTactics()
{
    if (tacticsList.empty()) {
        Debug_Log::Out(4, ORANGE, "Soccer.OnStart: tactics load error! Recreating file!");
        Tactic::Init();
        Tactic::Save();
    }
    Tactic::currentPlayerTactic = Tactic::find(saveData.formation);
    if (Tactic::currentPlayerTactic)
        Debug_Log::Out(3, "Soccer.OnStart: tactic = {}", Tactic::currentPlayerTactic->name);
}

void createSquad()
{
    teamPlayer->squad.clear();
    if (gameZenithMode)
        teamPlayer->CreateTeamSquadTournament();
    else
        teamPlayer->CreateTeamSquad();
    teamPlayer->initQualityStart();
    saveData.cash_startSeason = saveData.cash = teamPlayer->cash;
    saveData.managerRating = static_cast<float>(teamPlayer->quality);
    teamPlayer->initWagesStart();
    saveData.Save();
    teamPlayer->Save();
}

/// New members and placeholders take the ids next to the last ones given. The career record is not always saved with
/// the squad and the market that used them, so those counters are brought past every id already given.
void keepIdsAhead()
{
    for (const std::vector<MemberPtr>* members : {&teamPlayer->squad, &transferList}) {
        for (const MemberPtr& member : *members) {
            saveData.squadID = std::max(saveData.squadID, std::min(member->ID, Save_Data::farthestID));
            saveData.nullID = std::min(saveData.nullID, std::max(member->ID, -Save_Data::farthestID));
        }
    }
}

void startSquad()
{
    constexpr std::string_view loadError = "Soccer.OnStart: squad load error! - RESTARTING";
    if (loadSave)
        teamPlayer->squad = Team::Load();
    else
        createSquad();
    require(isSquadOfClub(teamPlayer->squad, saveData.playerTeam), loadError);
    League::checkLeague();
}

/// Every slot stands where the formation the user picked puts it, or, as a first eleven made anew has it, where the
/// club's own does. A formation without a tactic leaves its footballers where they were.
bool isElevenOfFormation(const std::vector<Position>& slots)
{
    const TacticPtr picked = Tactic::find(saveData.formation);
    if (!picked)
        return true;
    return std::ranges::any_of(std::array{picked.get(), &Tactic::of(teamPlayer->formation)}, [&](const Tactic* tactic) {
        for (int k = 0; k < std::ssize(slots); ++k)
            if (k >= Tactic::slots || slots[k].pitchPosition != tactic->place(k))
                return false;
        return true;
    });
}

/// Whether the start may give up the archive for its backup: a sound one that this run has not refused already.
bool isBackupToTurnTo()
{
    const std::filesystem::path file = Game_GlobalVar::saveFile.backupPath();
    std::string backup;
    return save::accessTo(file, &backup) == save::Access::Readable && !save::isRefused(backup) &&
           save::inspectCareer(file) == save::Soundness::Sound;
}

void startFirstEleven()
{
    if (loadSave)
        positionsList = Position::Load();
    else
        Position::Save();

    // An eleven that another squad or formation left is no eleven this career saved: its load refuses one that names
    // a member the squad lacks. A sound backup is played instead, and without one the eleven is made anew, as for one
    // that does not load.
    const bool isRefused = loadSave && positionsList.empty() && save::positions.usingBackup;
    const bool isOwnEleven = !isRefused && isElevenOfFormation(positionsList);
    require(!loadSave || isOwnEleven || !isBackupToTurnTo(), "Soccer.OnStart: positions load error! - RESTARTING");
    if (positionsList.empty() || !isOwnEleven) {
        Debug_Log::Out(4, ORANGE, "Soccer.OnStart: positions load error! Recreating file");
        Position::recreate();
        Position::Save();
    }
    Position::findMembers();
}

void createTransferList()
{
    Transfers::CreateTransferList();
    Transfers::Save();
    saveData.Save();
}

void startTransfers()
{
    if (loadSave) {
        transferList = Transfers::Load();
        // Before a market made anew below takes ids.
        keepIdsAhead();
    } else {
        createTransferList();
    }

    if (transferList.empty()) {
        Debug_Log::Out(4, RED, "Soccer.OnStart: transfer list is missing!{}", save::transfers.path_backup().string());
        createTransferList();
    }
}

void startHistory()
{
    if (loadSave)
        historyList = History::Load();
    else
        History::Save();

    if (save::history.corruptBackup) {
        Debug_Log::Out(4, RED, "Soccer.OnStart: history is corrupted!{}", save::history.path_backup().string());
        History::Save();
    }
}

void startAnalytics()
{
    const int startsSoFar = analytics.numberAppStarted;
    if (save::analytics.hasFile())
        analytics = Analytics::Load();
    else
        Analytics::Save("New");

    const bool wasUnreadable = std::exchange(save::analytics.corruptBackup, false);
    const bool isMissing = loadSave && analytics.timePlayed <= 0;
    if (isMissing)
        Debug_Log::OutPause("Soccer.OnStart: analytics is missing!" + save::analytics.path_backup().string(), 5);
    if (isMissing || wasUnreadable)
        Analytics::Save("Missing");
    save::analytics.restoreBackupIfUsed();

    // A run's second career loads the counters again, perhaps before this start has been saved.
    const bool isStartCounted = std::exchange(analytics_allowSave, true);
    analytics.numberAppStarted = isStartCounted ? startsSoFar : analytics.numberAppStarted + 1;
}

void startRecords()
{
    const save::Batch batch;
    // Loaded first, so that what the records' start counts (a new transfer list) is added to them and saved with it.
    startAnalytics();
    const std::string counted = xml::toText(analytics);
    startCareerRecord();
    startTournament();
    startClubChanges();
    Build_Date::UpdateBuildDate();
    startLeague();
    startFixtures();
    startTeams();
    startTactics();
    startSquad();
    startFirstEleven();
    startTransfers();
    startHistory();
    if (xml::toText(analytics) != counted)
        Analytics::Save("New");
    if (loadSave)
        save::backUpAcceptedCareer();
    // The achievements that the start saves reach the disk with its records: saved alone, a refusal would lose them
    // while the records that it carries go out with the next save.
    Achievement_Manager::LoadOrCreate();
}

void takeThePitch()
{
    if (!std::exchange(spawnInit, true)) {
        SpawnPlayers(teamPlayer);
        SpawnPlayers(teamOpponent);
    }
    teamPlayer->match_Var.players = Team::TeamPlayer_list;
    teamOpponent->match_Var.players = Team::TeamOpponent_list;
}

void rebuildDamagedArchives()
{
    if (!Game_GlobalFunc::ValidateZip())
        Game_GlobalFunc::ReSaveAll();
    if (!Game_GlobalFunc::ValidateZipSettings())
        Game_GlobalFunc::ReSaveAllSettings();
}

/// Before the first frames have loaded the records, memory holds nothing to rebuild an archive from.
bool isStillOpening()
{
    return State == Football::Game_State::BEGIN || State == Football::Game_State::BEGIN_END;
}

}

void OnStart()
{
    try {
        startRecords();
    } catch (const CareerLost& lost) {
        // A new career that cannot start has lost the player nothing.
        return loadSave ? loseCareer(lost.reason, "OnStart") : Restart(lost.reason);
    }

    if (saveData.weekNum > 0)
        Tutorial_Manager::showTip();
    takeThePitch();
    Game_GlobalFunc::GameState(g_GameState::GAME);
}

void OnApplicationPause(bool paused)
{
    if (!paused)
        ++analytics.numberSessions;
    else if (analytics_allowSave)
        Analytics::Save("Pause");

    if (!isStillOpening())
        rebuildDamagedArchives();
}

void OnApplicationQuit()
{
    if (analytics_allowSave)
        Analytics::Save("Quit");

    if (!isStillOpening())
        rebuildDamagedArchives();
}

}
