#include "shell/save/archive.h"

#include "engine/system/config.h"
#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/save/backups.h"
#include "shell/save/batch.h"
#include "shell/save/file_care.h"
#include "shell/save/news.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace save {
namespace {

void logAccess(std::string_view operation, Lock lock, std::string_view name)
{
    Debug_Log::Out(3, "Game_GlobalFunc.{}{}: saveFile_name = {}", operation,
                   lock == Lock::Password ? "FileWithPassword" : "", name);
}

}

std::filesystem::path keepFolder()
{
    return host::dataFolder() / "Keep";
}

std::filesystem::path Archive::path() const
{
    return (description_.outlivesCareers ? keepFolder() : host::dataFolder()) /
           fmt::format("{}.sav", description_.stem);
}

std::filesystem::path Archive::backupPath() const
{
    return path().replace_extension(".old");
}

storage::ZipReader Archive::open(const std::filesystem::path& file) const
{
    return {storage::read(file), password()};
}

bool Archive::contains(const std::string& name) const
{
    return findHeld(name) || storage::ZipReader(baseBytes(), password()).contains(name);
}

std::string Archive::read(const std::string& name, Lock lock) const
{
    logAccess("Extract", lock, name);
    if (const storage::ZipEntry* held = findHeld(name))
        return held->content;
    return storage::ZipReader(baseBytes(), lock == Lock::Password ? password() : "").extract(name);
}

std::size_t Archive::sizeOf(const std::string& name) const
{
    const storage::ZipEntry* held = findHeld(name);
    return held ? held->content.size() : storage::ZipReader(baseBytes(), password()).sizeOf(name);
}

void Archive::checkEntry(const std::string& name, std::string_view content, const SameFile& sameFile) const
{
    std::size_t fingerprint = std::hash<std::string_view>{}(content);
    const std::string* beside = nullptr;
    // A verdict beside one entry vouches for no other: the pair is what was judged.
    if (const std::string_view other = description_.judgedBeside ? description_.judgedBeside(name) : "";
        !other.empty()) {
        beside = sameFile(other);
        fingerprint = pairedFingerprint(fingerprint, beside ? besideFingerprint(other, *beside) : 0x5eedu);
    }
    if (const auto known = loadable_.find(name); known != loadable_.end() && known->second == fingerprint)
        return;
    logAccess("Check", Lock::None, name);
    description_.checkEntry(name, content, beside);
    remember(name, fingerprint);
}

void Archive::checkEntry(const std::string& name, std::string_view content) const
{
    std::string own;
    checkEntry(name, content, [&](std::string_view other) -> const std::string* {
        try {
            if (const std::string entry(other); contains(entry)) {
                own = read(entry);
                return &own;
            }
        } catch (const storage::Error&) {
        }
        return nullptr;
    });
}

void Archive::noteLoadable(const std::string& name, std::string_view content)
{
    if (description_.noteMade)
        description_.noteMade(name, content);
    const std::size_t fingerprint = std::hash<std::string_view>{}(content);
    made_[name] = besideFingerprint(name, content, fingerprint);
    const std::string_view other = description_.judgedBeside ? description_.judgedBeside(name) : "";
    if (other.empty())
        return remember(name, fingerprint);
    // The record in memory was held to the other record in memory, whose text is the one last made from it; beside any
    // other text, unless what the verdict rests on in it is the same, it is judged again.
    if (const auto beside = made_.find(std::string(other)); beside != made_.end())
        remember(name, pairedFingerprint(fingerprint, beside->second));
    else
        loadable_.erase(name);
}

std::size_t Archive::besideFingerprint(std::string_view name, std::string_view content,
                                       std::optional<std::size_t> whole) const
{
    if (description_.verdictsRestOn)
        if (const std::optional<std::size_t> part = description_.verdictsRestOn(name, content))
            return *part;
    return whole ? *whole : std::hash<std::string_view>{}(content);
}

std::size_t Archive::pairedFingerprint(std::size_t own, std::size_t beside)
{
    return own ^ (beside + 0x9e3779b97f4a7c15u + (own << 6) + (own >> 2));
}

void Archive::remember(const std::string& name, std::size_t fingerprint) const
{
    // What passed only in part may yet be refused once it can be judged whole.
    if (description_.isJudgingWhole && !description_.isJudgingWhole())
        loadable_.erase(name);
    else
        loadable_[name] = fingerprint;
}

void Archive::write(std::string name, std::string content, Lock lock)
{
    logAccess("Compress", lock, name);
    // A missing file is made anew from the records in memory, and this entry goes out with them.
    if (!isRebuilding_ && !storage::exists(path())) {
        Debug_Log::Out(description_.missingWarning, 5, nullptr, Debug_Log::RED);
        remake();
    }

    storage::ZipEntry entry{std::move(name), std::move(content), lock == Lock::Password};
    if (const auto held = std::ranges::find(held_, entry.name, &storage::ZipEntry::name); held != held_.end())
        *held = std::move(entry);
    else
        held_.push_back(std::move(entry));
    // The records that a rebuild saves go out together, when it ends.
    if (!isHeld_ && !isRemaking_)
        flush();
}

