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

Save_Settings Save_Settings::Load()
{
    return save::settings.read<Save_Settings>();
}
