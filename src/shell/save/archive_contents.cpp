// The game's two archives: which records a rebuild writes into each, and what each entry must load as.

#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/record_checks.h"
#include "career/tournament/tournament.h"
#include "career/transfers.h"
#include "shell/save/archive.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/record_checks.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <algorithm>
#include <cctype>

namespace {

void saveCareerRecords()
{
    Soccer::saveData.Save();
    Fixtures::Save();
    Tournament::Save();
    History::Save();
    if (Soccer::currentLeague)
        Soccer::currentLeague->Save();
    Position::Save();
    Tactic::Save();
    if (Soccer::teamPlayer)
        Soccer::teamPlayer->Save();
    Transfers::Save();
    Save_Changes::Save();
}

/// As each record's load reads it, held to the same check. What the load then brings into range is no concern here.
template <class T, void (*check)(const T&) = nullptr>
void loadAs(std::string_view content)
{
    save::parseRecord<T>(content, check);
}

struct Owner {
    const save::Record& record;
    void (*load)(std::string_view content);
};

const Owner careerOwners[] = {
    {save::career, loadAs<Save_Data, Save_Data::check>},
    {save::fixtures, loadAs<Fixtures, record_check::fixtures>},
    {save::tournament, loadAs<Tournament, record_check::tournament>},
    {save::history, loadAs<std::vector<History>>},
    {save::league, loadAs<League::Teams, record_check::league>},
    {save::positions, loadAs<std::vector<Position>, record_check::positions>},
    {save::tactics, loadAs<std::vector<TacticPtr>, record_check::tactics>},
    {save::squad, loadAs<std::vector<MemberPtr>, record_check::squad>},
    {save::transfers, loadAs<Transfers::Members, record_check::market>},
    {save::changes, loadAs<std::vector<Save_Changes>, record_check::clubMoves>},
};

/// Entries are found by name in either case.
bool isNamed(std::string_view name, const save::Record& record)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(name, record.saveFile(), {}, lower, lower);
}

void checkCareerEntry(std::string_view name, std::string_view content)
{
    if (const auto owner =
            std::ranges::find_if(careerOwners, [&](const Owner& each) { return isNamed(name, each.record); });
        owner != std::end(careerOwners))
        owner->load(content);
}

}

save::Archive Game_GlobalVar::saveFile({
    .stem = "SAVE_GAME",
    .outlivesCareers = false,
    .passwordKey = "saves.career_password",
    .missingWarning = "Game_GlobalFunc.CheckSaveGame: warning! save zip file is missing. Re-saving!",
    .rebuildOperation = "ReSaveAll",
    .saveEveryRecord = saveCareerRecords,
    .checkEntry = checkCareerEntry,
});

save::Archive Game_GlobalVar::saveSettingsFile({
    .stem = "SAVE_SETTINGS",
    .outlivesCareers = true,
    .passwordKey = "saves.settings_password",
    .missingWarning = "Game_GlobalFunc.CheckSaveSettings: warning! settings zip file is missing. Re-saving!",
    .rebuildOperation = "ReSaveAllSettings",
    .saveEveryRecord = [] { Soccer::saveSettings.Save(); },
    .checkEntry =
        [](std::string_view name, std::string_view content) {
            if (isNamed(name, save::settings))
                loadAs<Save_Settings, Save_Settings::check>(content);
        },
});