void Archive::rebuild()
{
    // While the career holds a step that could not be saved, the records that its rebuild saves one by one go out in
    // one batch with the rest of that step: never one of them alone in the archive's place. The settings are rebuilt
    // alone, as they are saved, or a career that cannot be written would keep them from the disk.
    std::optional<Batch> withLostStep;
    if (this == &Game_GlobalVar::saveFile && !isHeld_ && !storage::isHoldingWrites() && isStepLost())
        withLostStep.emplace();
    remake();
    if (!isHeld_)
        flush();
}

void Archive::holdCopyOf(const std::filesystem::path& file)
{
    const storage::ZipReader copy = open(file);
    std::vector<storage::ZipEntry> entries;
    for (const std::string& name : copy.names()) {
        // One that cannot be read out is left out: its record is made anew, as for one that is missing.
        try {
            entries.push_back({name, copy.extract(name)});
        } catch (const storage::Error& error) {
            Debug_Log::Out(4, Debug_Log::ORANGE, "Game_GlobalFunc.ExtractFileWithPassword: error = {}", error.what());
        }
    }
    held_ = std::move(entries);
    isRebuilding_ = true;
}

void Archive::spareWhileUnread(bool isSparing)
{
    isSparing_ = isSparing;
}

void Archive::withholdSaves(bool isWithholding)
{
    isWithholding_ = isWithholding;
}

void Archive::remake()
{
    discard();
    isRebuilding_ = true;
    isRemaking_ = true;
    // However the records' saves end, the remaking does; one cut short leaves none of them to stand for the file.
    const struct Ending {
        Archive& archive;
        int exceptionsAtStart = std::uncaught_exceptions();
        ~Ending()
        {
            archive.isRemaking_ = false;
            if (std::uncaught_exceptions() > exceptionsAtStart)
                archive.discard();
        }
    } ending{*this};
    try {
        description_.saveEveryRecord();
    } catch (const std::exception& error) {
        Debug_Log::Out(5, Debug_Log::RED, "Game_GlobalFunc.{}: error = {}", description_.rebuildOperation,
                       error.what());
        discard();
        // The step that the file is remade in is not whole without it: it writes nothing, and the player hears so.
        spoilBatch();
    }
}

void Archive::hold()
{
    isHeld_ = true;
}

void Archive::release()
{
    isHeld_ = false;
    flush();
}

void Archive::flush()
{
    if (held_.empty())
        return;
    // The career's entries of a step that could not be saved go out only with the rest of that step.
    if (this == &Game_GlobalVar::saveFile && !isHeld_ && !storage::isHoldingWrites() && isStepLost()) {
        const Batch withLostStep;
        return;
    }
    const auto refuse = [this](std::string_view why) {
        Debug_Log::Out(4, Debug_Log::ORANGE, "Game_GlobalFunc.CompressFileWithPassword: {}: {}", why, path().string());
        tell(News::SaveFailed, 0, path().string());
        spoilBatch();
    };
    // The player was told at the start that nothing of the career is kept in this run: each week refused, and each
    // step that it spoils, is no news. A real failure of any other file still is.
    if (isWithholding_) {
        Debug_Log::Out(4, Debug_Log::ORANGE, "Game_GlobalFunc.CompressFileWithPassword: {}: {}",
                       "another career may stand beside the file, nothing is saved in this run", path().string());
        return spoilBatch(false);
    }
    if (isSparing_) {
        if (isUnreadable(path()))
            return refuse("the file cannot be read and is left as it is");
        // Nothing of what stood there may come into the archive.
        isSparing_ = false;
        if (!isRebuilding_)
            remake();
        if (held_.empty())
            return;
    }

    try {
        storage::write(path(), storage::zipWith(baseBytes(), held_, password()));
        isRebuilding_ = false;
        // In a batch the file is only held: the entries stay until it reaches the disk, and go out again if it fails.
        if (!storage::isHoldingWrites()) {
            held_.clear();
            noteWritten(News::SaveFailed);
            backUpWhatWasOwed();
        }
    } catch (const storage::Error& error) {
        Debug_Log::Out(4, Debug_Log::ORANGE, "Game_GlobalFunc.CompressFileWithPassword: error = {}", error.what());
        tell(News::SaveFailed, 0, (error.file().empty() ? path() : error.file()).string());
        spoilBatch();
    } catch (const std::exception& error) {
        Debug_Log::Out(4, Debug_Log::ORANGE, "Game_GlobalFunc.CompressFileWithPassword: error = {}", error.what());
        spoilBatch();
    }
}

void Archive::discard()
{
    held_.clear();
    isRebuilding_ = false;
}

const storage::ZipEntry* Archive::findHeld(const std::string& name) const
{
    const auto held = std::ranges::find(held_, name, &storage::ZipEntry::name);
    return held == held_.end() ? nullptr : &*held;
}

std::string Archive::baseBytes() const
{
    return isRebuilding_ || !storage::exists(path()) ? std::string() : storage::read(path());
}

std::string Archive::password() const
{
    return config::text(description_.passwordKey);
}

void Archive::settle()
{
    if (!isHeld_)
        held_.clear();
}

std::filesystem::path journal()
{
    return host::dataFolder() / "SAVES.journal";
}

}
