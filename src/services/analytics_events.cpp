/*
 * Builds named events with their values and passes them to the analytics provider. The values come
 * from the save data, the settings, the teams and the current match at the moment of the call,
 * except that OnError passes on its arguments and a few events carry a name alone. All of them go
 * through send, the one place that touches the provider. Without a provider the values are still
 * gathered and then dropped, so whatever an event reads must exist all the same.
 */
#include "services/analytics_events.h"

#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "match/match.h"
#include "services/providers.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

using namespace Soccer;

namespace NexoAnalytics {
namespace {

using Value = services::AnalyticsProvider::Value;

void send(std::string_view event, const std::vector<Value>& values = {})
{
    if (services::analytics)
        services::analytics->send(event, values);
}

// Sends the member's name and not its number, so the records keep their meaning if the enum's
// values are renumbered.
template <NamedEnum Enum>
std::string nameOf(Enum member)
{
    return std::string(enumName(member));
}

Value usersTeam()
{
    return {"playerTeam", saveData.playerTeam};
}

Value savedLeague()
{
    return {"league", saveData.league};
}

// Uses the same key as savedLeague but reads the league object in play, giving 0 when there is
// none. An event should carry one of the two, not both.
Value leagueInPlay()
{
    return {"league", currentLeague ? currentLeague->league : 0};
}

// The stage-end events share these three values and differ only in name. The state is the one held
// at the call, so a caller that moves the tournament on first sends the new state.
void sendStageEnd(std::string_view event)
{
    send(event, {{"state", nameOf(saveData.TournamentState)}, usersTeam(), {"weekNum", saveData.weekNum}});
}

}

void OnMatchComplete(int, int, int, int)
{
    // Both pointers are read below, and without them there is no fixture to describe. The user's
    // own team is taken as given, so a career must be loaded.
    if (!teamOpponent || !matchCurrent)
        return;
    send("OnMatchComplete", {usersTeam(),
                             {"playerFormation", nameOf(saveData.formation)},
                             {"playerQuality", static_cast<float>(teamPlayer->quality)},
                             {"opponentTeam", teamOpponent->team},
                             {"opponentFormation", nameOf(teamOpponent->formation)},
                             {"opponentQuality", static_cast<float>(teamOpponent->quality)},
                             leagueInPlay(),
                             {"playerGoals", matchCurrent->score_teamPlayer},
                             {"opponentGoals", matchCurrent->score_teamOpponent}});
}

// Reads only the save data and the settings, so it needs no match or opponent to be present.
void OnMatchComplete_Other()
{
    send("OnMatchComplete_Other", {{"versionNumber", saveData.versionNumber},
                                   {"camera", saveSettings.setting_Camera},
                                   {"drawQuality", saveSettings.setting_DrawQuality},
                                   {"language", nameOf(saveSettings.setting_Language)}});
}

void OnSeasonComplete()
{
    // The position is taken from the front of the history, so the finished season must be its
    // first entry; an empty history gives 0. The two cash values show the season's change: 500 at
    // the start and 800 at the end mean a gain of 300.
    send("OnSeasonComplete", {usersTeam(),
                              {"quality", static_cast<float>(teamPlayer->quality)},
                              {"year", saveData.seasonYear},
                              {"position", historyList.empty() ? 0 : historyList.front().position},
                              leagueInPlay(),
                              {"goalsScored", teamPlayer->goalsScored},
                              {"goalsConceded", teamPlayer->goalsConceded},
                              {"points", teamPlayer->points},
                              {"cash_start", saveData.cash_startSeason},
                              {"cash_end", saveData.cash}});
}

void OnError(std::string_view stateAndPrevMessage, std::string_view dateTime, std::string_view type,
             std::string_view log, std::string_view stackTrace)
{
    // The views are copied into strings, so the values do not depend on the caller's buffers.
    send("OnError", {{"stateAndPrevMessage", std::string(stateAndPrevMessage)},
                     {"dateTime", std::string(dateTime)},
                     {"type", std::string(type)},
                     {"log", std::string(log)},
                     {"stackTrace", std::string(stackTrace)}});
}

void OnFirstMatchStarted()
{
    send("OnFirstMatchStarted");
}

void OnFirstMatchCompleted()
{
    send("OnFirstMatchCompleted");
}

void OnSettingsOpened()
{
    send("OnSettingsOpened");
}

void OnHighScore()
{
    // The record is kept with the settings, while the week, season and drinks around it belong to
    // the career.
    send("OnHighScore", {{"highScore", saveSettings.setting_Score},
                         usersTeam(),
                         savedLeague(),
                         {"weekNum", saveData.weekNum},
                         {"seasonNum", saveData.seasonNum},
                         {"seasonYear", saveData.seasonYear},
                         {"drinks", saveData.drinks}});
}

void OnMostGoals()
{
    send("OnMostGoals", {{"goals", saveSettings.setting_Goals}, usersTeam(), savedLeague()});
}

void OnTournamentsWon()
{
    send("OnTournamentsWon", {{"tournamentsWon", saveSettings.setting_TournamentsWon}, usersTeam()});
}

void OnLeaguesWon()
{
    send("OnLeaguesWon", {{"leaguesWon", saveSettings.setting_LeaguesWon}, usersTeam(), savedLeague()});
}

void OnExpensivePlayer()
{
    // The quality is that of the user's team, not of the player who set the record. Unlike the
    // other personal records, this one therefore needs `teamPlayer` to be set.
    send("OnExpensivePlayer", {{"expensivePlayer", saveSettings.setting_ExpensivePlayer},
                               usersTeam(),
                               savedLeague(),
                               {"quality", teamPlayer->quality}});
}

void OnEndQualifyingZN()
{
    sendStageEnd("OnEndQualifyingZN");
}

void OnEndFinalsZN()
{
    sendStageEnd("OnEndFinalsZN");
}

}
