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
    save::settings.write(saved, {}, check);
}

void Save_Settings::check(const Save_Settings& settings)
{
    // Titles are counted up by one at a time: none comes near this, and one past it could overflow.
    constexpr int mostTitles = 1'000'000'000;
    for (const int count : {settings.setting_TournamentsWon, settings.setting_LeaguesWon})
        save::require(count >= 0 && count <= mostTitles, "a count of titles is {}", count);
}

Save_Settings Save_Settings::Load()
{
    return save::settings.read<Save_Settings>(check);
}
