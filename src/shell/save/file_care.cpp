#include "shell/save/file_care.h"

#include "engine/storage/files.h"
#include "shell/debug_log.h"
#include "shell/save/archive.h"
#include "shell/save/news.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <utility>
#include <vector>

namespace save {
namespace {

/// The career's files that could not be replaced, until new content takes their place.
std::vector<std::filesystem::path> stuck;
/// The career's file could not be replaced beside a backup that could be read, and may be the career's last copy: no
/// backup is made over it in this run, whatever the file holds later.
bool isBackupHeld = false;
bool areSettingsUntouchable = false;
bool isBackupUntouchable = false;
bool isBackupOwed = false;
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

bool isSame(const std::filesystem::path& one, const std::filesystem::path& other)
{
    return one.lexically_normal() == other.lexically_normal();
}

/// What the run learnt of a file holds until new content takes its place. New content in the career's file is neither
/// what could not be replaced there nor what a career that has ended left beside it.
void notePutInPlace(const std::filesystem::path& file)
{
    const bool isCareers = isSame(file, Game_GlobalVar::saveFile.path());
    if (isCareers)
        isBackupOwed = false;
    if (std::erase_if(stuck, [&](const std::filesystem::path& each) { return isCareers || isSame(each, file); }) > 0)
        Debug_Log::Out(4, Debug_Log::GREEN, "Save.markCareerStuck: the save game can be replaced again: {}",
                       file.string());
}

/// An ordinary file that the system lets the game open, larger than any save.
bool isTooLargeToBeOurs(const std::filesystem::path& file, const std::filesystem::file_status& status)
{
    std::error_code unsized;
    if (!std::filesystem::is_regular_file(status) ||
        std::filesystem::file_size(file, unsized) <= storage::largestRead || unsized)
        return false;
    return std::ifstream(file, std::ios::binary).is_open();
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
        // The game never writes a file that it would not read back: one that large, which the system would give, is
        // damage.
        if (isTooLargeToBeOurs(file, status)) {
            Debug_Log::Out(4, Debug_Log::RED, "Save.accessTo: the file is larger than any save, damaged: {}",
                           file.string());
            return Access::Readable;
        }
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
    if (std::ranges::find(stuck, where) == stuck.end()) {
        Debug_Log::Out(5, Debug_Log::RED, "Save.markCareerStuck: the save game cannot be replaced, left as it is: {}",
                       where.string());
        stuck.push_back(where);
    }
    // The career that could not be put in the file's place may be all that its backup holds.
    if (isSame(where, Game_GlobalVar::saveFile.path()) &&
        accessTo(Game_GlobalVar::saveFile.backupPath()) == Access::Readable)
        isBackupHeld = true;
    storage::hearPutInPlace(notePutInPlace);
    tell(News::CareerFileStuck, 0, where.string());
}

bool isCareerStuck()
{
    return !stuck.empty() || isBackupHeld;
}

void noteCareerReplaced()
{
    stuck.clear();
    isBackupHeld = false;
    isBackupOwed = false;
}

void oweBackupInPlace()
{
    isBackupOwed = true;
}

bool isBackupOwedInPlace()
{
    return isBackupOwed;
}

void noteCareerRefused(const std::filesystem::path& archive)
{
    if (std::string bytes; accessTo(archive, &bytes) == Access::Readable && !bytes.empty())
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
    stuck.clear();
    isBackupHeld = false;
    isBackupUntouchable = false;
    isBackupOwed = false;
    areSettingsUntouchable = false;
    isOnTrial = false;
    refused.clear();
}

}
