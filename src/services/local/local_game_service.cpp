/*
 * Plays the part of the game service on this device, with achievements and scores in one XML
 * profile. Queries go through profile(), which reads the file again unless a change made here
 * still waits for a save batch. The report functions alter a copy of the profile and give it to
 * keep, which queues the write and makes the copy current in memory. Callbacks run before the call
 * that took them returns.
 */
#include "services/local/local_game_service.h"

#include "career/economy.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/system/host.h"
#include "shell/debug_log.h"
#include "shell/save/batch.h"
#include "shell/save/record.h"

namespace services {
namespace {

constexpr float complete = 100;

std::filesystem::path profileFile()
{
    return host::dataFolder() / "Keep/GAME_SERVICE.xml";
}

}

// The pointer leads into the list itself, so it holds only until the list changes or the profile
// is replaced.
const ServiceAchievement* ServiceProfile::find(std::string_view achievementId) const
{
    const auto found = std::ranges::find(achievements, achievementId, &ServiceAchievement::id);
    return found == achievements.end() ? nullptr : &*found;
}

void LocalGameService::signIn(OnDone onDone)
{
    profile();
    onDone(true);
}

const ServiceProfile& LocalGameService::profile() const
{
    // A waiting change exists only in memory, and reading the file now would lose it. Once the
    // batch has written it, the file is read again.
    if (hasChanged_ && save::isWaitingForBatch(profileFile()))
        return profile_;
    try {
        // A missing file gives an empty profile. If reading or parsing throws, the assignment does
        // not happen and the profile in memory stays.
        profile_ = storage::exists(profileFile()) ? xml::fromText<ServiceProfile>(storage::read(profileFile()))
                                                  : ServiceProfile{};
    } catch (const std::runtime_error& error) {
        Debug_Log::Out(4, Debug_Log::RED, "LocalGameService.profile: keeping the profile last read: {}", error.what());
    }
    return profile_;
}

bool LocalGameService::keep(ServiceProfile changed)
{
    // A trophy earned in a match reaches the disk with the match's step, never ahead of the career that earned it. A
    // batch that fails leaves it waiting for the next, and tells the player; one that keeps nothing of the step leaves
    // it waiting for the achievements that count it, saved again from memory.
    save::writeWithNextBatch(
        profileFile(),
        [text = xml::toText(changed)] {
            Debug_Log::Out(3, "LocalGameService.keep: path = {}", profileFile().string());
            storage::write(profileFile(), text);
        },
        save::achievements.path());
    // The queued write already holds its own text, so `changed` can be moved from here.
    profile_ = std::move(changed);
    hasChanged_ = true;
    // True says that the change is queued and held in memory, not that it has reached the disk.
    return true;
}

void LocalGameService::loadAchievements(std::function<void(std::vector<Progress>)> onLoaded)
{
    std::vector<Progress> all;
    for (const ServiceAchievement& achievement : profile().achievements)
        all.push_back({achievement.id, achievement.percentCompleted});
    onLoaded(std::move(all));
}

bool LocalGameService::isCompleted(std::string_view achievementId) const
{
    const ServiceAchievement* stored = profile().find(achievementId);
    return stored && stored->completed;
}

void LocalGameService::reportProgress(const Progress& progress, OnDone onDone)
{
    const ServiceAchievement* stored = profile().find(progress.id);
    const float percent = std::min(static_cast<float>(progress.percentCompleted), complete);
    // Progress only rises. With 60 stored, a report of 40 or 60 changes nothing yet counts as a
    // success, and 0 for an unknown id adds no entry. Only an empty id is answered with false.
    if (progress.id.empty() || percent <= (stored ? stored->percentCompleted : 0))
        return onDone(!progress.id.empty());

    // The call to profile() above has brought `profile_` up to date, so the copy starts from the
    // current state.
    ServiceProfile changed = profile_;
    // The old entry goes before the new one is added, which keeps a single entry for this id.
    std::erase_if(changed.achievements, [&](const ServiceAchievement& old) { return old.id == progress.id; });
    changed.achievements.push_back({progress.id, percent, percent >= complete, DateTime::now()});
    onDone(keep(std::move(changed)));
}

void LocalGameService::loadScores(std::string_view leaderboardId, std::function<void(std::vector<Score>)> onLoaded)
{
    std::vector<Score> all;
    for (const ServiceScore& score : profile().scores) {
        if (score.leaderboard == leaderboardId)
            all.push_back({user().id, std::to_string(score.value), score.date});
    }
    onLoaded(std::move(all));
}

void LocalGameService::reportScore(std::string_view leaderboardId, std::int64_t score, OnDone onDone)
{
    // Clamped before the search for duplicates, so that the comparison uses the value as it would
    // be stored.
    const ServiceScore entry{std::string(leaderboardId), Game_GlobalFunc::clampMoney(score), DateTime::now()};
    const auto isSame = [&](const ServiceScore& old) {
        return old.leaderboard == entry.leaderboard && old.value == entry.value;
    };
    // A value already on the same leaderboard is not stored again: the first entry keeps its date
    // and the caller is told of success.
    if (leaderboardId.empty() || std::ranges::any_of(profile().scores, isSame))
        return onDone(!leaderboardId.empty());

    ServiceProfile changed = profile_;
    changed.scores.push_back(entry);
    // Sorted from high to low, so the cut that follows drops the lowest. The list holds the scores
    // of all leaderboards, so they share the one limit.
    std::ranges::stable_sort(changed.scores, std::greater(), &ServiceScore::value);
    changed.scores.resize(std::min(changed.scores.size(), mostScores));
    onDone(keep(std::move(changed)));
}

}
