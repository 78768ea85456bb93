#pragma once

#include "engine/storage/xml_record.h"
#include "services/providers.h"

namespace services {

struct ServiceAchievement {
    std::string id;
    float percentCompleted = 0;
    bool completed = false;
    DateTime date; ///< When it last rose.

    XML_RECORD(ServiceAchievement, id, percentCompleted, completed, date);
};

/// One line of a leaderboard.
struct ServiceScore {
    std::string leaderboard;
    int value = 0;
    DateTime date;

    XML_RECORD(ServiceScore, leaderboard, value, date);
};

/// Everything the local game service knows.
struct ServiceProfile {
    std::vector<ServiceAchievement> achievements;
    std::vector<ServiceScore> scores; ///< The best first.

    XML_RECORD(ServiceProfile, achievements, scores);

    /// Null for one that has never made progress.
    const ServiceAchievement* find(std::string_view achievementId) const;
};

/// A game service for one user of one device, kept in a file that outlives careers. Stored progress never falls.
class LocalGameService : public GameServiceProvider {
public:
    static constexpr std::size_t mostScores = 10;

    /// Draw the two views.
    std::function<void(const ServiceProfile&)> achievementsView, leaderboardView;

    void signIn(OnDone onDone) override;
    User user() const override { return {"Manager", "local"}; }

    void loadAchievements(std::function<void(std::vector<Progress>)> onLoaded) override;
    bool isCompleted(std::string_view achievementId) const override;
    void reportProgress(const Progress& progress, OnDone onDone) override;

    void loadScores(std::string_view leaderboardId, std::function<void(std::vector<Score>)> onLoaded) override;
    /// The game posts its best score again after every career, so one that is on the board already is not added.
    void reportScore(std::string_view leaderboardId, std::int64_t score, OnDone onDone) override;

    void showAchievements() override { achievementsView(profile()); }
    void showLeaderboard() override { leaderboardView(profile()); }

private:
    /// The profile as its file has it now, until this run changes it: then the one in memory, while its write waits for
    /// its step's save. Once that write has gone, put on the disk or dropped with a step that a start has lost, the
    /// file's again. The sign-in comes with the first frame, before the start has finished a save that a kill
    /// interrupted, which may yet put a newer profile in place; one that cannot be read leaves the last one read.
    const ServiceProfile& profile() const;
    /// Takes the changed profile on. Its file is written with the next batch of saves, the step's own.
    bool keep(ServiceProfile changed);

    mutable ServiceProfile profile_;
    bool hasChanged_ = false;
};

}
