#include "shell/save/file_care.h"

#include "engine/storage/files.h"
#include "shell/debug_log.h"
#include "shell/save/news.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace save {
namespace {

bool isStuck = false;
bool areSettingsUntouchable = false;
bool isBackupUntouchable = false;
bool isOnTrial = false;
/// Fingerprints of the archives that the start refused.
std::vector<std::size_t> refused;

std::size_t fingerprintOf(std::string_view bytes)
{
    return std::hash<std::string_view>{}(bytes);
}

bool holds(const std::vector<std::size_t>& fingerprints, std::string_view bytes)
{
    return std::ranges::find(fingerprints, fingerprintOf(bytes)) != fingerprints.end();
}

}

Access accessTo(const std::filesystem::path& file, std::string* bytes)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!storage::exists(file)) {
        if (status.type() == std::filesystem::file_type::not_found)
            return Access::Absent;
        // A place that cannot even be looked at is as unreadable as a file that cannot be read.
        return error ? Access::Unreadable : Access::NotAFile;
    }
    try {
        std::string read = storage::read(file);
        if (bytes)
            *bytes = std::move(read);
        return Access::Readable;
    } catch (const storage::Error& refusal) {
        Debug_Log::Out(4, Debug_Log::RED, "Save.accessTo: the file cannot be read and is left as it is! error = {}",
                       refusal.what());
        return Access::Unreadable;
    }
}

bool isUnreadable(const std::filesystem::path& file)
{
    return accessTo(file) == Access::Unreadable;
}

void markCareerStuck(const std::filesystem::path& where)
{
    if (!isStuck)
        Debug_Log::Out(5, Debug_Log::RED, "Save.markCareerStuck: the save game cannot be replaced, left as it is: {}",
                       where.string());
    isStuck = true;
    tell(News::CareerFileStuck, 0, where.string());
}

bool isCareerStuck()
{
    return isStuck;
}

void noteCareerReplaced()
{
    isStuck = false;
}

void noteCareerRefused(const std::filesystem::path& archive)
{
    if (std::string bytes; accessTo(archive, &bytes) == Access::Readable)
        refused.push_back(fingerprintOf(bytes));
}

bool isRefused(std::string_view archive)
{
    return holds(refused, archive);
}

void putCareerOnTrial(bool isNowOnTrial)
{
    isOnTrial = isNowOnTrial;
}

bool takeCareerOffTrial()
{
    return std::exchange(isOnTrial, false);
}

void leaveSettingsAlone()
{
    areSettingsUntouchable = true;
}

bool areSettingsLeftAlone()
{
    return areSettingsUntouchable;
}

void leaveCareerBackupAlone()
{
    isBackupUntouchable = true;
}

bool isCareerBackupLeftAlone()
{
    return isBackupUntouchable;
}

void forgetFileCare()
{
    isStuck = false;
    isBackupUntouchable = false;
    areSettingsUntouchable = false;
    isOnTrial = false;
    refused.clear();
}

}
