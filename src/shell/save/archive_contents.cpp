// The game's two archives, and which records a rebuild writes into each.

#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/tournament/tournament.h"
#include "career/transfers.h"
#include "shell/save/archive.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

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

}

save::Archive Game_GlobalVar::saveFile({
    .stem = "SAVE_GAME",
    .outlivesCareers = false,
    .passwordKey = "saves.career_password",
    .missingWarning = "Game_GlobalFunc.CheckSaveGame: warning! save zip file is missing. Re-saving!",
    .rebuildOperation = "ReSaveAll",
    .saveEveryRecord = saveCareerRecords,
});

save::Archive Game_GlobalVar::saveSettingsFile({
    .stem = "SAVE_SETTINGS",
    .outlivesCareers = true,
    .passwordKey = "saves.settings_password",
    .missingWarning = "Game_GlobalFunc.CheckSaveSettings: warning! settings zip file is missing. Re-saving!",
    .rebuildOperation = "ReSaveAllSettings",
    .saveEveryRecord = [] { Soccer::saveSettings.Save(); },
});
