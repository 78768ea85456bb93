#pragma once

#include "engine/core/date_time.h"
#include "engine/core/objects/component.h"

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

/// What the game needs of each outside service. The scene chooses who provides it; with nobody, nothing happens.
namespace services {

/// Shows video adverts.
class AdvertProvider : public Component {
public:
    enum class Result { Failed, Skipped, Finished };

    virtual bool isSupported() const = 0;
    virtual bool isInitialized() const = 0;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;

    /// An empty placement is the provider's own choice.
    virtual bool isReady(std::string_view placement) const = 0;
    virtual bool isShowing() const = 0;
    /// `onResult`, unless empty, hears exactly one result.
    virtual void show(std::string_view placement, std::function<void(Result)> onResult) = 0;
};

/// Keeps achievements and scores for a signed-in user. Answers come through callbacks.
class GameServiceProvider : public Component {
public:
    struct User {
        std::string name, id;
        bool isUnderage = false;
    };
    struct Progress {
        std::string id;
        double percentCompleted = 0;
    };
    struct Score {
        std::string userId, formattedValue;
        DateTime date;
    };
    using OnDone = std::function<void(bool success)>;

    virtual void signIn(OnDone onDone) = 0;
    virtual User user() const = 0;

    virtual void loadAchievements(std::function<void(std::vector<Progress>)> onLoaded) = 0;
    /// The provider's own word on it, whatever percentage the game last set.
    virtual bool isCompleted(std::string_view achievementId) const = 0;
    virtual void reportProgress(const Progress& progress, OnDone onDone) = 0;

    virtual void loadScores(std::string_view leaderboardId, std::function<void(std::vector<Score>)> onLoaded) = 0;
    virtual void reportScore(std::string_view leaderboardId, std::int64_t score, OnDone onDone) = 0;

    virtual void showAchievements() = 0;
    virtual void showLeaderboard() = 0;
};

/// Takes named events with their values.
class AnalyticsProvider : public Component {
public:
    struct Value {
        std::string_view name;
        std::variant<std::string, int, float> value;
    };

    /// Never fails as far as the game is concerned.
    virtual void send(std::string_view event, const std::vector<Value>& values) = 0;
};

/// Hands a file to whatever the user shares with.
class ShareProvider : public Component {
public:
    struct Share {
        std::filesystem::path file;
        std::string mimeType, subject, text;
    };

    virtual void send(const Share& share) = 0;
};

/// Who provides each; empty for nobody.
inline Ref<AdvertProvider> adverts;
inline Ref<GameServiceProvider> gameService;
inline Ref<AnalyticsProvider> analytics;
inline Ref<ShareProvider> sharing;

}
