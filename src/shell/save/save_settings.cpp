#include "shell/save/save_settings.h"

#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/record.h"

void Save_Settings::Save() const
{
    if (storage::exists(save::settings.path()) && Game_GlobalFunc::ValidateZipSettings())
        Soccer::BackupSaveSettings();
    save::settings.write(*this);
}

Save_Settings Save_Settings::Load()
{
    return save::settings.read<Save_Settings>();
}
