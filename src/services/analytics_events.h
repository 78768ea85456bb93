#pragma once

#include <string_view>

/// One operation for each analytics event. Each reads its values from the career's records as they stand.
namespace NexoAnalytics {

/// A fixture of the user's team is over. The four table positions are not sent.
void OnMatchComplete(int playerPosBefore, int opponentPosBefore, int playerPosAfter, int opponentPosAfter);
/// The version and settings that the match was played with.
void OnMatchComplete_Other();
/// A league season is over; call it once the season is in the history.
void OnSeasonComplete();
/// An error or exception was logged.
void OnError(std::string_view stateAndPrevMessage, std::string_view dateTime, std::string_view type,
             std::string_view log, std::string_view stackTrace);

void OnFirstMatchStarted();
void OnFirstMatchCompleted();
void OnSettingsOpened();

/// Personal records; call each once the settings hold the new figure.
void OnHighScore();
void OnMostGoals();
void OnTournamentsWon();
void OnLeaguesWon();
void OnExpensivePlayer();

/// The user has continued from the end of a qualifying stage, or of a stage of the finals.
void OnEndQualifyingZN();
void OnEndFinalsZN();

}
