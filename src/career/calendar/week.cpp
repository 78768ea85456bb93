/*
 * Closes a career week in two stages. MatchOver books the result, turns the calendar and opens the
 * report; ShowAds later waits for the advert, pays the bonus, lets the squad recover and picks the
 * next state. Both are called repeatedly and return early until their wait is over, then post a
 * new state. They share `saveData`, `matchCurrent`, `teamOpponent` and `FixtureToday`, and by the
 * time ShowAds pays a league week, `weekNum` already names the next one.
 */
#include "career/calendar/week.h"

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/calendar/season.h"
#include "career/economy.h"
#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "career/transfers.h"
#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "match/match_day.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/fade.h"
#include "menus/widgets/move.h"
#include "presentation/scenery/scenery.h"
#include "screens/bars.h"
#include "screens/career/fixtures_screen.h"
#include "screens/dialogs.h"
#include "screens/gui_manager.h"
#include "screens/hud/banners.h"
#include "screens/squad/ratings_screen.h"
#include "screens/visibility.h"
#include "services/ads.h"
#include "services/analytics_events.h"
#include "services/rate_app.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/easing.h"
#include "shell/save/analytics.h"
#include "shell/save/backups.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/abilities_manager.h"
#include "squad/member.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <utility>

namespace Soccer {
namespace {

using Football::Game_State;
using Football::Match_Type;
using enum AchievementID;

constexpr int weeksBetweenRatePrompts = 4;
constexpr float youngSideAge = 24;
constexpr float oldSideAge = 30;
constexpr float weeklyRecovery = 10;
constexpr float stuckAdvertSeconds = 3;

/// The two sides' places in the table; 0 when unknown.
struct Places {
    int player = 0;
    int opponent = 0;
};

Places currentPlaces()
{
    // Without a fixture the opponent is not asked for, and its place stays at the unknown value 0.
    return {League::getTeamPosition(), FixtureToday ? League::getTeamPosition(teamOpponent) : 0};
}

bool userWon()
{
    // The scores include shoot-out goals, so a tie won on penalties counts as a win.
    // `FixtureToday` is tested first, which makes a week without a match never a win.
    return FixtureToday && matchCurrent->score_teamPlayer > matchCurrent->score_teamOpponent;
}

/// Earns an achievement whose pop-up takes the place of the week's tip.
void earn(AchievementID achievement)
{
    Achievement_Manager::CompleteAchievement(achievement, false, true);
    showTip = false;
}

void checkSixPointer(Places before)
{
    Debug_Log::Out(4, Debug_Log::GREEN, "Soccer.MatchOver: League pos player = {}, league pos opponent = {}",
                   before.player, before.opponent);

    // Only the second half of the season counts: with 20 teams the check starts in week 19.
    // `weekNum` is still that of the match, as turnWeek runs later.
    const int teams = static_cast<int>(currentLeague->teams.size());
    if (saveData.weekNum < teams - 1)
        return;

    const auto isTop = [](int place) { return place >= 1 && place <= 3; };
    // With 20 teams the bottom is places 18 to 20. The test for more than 3 keeps top and bottom
    // apart in a small table: with 5 teams place 3 is top, and only 4 and 5 are bottom. An unknown
    // place, 0, is in neither group.
    const auto isBottom = [teams](int place) { return place > 3 && place >= teams - 2; };
    Debug_Log::Out(4, Debug_Log::GREEN,
                   "Soccer.MatchOver: isInTopThree = {}, isOppoInTopThree = {}, player score = {}, oppo score = {}",
                   isTop(before.player), isTop(before.opponent), matchCurrent->score_teamPlayer,
                   matchCurrent->score_teamOpponent);

    const bool areRivals =
        (isTop(before.player) && isTop(before.opponent)) || (isBottom(before.player) && isBottom(before.opponent));
    if (areRivals && userWon())
        Achievement_Manager::CompleteAchievement(SIX_POINTER, false, true);
}

void clearMatchEffects()
{
    if (ball)
        ball->stopFire();
    // Done before developSquad saves the team. Both teams have to be set, even in a week without a
    // fixture.
    Abilities_Manager::ClearMoraleAbilities(*teamPlayer);
    Abilities_Manager::ClearMoraleAbilities(*teamOpponent);
}

void playOutWeek()
{
    // The order matters: simulateResults fills `currentFixtureList` with the week's scores, and
    // the fixtures are updated and saved before the table is. It also needs the old `weekNum`, so
    // turnWeek has to follow.
    matchCurrent->simulateResults();
    Fixtures::updateFixtures();
    Fixtures::Save();
    League::updateLeague();
}

void turnWeek()
{
    // A week without a fixture brings no transfer update and no weekly cash, but the date still
    // moves: 8 August becomes 15 August.
    if (FixtureToday) {
        Transfers::WeeklyTransferList();
        teamPlayer->WeeklyCash();
    }
    ++saveData.weekNum;
    saveData.gameDate = saveData.gameDate.addDays(7);
}

void developSquad()
{
    if (FixtureToday)
        teamPlayer->updatePlayerProgress(static_cast<float>(teamOpponent->quality));
    // False marks the weekly call; renewSquad passes true once a season.
    teamPlayer->updatePlayerAge(false);
    teamPlayer->Save();
}

void reviewMatch(Places before, Places after)
{
    const Match& match = *matchCurrent;
    NexoAnalytics::OnMatchComplete(before.player, before.opponent, after.player, after.opponent);
    NexoAnalytics::OnMatchComplete_Other();

    // A shoot-out decides the tie, but its goals are not goals of the match.
    const int scored = match.score_teamPlayer - match.penalties_scored_Player;
    const int conceded = match.score_teamOpponent - match.penalties_scored_Opponent;

    if (match.playerTeamComeback && userWon())
        earn(WIN_FROM_BEHIND);
    if (scored >= 2 && conceded >= 2)
        earn(GOALS_GALORE);

    // One goal against ends the run, so the counter holds clean sheets in a row.
    if (conceded > 0)
        Achievement_Manager::resetAchievementCounter(CLEAN_SHEETS, false);
    else
        Achievement_Manager::updateAchievementCounter(CLEAN_SHEETS, false, false);

    if (scored > saveSettings.setting_Goals) {
        saveSettings.setting_Goals = scored;
        NexoAnalytics::OnMostGoals();
    }
}

void reviewSeason(int finalPlace)
{
    if (finalPlace == 1)
        earn(WIN_THE_LEAGUE);
    // The club's totals are still those of the finished season here, since the change of season
    // comes in a later state.
    if (teamPlayer->lost < 1)
        earn(INVINCIBLES);
    if (teamPlayer->points >= 100 && teamPlayer->goalsScored >= 100)
        earn(DOUBLE_CENTURY);
    if (finalPlace == 1) {
        ++saveSettings.setting_LeaguesWon;
        NexoAnalytics::OnLeaguesWon();
    }
}

void countWinByAge()
{
    const float age = teamPlayer->AverageAgeOfPlayersWhoPlayed();
    // An average from 24 up to but not including 30 counts for neither achievement.
    if (age < youngSideAge)
        Achievement_Manager::updateAchievementCounter(CANT_WIN_ANYTHING_WITH_KIDS, false, false);
    else if (age >= oldSideAge)
        Achievement_Manager::updateAchievementCounter(DADS_ARMY, false, false);
}

void updateCareer()
{
    const save::Batch batch;
    const bool isCompetitive = matchCurrent->type != Match_Type::FRIENDLY;
    // Set before any check, because `earn` clears it and the tip is decided near the end.
    showTip = true;

    // Has to be read before playOutWeek updates the table; `after` below is read once that is
    // done. checkSixPointer and reviewMatch depend on the difference.
    const Places before = currentPlaces();
    if (FixtureToday && isCompetitive)
        checkSixPointer(before);
    clearMatchEffects();
    if (isCompetitive)
        playOutWeek();
    Tactic::Save();
    const Places after = currentPlaces();

    // Narrower than the test above: a competitive match of a type other than DEFAULT updates
    // fixtures and table but leaves week and date as they are.
    if (matchCurrent->type == Match_Type::DEFAULT)
        turnWeek();
    // For a league match the week has already turned, so a win in week 3 sees `weekNum` 4 and
    // prompts.
    if (userWon() && saveData.weekNum % weeksBetweenRatePrompts == 0)
        Rate_App::showRateAppDialogBox = true;
    developSquad();

    if (FixtureToday)
        reviewMatch(before, after);
    // `endSeason` covers the case where the match button found no fixture left.
    if (isCompetitive && !Game_GlobalVar::gameZenithMode && (Fixtures::NoUpcomingMatches() || endSeason))
        reviewSeason(after.player);
    if (userWon())
        countWinByAge();
    if (showTip)
        Tutorial_Manager::showTip();

    // These come last so that the counters and settings changed by the reviews above are part of
    // what is saved.
    Achievement_Manager::resetAchievementCounterUnsavedAll();
    Achievement_Manager::Save();
    saveData.Save();
    saveSettings.Save();
    // The match's counters go with its week: the after-match may never come, if the game is killed on the report.
    Analytics::Save("After Match");
}

void openWeeksReport()
{
    Game_GlobalFunc::showStadium(false);
    GUI_Manager::bars_Off();
    GUI_Manager::gui_Screen_Fade->FadeIn(0.1f, 0, true, Game_GlobalFunc::Lerp_Type::EASE_IN);

    if (FixtureToday) {
        post(Game_State::SHOW_RATINGS);
        GUI_Manager::screen_Squad_Ratings(true);
    } else {
        post(Game_State::SHOW_RESULTS);
        GUI_Manager::screen_Results();
    }
    GUI_Manager::Button_Continue_Move->Move(true, 1, 0.5f);
}

/// Notes an advert's start, and gives up on one that never comes.
void watchAdvert()
{
    using namespace Game_GlobalVar;

    // `AdStarted` stays set after the advert closes; isAdvertOver needs it to tell a finished
    // advert from one that has not begun.
    if (NexoAds::isShowing()) {
        if (!AdStarted)
            Debug_Log::Out(3, "Soccer.ShowAds: Nexo ad is showing = {}", true);
        AdStarted = true;
    } else if (!GUI_Manager::isShown(GUI_Manager::GUIDialogBox_Ads)) {
        // Time runs only while neither the advert nor the offer is on screen, so a user may think
        // about the offer for 20 seconds without using up the 3.
        if (AdPlayingTime < stuckAdvertSeconds) {
            AdPlayingTime += clocks::frameTime();
        } else {
            Debug_Log::Out(4, Debug_Log::RED,
                           "Soccer.ShowAds: stuck on Ads white screen! - Bulletproof fading back in...");
            AdUnavailable = true;
        }
    }
}

bool isAdvertOver()
{
    using namespace Game_GlobalVar;
    // Three ways out: no advert came or the offer was declined, an advert has run and closed, or
    // the user chose to continue and the button has left the screen.
    return AdUnavailable || (AdStarted && !NexoAds::isShowing()) ||
           (gameContinue && !GUI_Manager::isShown(GUI_Manager::Button_Continue_High_Move));
}

void payMatchBonus()
{
    using namespace Game_GlobalFunc;

    const int bonus = teamPlayer->match_Var.bonus;
    addMoney(analytics.match_bonus, teamPlayer->match_Var.bonus_notAdjusted);
    // The weekly counter gets the adjusted bonus, the same sum that is booked as cash; the
    // analytics counter above gets the unadjusted one.
    addMoney(saveData.weekly_MatchBonus, bonus);
    Cash(bonus, "Match Bonus");

    // Reads and clears the flag in one step, so a watched video counts for one week alone.
    // Otherwise an advert bonus left from an earlier week is wiped before the profit is worked
    // out.
    if (!std::exchange(Game_GlobalVar::AdWatched, false)) {
        saveData.weekly_AdBonus = 0;
        Debug_Log::Out(3, "Soccer.ShowAds: cash = {}, bonus = {}, ad bonus = {}",
                       convertToCurrency(Cash_Get(), false, true), convertToCurrency(bonus, false, true),
                       convertToCurrency(saveData.weekly_AdBonus, false, true));
    }
    Transfers::calculateWeeklyProfit();
}

void closeWeek()
{
    const save::Batch batch;
    payMatchBonus();
    saveData.Save();

    Member::changeFitnessTeam(*teamPlayer, weeklyRecovery);
    teamPlayer->Save();

    ++analytics.gameWeeks;
    Analytics::Save("After Match");
}

Game_State stateAfterWeek()
{
    // The league career always returns to practice, even with no fixture left. The end of a stage
    // belongs to `gameZenithMode`.
    if (!Game_GlobalVar::gameZenithMode || !Fixtures::NoUpcomingMatches())
        return Game_State::PRACTICE_INIT;
    return Tournament::isInFinals() ? Game_State::END_FINALS_INIT_ZN : Game_State::END_QUALIFYING_INIT_ZN;
}

void handFootballersToPracticeSide()
{
    // The footballers must be copied before `teamOpponent` is redirected; the other way round the
    // practice side would be copied onto itself.
    teamPractice->match_Var.players = teamOpponent->match_Var.players;
    teamOpponent = teamPractice;
    teamOpponent->AssignFormation(teamOpponent->formation, Football::Pitch_Half::UP);
    kickOffInit = false;
}

}

void MatchOver()
{
    if (GUI_Manager::isShown(GUI_Manager::Message_Match_Move))
        return;

    updateCareer();
    // updateCareer has returned, so its batch has closed before the backup is made.
    backUpSoundArchives();
    openWeeksReport();
}

void ShowAds()
{
    watchAdvert();
    if (!isAdvertOver())
        return;

    // Ad_ShowAd does not reset `gameContinue`, so one left set here could end the next wait before
    // its advert. `AdWatched` is left to payMatchBonus, which still has to read it.
    Game_GlobalVar::AdStarted = Game_GlobalVar::AdUnavailable = Game_GlobalVar::gameContinue = false;
    Game_GlobalVar::AdPlayingTime = 0;
    closeWeek();

    GUI_Manager::hide(GUI_Manager::gui_Screen_Ads);
    post(stateAfterWeek());
    GUI_Manager::gui_Screen_Ads_Fade->FadeIn(0.5f, 1, true, Game_GlobalFunc::Lerp_Type::EASE_IN);
    hideScreenOnAd = false;
    handFootballersToPracticeSide();
}

}
