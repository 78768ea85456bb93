#pragma once

#include "engine/core/date_time.h"
#include "shell/enums.h"
#include "shell/football.h"

#include <string>
#include <vector>

/// The career record: where the career stands and what it owns.
struct Save_Data {
    // The build that last stamped the record.
    std::string buildDate;
    int buildNumber = 0;
    std::string versionNumber;

    bool tournament = false; ///< Made by the tournament career and not the league career.
    std::string playerTeam;  ///< The id of the user's team.
    Football::Formation formation = Football::Formation::FOUR_FOUR_TWO;
    s_Country country = s_Country::NONE;
    int league = 0;    ///< The tier or group of the user's team in that country.
    int weekNum = 0;   ///< From 1.
    int seasonNum = 0; ///< From 1.
    int squadID = 0;   ///< The last id given to a member; they count up.
    int nullID = 0;    ///< The last id given to a placeholder; they count down.
    int seasonYear = 2018;
    int startYear = 2018;
    DateTime gameDate;
    Football::Match_Type practiceType = Football::Match_Type::NONE;
    float managerRating = 0;

    int cash = 0;
    int cash_startSeason = 0;
    int weekly_Costs = 0;
    int weekly_FeesOut = 0;
    int weekly_Income = 0;
    int weekly_MatchBonus = 0;
    int weekly_AdBonus = 0;
    int weekly_FeesIn = 0;
    int weekly_Profit = 0;
    bool moneyPrize_Received = false;
    bool moneyTV_Received = false;

    /// The season has ended and the next has not begun: a continued career resumes there.
    bool restart_SeasonInit = false;
    int ads_interstitial = 0;
    int ads_video = 0; ///< Rewarded videos watched this season.
    int drinks = 0;
    Football::TournamentState TournamentState = Football::TournamentState::NONE;
    /// A line for each change of cash: the amount, the new total and the reason, parted by tabs.
    std::vector<std::string> scoreLog;

    /// No season, stage or bracket runs past this week; after its last match the week is one past it.
    static constexpr int weekLimit = 53;
    /// New members' ids count on from `squadID` and placeholders' down from `nullID`, never past these.
    static constexpr int firstID = 100'000;
    static constexpr int farthestID = 1'000'000'000;

    /// Resets `Soccer::saveData` for a new career and saves it. The build, the team and the tournament's stage stay.
    static void InitSaveData();
    /// Does nothing while a league career's club is being chosen.
    void Save() const;
    /// A record that cannot be read comes back new, with `save::career.corruptBackup` set.
    static Save_Data Load();
    /// Whether a saved career exists that this game may continue. It changes nothing.
    static bool Read();
    /// Whether this career was begun in the game's mode and year; logs one that was not.
    bool matchesGame() const;
    /// Throws `save::Refused` for a career of this game whose week, season, ids or counts it could not have reached, or
    /// whose club is no team of the career. A record of another mode or year is never continued, and passes.
    static void check(const Save_Data& career);

    XML_RECORD(Save_Data, buildDate, buildNumber, versionNumber, tournament, playerTeam, formation, country, league,
               weekNum, seasonNum, squadID, nullID, seasonYear, startYear, gameDate, practiceType, managerRating, cash,
               cash_startSeason, weekly_Costs, weekly_FeesOut, weekly_Income, weekly_MatchBonus, weekly_AdBonus,
               weekly_FeesIn, weekly_Profit, moneyPrize_Received, moneyTV_Received, restart_SeasonInit,
               ads_interstitial, ads_video, drinks, TournamentState, scoreLog);
};

namespace Soccer {

/// The career being played.
inline Save_Data saveData;

}

namespace Build_Date {

/// The build's date, number and version, a line each.
const std::string& buildDateFile();
/// Stamps the running build into the career record, and saves that if it changed.
void UpdateBuildDate();

}
