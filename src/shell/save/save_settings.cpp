#include "shell/save/save_settings.h"

#include "presentation/replay/replay.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/record.h"

void Save_Settings::Save() const
{
    if (storage::exists(save::settings.path()) && Game_GlobalFunc::ValidateZipSettings())
        Soccer::BackupSaveSettings();

    // A replay borrows the live record's camera setting.
    Save_Settings saved = *this;
    // An old flag that nothing uses any more: whatever was read, it goes back to the file unset.
    saved.set_Language = false;
    if (this == &Soccer::saveSettings)
        saved.setting_Camera = MP_Manager::usersCamera();
    save::settings.write(saved);
}

void Save_Settings::check(const Save_Settings& settings)
{
    // Records and titles are counted up by one, or are a player's value: none comes near this.
    constexpr int mostCounted = 1'000'000'000;
    for (const int count : {settings.setting_Score, settings.setting_Goals, settings.setting_TournamentsWon,
                            settings.setting_LeaguesWon, settings.setting_ExpensivePlayer})
        save::require(count >= 0 && count <= mostCounted, fmt::format("a record or title is {}", count));
}

Save_Settings Save_Settings::Load()
{
    return save::settings.read<Save_Settings>(check);
}
