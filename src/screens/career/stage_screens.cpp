/*
 * Opens the screens that mark a turning point in a career: news of the tournament, the end of a
 * season and the start of one. Each clears the other screens, then fills in its own text. The
 * season screens also book money, guarded by flags in the saved career, so opening one again
 * repeats the text but not the payment. Both season screens need a current league.
 */
#include "screens/career/stage_screens.h"
#include "engine/ui/graphics/image.h"

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/calendar/season.h"
#include "career/economy.h"
#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "menus/widgets/scroll_list.h"
#include "screens/bars.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "services/analytics_events.h"
#include "services/game_service.h"
#include "services/rate_app.h"
#include "shell/debug_log.h"
#include "shell/flags/flags.h"
#include "shell/helpers/formatting.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <algorithm>
#include <utility>

using Football::TournamentState;
using Game_GlobalFunc::convertToCurrency;
using Soccer::saveData;
using Strings::getString;

namespace GUI_Manager {
namespace {

/// Wages run on through the summer, up to this week.
constexpr int weekAfterYear = 53;
constexpr int lastPlaceWorthARating = 3;

/// A verdict, and the two words that name the stage it is about.
struct StageNews {
    // Leaving the first word empty makes the verdict stand alone, as for a cup won or lost.
    TournamentState stage;
    std::string_view verdict, firstWord, secondWord;
};

constexpr StageNews stageNews[] = {
    {TournamentState::QUALIFY_FINALS, "S_World_Reached", "S_World_Qualifying", "S_World_Finals"},
    {TournamentState::QUALIFY_PLAYOFFS, "S_World_Reached", "S_World_Intercontinental", "S_World_Playoffs"},
    {TournamentState::QUALIFY_FAIL, "S_World_ReachedFail", "S_World_Zenith", "S_World_Finals"},
    {TournamentState::CUP_GROUP, "S_World_Qualified", "S_World_Zenith", "S_World_Finals"},
    {TournamentState::CUP_16, "S_World_Reached", "S_World_Zenith", "S_World_Round16"},
    {TournamentState::CUP_QUARTER, "S_World_Reached", "S_World_Zenith", "S_World_QuarterFinals"},
    {TournamentState::CUP_SEMI, "S_World_Reached", "S_World_Zenith", "S_World_SemiFinals"},
    {TournamentState::CUP_FINAL, "S_World_Reached", "S_World_Zenith", "S_World_Final"},
    {TournamentState::CUP_WON, "S_World_ZenithWon", "", ""},
    {TournamentState::CUP_OUT, "S_World_ZenithOut", "", ""},
};

std::string stageMessage()
{
    std::string message;
    // A state that is not in the table adds no verdict.
    if (const auto news = std::ranges::find(stageNews, saveData.TournamentState, &StageNews::stage);
        news != std::end(stageNews)) {
        message = getString(news->verdict);
        if (!news->firstWord.empty())
            message += fmt::format(": \n{} {}", getString(news->firstWord), getString(news->secondWord));
    }
    // The next opponent is named only while the tournament still runs.
    if (!Tournament::isOver())
        message += fmt::format("\n\n{}: {}", getString("S_Match_NextMatch"), Fixtures::GetNextFixtureOpponent());
    return message;
}

/// Raises and reports the best score, and gives the two lines about it.
std::string settleScore()
{
    const int score = Game_GlobalFunc::Cash_Get();
    // Copied before the record is raised, because the text below still has to show the old one.
    const int best = Soccer::saveSettings.setting_Score;
    // A tie is no record, so opening the screen again with the same cash does not announce it
    // twice.
    const bool isRecord = score > best;
    // The best score reaches the disk with its place on the leaderboard.
    const save::Batch batch;
    if (isRecord) {
        Soccer::saveSettings.setting_Score = score;
        NexoAnalytics::OnHighScore();
        Soccer::saveSettings.Save();
    }
    // Posts the best score, not the current one, and does so even when no record was set.
    NexoSocial::LeaderboardPostScore(NexoSocial::leaderboardID, Soccer::saveSettings.setting_Score);

    // With 500 against a best of 400, the lines give 500 as new and 400 as previous; with 300,
    // they give 300 as the score and 400 as the high score.
    return fmt::format(
        "{}: {}\n{}: {}", getString(isRecord ? "S_GUI_ScoreNew" : "S_GUI_Score"), Game_GlobalFunc::FormatNumber(score),
        getString(isRecord ? "S_GUI_ScorePrevious" : "S_GUI_ScoreHigh"), Game_GlobalFunc::FormatNumber(best));
}

/// The user's flag heads the message, between stars for the champions. Good news comes with confetti.
void showEmblem()
{
    const Object& screen = gui_Screen_Tournament_Message->object();
    stage::findIn<ui::Image>(screen, "Emblem/Image_Flag")->sprite = Game_GlobalFunc::getFlag(saveData.playerTeam);
    setActive(screen.child("Emblem/Laurels"), saveData.TournamentState == TournamentState::CUP_WON);
    // Confetti also falls while the tournament goes on; one that ended without the cup shows
    // neither confetti nor laurels.
    setActive(screen.child("Confetti"), saveData.TournamentState == TournamentState::CUP_WON || !Tournament::isOver());
}

void openSeasonScreen(const Ref<ui::Image>& screen, GUIMove_Script& button, GUIMessageScrollList_Script& lines,
                      std::string_view headingKey)
{
    clearScreens(true);
    show(screen);
    button.Move(true, 0, 0.5f);
    // The list keeps its lines between visits, so it is emptied before the heading and a blank
    // line go in. The callers add theirs after these.
    lines.ClearStrings();
    lines.AddString(fmt::format("{}: {}", getString(headingKey), saveData.seasonYear));
    lines.AddString(" ");
}

int summerWages()
{
    // A season that has run to the end of the year leaves no summer to pay, and no wage bill turns into income.
    const int weeksLeft = std::max(0, weekAfterYear - saveData.weekNum);
    const int wage = std::max(0, Team::WeeklyWage());
    // Multiplied in 64 bits, so that a large wage cannot overflow before it is clamped to the
    // range of money.
    const int costs = Game_GlobalFunc::clampMoney(std::int64_t{wage} * weeksLeft);
    Debug_Log::Out(3, "GUI_Manager.screen_Match_EndSeason: tempRemainingWeeks = {}, tempWage = {}, tempCosts = {}",
                   weeksLeft, wage, costs);
    return costs;
}

void bookSeasonsEnd(int position, int wages)
{
    // The title, the reward of an achievement it completes and the season's money are one step: none is kept without
    // the others.
    const save::Batch batch;
    // Set before the save below, so the flag is stored together with the money it guards.
    saveData.moneyPrize_Received = true;
    // Only first place in a league at or above the top tier counts as a title.
    if (position == 1 && Soccer::currentLeague->league <= League::topTier)
        Achievement_Manager::countTitle(Soccer::currentLeague->country);

    // Each sum is entered twice, in the week's figures and in the cash, so that the finances
    // account for the change in the balance. Wages are added to the costs but taken from the cash.
    Game_GlobalFunc::addMoney(saveData.weekly_Income, Soccer::moneyPrize);
    Game_GlobalFunc::Cash(Soccer::moneyPrize, "End of Season Prize Money");
    Game_GlobalFunc::addMoney(saveData.weekly_Costs, wages);
    Game_GlobalFunc::Cash(-wages, "End of Season Costs");
    saveData.Save();
    Soccer::saveSettings.Save();

    // First to third place brings up the request for a rating.
    if (position <= lastPlaceWorthARating)
        Rate_App::AskForRating(false);
}

}

void Screen_Tournament_Message()
{
    clearScreens(true);
    useMenuCamera();
    bars_Off();
    show(gui_Screen_Tournament_Message);

    showEmblem();
    gui_Screen_Tournament_Message_Text->text = stageMessage();
    // The score is settled only once the tournament is over; until then the text is emptied, so
    // none remains from an earlier visit.
    gui_Screen_Tournament_Score_Text->text = Tournament::isOver() ? settleScore() : "";
}

void screen_Match_EndSeason()
{
    GUIMessageScrollList_Script& lines = *gui_Screen_Match_EndSeason_MessageScrollList;
    openSeasonScreen(gui_Screen_Match_EndSeason, *gui_Screen_Match_EndSeason_Button_Move, lines, "S_Message_EndSeason");

    const int position = League::getTeamPosition();
    // Kept in a shared variable that `bookSeasonsEnd` reads, so it has to be set before that call.
    Soccer::moneyPrize = Soccer::currentLeague->Money_Prize(position);
    // The pattern comes from the translated texts and is unknown at compile time, hence
    // `fmt::runtime`. It is given the position first and its suffix second; a malformed pattern
    // throws when it is formatted.
    const std::string ordinal =
        fmt::format(fmt::runtime(getString("S_Ordinal")), position, Game_GlobalFunc::getOrdinalSuffix(position));
    lines.AddString(fmt::format("{} {} {}: {}", getString("S_Message_PrizeMoney_01"), ordinal,
                                getString("S_Message_PrizeMoney_02"),
                                convertToCurrency(Soccer::moneyPrize, true, true)));

    // Worked out on every visit, because the line below shows the wages even when they are already
    // booked.
    const int wages = summerWages();
    lines.AddString(fmt::format("{}: {}", getString("S_Message_EndWage_01"), convertToCurrency(wages, true, true)));

    if (!saveData.moneyPrize_Received)
        bookSeasonsEnd(position, wages);
}

void screen_Match_StartSeason()
{
    GUIMessageScrollList_Script& lines = *gui_Screen_Match_StartSeason_MessageScrollList;
    openSeasonScreen(gui_Screen_Match_StartSeason, *gui_Screen_Match_StartSeason_Button_Move, lines,
                     "S_Message_StartSeason");

    Soccer::moneyTV = Soccer::currentLeague->Money_TV();
    lines.AddString(fmt::format("{}: {} {}", getString("S_Message_TVMoney_01"),
                                convertToCurrency(Soccer::moneyTV, true, true), getString("S_Message_TVMoney_02")));

    // Sets the flag and tests its old value in one step, so the TV money is booked on the first
    // visit only.
    if (!std::exchange(saveData.moneyTV_Received, true)) {
        Game_GlobalFunc::addMoney(saveData.weekly_Income, Soccer::moneyTV);
        Game_GlobalFunc::Cash(Soccer::moneyTV, "Start of Season TV Money");
    }
}

}
