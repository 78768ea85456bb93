/*
 * Carries the league career over the summer in two halves, each started by an `Init` function.
 * EndSeasonInit archives the old season, rebuilds the leagues and draws the new fixtures;
 * StartSeasonInit then renews the squad. Between them `restart_SeasonInit` is saved as true, which
 * marks a season whose second half is still to be done. EndSeason and StartSeason do nothing but
 * wait or keep a screen up.
 */
#include "career/calendar/season.h"

#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/transfers.h"
#include "engine/ui/graphics/image.h"
#include "menus/widgets/move.h"
#include "screens/career/stage_screens.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "services/analytics_events.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/save/analytics.h"
#include "shell/save/batch.h"
#include "shell/save/club_names.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"
#include "shell/startup/career_loss.h"
#include "squad/member.h"
#include "squad/team.h"

namespace Soccer {
namespace {

constexpr int openingMonth = 8;
constexpr int openingDay = 8;

void turnCalendar()
{
    // The year has to go up before the date is built from it: after 2019 the new season opens on 8
    // August 2020.
    saveData.weekNum = 1;
    ++saveData.seasonNum;
    ++saveData.seasonYear;
    saveData.gameDate = DateTime(saveData.seasonYear, openingMonth, openingDay);
}

void openNewAccounts()
{
    // Cash itself carries over; only the mark against which the season is measured moves.
    // AddHistory must have read the old mark by now.
    saveData.cash_startSeason = saveData.cash;
    saveData.weekly_Costs = saveData.weekly_FeesOut = saveData.weekly_Income = saveData.weekly_MatchBonus = 0;
    saveData.weekly_AdBonus = saveData.weekly_FeesIn = saveData.weekly_Profit = 0;
    moneyPrize = 0;
    saveData.moneyPrize_Received = false;
    saveData.ads_interstitial = saveData.ads_video = 0;
    saveData.scoreLog.clear();
}

void rebuildLeagues()
{
    // Has to come before the reload, because LoadAllLeagues empties `Soccer::allLeagues` and fills
    // it again from the club files.
    Save_Changes::PromotionRelegation();
    League::LoadAllLeagues();
    Save_Changes::RemoveUnchanged();
    Save_Changes::InitChangesToClubs();
    Save_EditClubName::use_EditClubName();
}

/// False when no league holds the user's club any more.
bool changeSeason()
{
    // Lives until the function returns, so the saves below all fall within it, on the early return
    // too.
    const save::Batch batch;
    History::AddHistory();
    History::Save();
    NexoAnalytics::OnSeasonComplete();
    turnCalendar();
    openNewAccounts();
    rebuildLeagues();

    // The reload made new League objects, and `currentLeague` still points to one of the old set.
    // The club may also have changed tier, so `saveData.league` is taken from the league found
    // here.
    const std::shared_ptr<League> league = League::findLeague(saveData.playerTeam, false);
    if (!league)
        return false;

    currentLeague = league;
    saveData.league = league->league;
    Fixtures::InitFixtureList(true);
    league->Save();
    Transfers::CreateTransferList();
    Transfers::Save();
    saveData.restart_SeasonInit = true;
    saveData.Save();
    // The new transfer list is counted: the counters go with it.
    Analytics::Save("Season");
    return true;
}

void renewSquad(Team& team)
{
    Member::resetFitness(team);
    team.updatePlayerAge(true);
    Team::PromoteYouth();
    // The starting values are taken after ageing and youth promotion, so that they describe the
    // squad that begins the season.
    team.initQualityStart();
    team.initWagesStart();
    team.initSeasonStats();
}

}

void EndSeasonInit()
{
    Debug_Log::Out(3, "Soccer.EndSeasonInit: ================== END SEASON ====================");
    if (!changeSeason())
        loseCareer("Soccer.EndSeasonInit: league not found error! - RESTARTING");
    // updateCareer treats a set flag as the end of a season, so leaving it true would run
    // reviewSeason again after the next competitive match.
    endSeason = false;
}

void EndSeason()
{
    if (!GUI_Manager::isShown(GUI_Manager::Message_Achievement_Move))
        post(Football::Game_State::START_SEASON_INIT);
}

void StartSeasonInit()
{
    Debug_Log::Out(3, "Soccer.StartSeasonInit: ================== START NEW SEASON ====================");
    const save::Batch batch;

    // Opening the screen clears its list, to which retirements and youths add their lines.
    GUI_Manager::screen_Match_StartSeason();
    renewSquad(*teamPlayer);
    teamPlayer->Save();

    moneyTV = 0;
    saveData.moneyTV_Received = false;
    saveData.restart_SeasonInit = false;
    saveData.Save();
    saveSettings.Save();
}

void StartSeason()
{
    // Once `State` has moved on, a late call must not bring the screen back.
    if (State == Football::Game_State::START_SEASON)
        GUI_Manager::show(GUI_Manager::gui_Screen_Match_StartSeason);
}

}
