/*
 * Starts, saves, loads and checks the career record, and stamps the running build into it. The
 * same `check` is handed to the write, to the load and to the test for a career to continue, so a
 * refused record fails in each of them. `Read` only answers whether there is a career to go on
 * with and drops its parsed copy; `Load` returns the record itself, with its numbers held in
 * range.
 */
#include "shell/save/save_data.h"

#include "career/record_checks.h"
#include "engine/system/assets.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/data_text.h"
#include "shell/helpers/formatting.h"
#include "shell/save/archive.h"
#include "shell/save/record.h"

#include <algorithm>
#include <limits>

using Debug_Log::ORANGE;
using Debug_Log::RED;

// Fields not named in the initialiser fall back to their defaults, so cash, the weekly sums and
// `scoreLog` start empty. A field that must outlive a new career has to be copied from `old` here.
void Save_Data::InitSaveData()
{
    // This refers to the very record that is assigned below. The new one is built in full before
    // the assignment, so the reads of `old` still see the previous career.
    const Save_Data& old = Soccer::saveData;
    Soccer::saveData = Save_Data{.buildDate = old.buildDate,
                                 .buildNumber = old.buildNumber,
                                 .versionNumber = old.versionNumber,
                                 .tournament = Game_GlobalVar::gameZenithMode,
                                 .playerTeam = old.playerTeam,
                                 .formation = old.formation,
                                 .country = old.country,
                                 .league = old.league,
                                 .weekNum = 1,
                                 .seasonNum = 1,
                                 .squadID = firstID,
                                 .nullID = -firstID,
                                 .seasonYear = old.startYear,
                                 .startYear = old.startYear,
                                 .gameDate = DateTime(old.startYear, 8, 8),
                                 .practiceType = Football::Match_Type::PRACTICE_UNOPPOSED,
                                 .managerRating = 1,
                                 .drinks = 1,
                                 .TournamentState = old.TournamentState};
    Soccer::saveData.Save();
}

void Save_Data::Save() const
{
    if (Soccer::isChoosingClub())
        Debug_Log::Out(4, ORANGE, "Save_Data.Save: path = {}, Warning - not saved as not in game yet!",
                       save::career.path().string());
    else
        save::career.write(*this, {}, check);
}

Save_Data Save_Data::Load()
{
    // New members' ids are counted on from these, and weeks and seasons are counted and subtracted, so those of a
    // damaged save are kept far from overflowing. The check refuses them in a career of this game.
    constexpr int farthestWeek = 9'999;
    // A failed read gives a default record, whose week, season and ids are 0. The limits below let
    // 0 through, so it comes back unchanged, while an id of 2,000,000,000 becomes 1,000,000,000.
    Save_Data career = save::career.read<Save_Data>(check);
    career.squadID = std::min(career.squadID, farthestID);
    career.nullID = std::max(career.nullID, -farthestID);
    career.weekNum = maths::clamp(career.weekNum, 0, farthestWeek);
    career.seasonNum = maths::clamp(career.seasonNum, 0, farthestWeek);
    return career;
}

bool Save_Data::Read()
{
    const save::Archive& archive = Game_GlobalVar::saveFile;
    const std::string backup = save::career.path_backup().string();
    try {
        // A throw from the archive, the parsing or the check is caught and answered with false. A
        // record of another mode or year does not throw: `check` passes it and `matchesGame` turns
        // it down.
        if (archive.contains(save::career.saveFile()))
            return save::parseRecord<Save_Data>(archive.read(save::career.saveFile()), check).matchesGame();
        Debug_Log::Out(4, ORANGE, "Save_Data.Load: file missing, trying backup = {}", backup);
    } catch (const std::exception& error) {
        Debug_Log::Out(4, ORANGE, "Save_Data.Read: warning could not be loaded! = {}", error.what());
        Debug_Log::Out(4, RED, "Save_Data.Load: save data load error! - RESTARTING");
        Debug_Log::Out(4, ORANGE, "Save_Data.Read: file corrupted, restoring from backup = {}", backup);
    }

    // Only whole archives are backed up, so there is no older record to turn to.
    Debug_Log::Out(4, Debug_Log::GREEN, "Save_Data.Load: no saved data - starting new game!");
    return false;
}

void Save_Data::check(const Save_Data& career)
{
    if (career.tournament != Game_GlobalVar::gameZenithMode || career.startYear != Game_GlobalVar::gameYear)
        return;

    // Seasons, drinks and videos are only ever counted up, one at a time.
    constexpr int mostCounted = 1'000'000;
    using save::require;
    require(career.weekNum >= 1 && career.weekNum <= weekLimit, "the week is {}", career.weekNum);
    // This comes before the year is compared: with the season at most 1,000,000, the sum there
    // cannot overflow. A career begun in 2018 is in 2020 in its third season.
    require(career.seasonNum >= 1 && career.seasonNum <= mostCounted, "the season is {}", career.seasonNum);
    require(career.squadID >= firstID && career.squadID <= farthestID, "the last id is {}", career.squadID);
    require(career.nullID <= -firstID && career.nullID >= -farthestID, "the last placeholder's id is {}",
            career.nullID);
    // The year turns with the season, and the date runs on a week at a time from the season's opening day.
    require(career.seasonYear == career.startYear + career.seasonNum - 1, "season {} is in {}", career.seasonNum,
            career.seasonYear);
    // A season that opens on 8 August 2018 reaches 7 August 2019 after 52 weeks, so the date may
    // lie in the season's year or the next.
    require(career.gameDate.year() >= career.seasonYear && career.gameDate.year() <= career.seasonYear + 1,
            "the date is in {}", career.gameDate.year());
    for (const int count : {career.drinks, career.ads_video, career.ads_interstitial})
        require(count >= 0 && count <= mostCounted, "a count is {}", count);
    // The tournament's career is saved while its nation is being chosen, before it has one.
    record_check::TeamNames named;
    if (!career.playerTeam.empty())
        named.add(career.playerTeam, "the career");
    named.requireKnown();
}

bool Save_Data::matchesGame() const
{
    const bool matches = tournament == Game_GlobalVar::gameZenithMode && startYear == Game_GlobalVar::gameYear;
    if (!matches)
        Debug_Log::Out(4, RED, "Save_Data.Load: SAVE DATA does not match GAME! ");
    return matches;
}

const std::string& Build_Date::buildDateFile()
{
    static const std::string text = assets::read("build_date.txt");
    return text;
}

void Build_Date::UpdateBuildDate()
{
    std::vector<std::string> lines = Game_GlobalFunc::readLinesFromTextAsset(buildDateFile());
    // Brings the list to the array's size, so that the copy cannot run past it: a missing line
    // becomes an empty text, and extra lines are dropped.
    lines.resize(Game_GlobalVar::buildDateAndNumber.size());
    std::ranges::copy(lines, Game_GlobalVar::buildDateAndNumber.begin());

    const auto& [date, number, version] = Game_GlobalVar::buildDateAndNumber;
    Save_Data& career = Soccer::saveData;
    if (date == career.buildDate && version == career.versionNumber)
        return;

    // While a league club is being chosen `Save` writes nothing, but the stamp stays in memory and
    // `InitSaveData` carries it into the new career.
    career.buildDate = date;
    career.buildNumber = maths::truncateToInt(Game_GlobalFunc::getNumberFromText(number));
    career.versionNumber = version;
    career.Save();
}
