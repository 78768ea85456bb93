/*
 * Signs the user in to the game service, reports scores and achievements to it, and opens its
 * views. Controller::start begins the sign-in, and the callback of a successful one asks for the
 * achievements and sets `signedIn`. Answers arrive through callbacks, so the shared flags change
 * only when the provider calls back. Loading scores and reporting need a provider and a phone,
 * while signing in and opening the views need only a provider.
 */
#include "services/game_service.h"

#include "career/achievements.h"
#include "engine/core/log.h"
#include "engine/system/config.h"
#include "services/providers.h"
#include "shell/debug_log.h"
#include "shell/globals/global_vars.h"

using services::gameService;
using Provider = services::GameServiceProvider;

namespace NexoSocial {
namespace {

constexpr double complete = 100;

/// Only phones load and report.
bool mayReport()
{
    return gameService && (Game_GlobalVar::device == g_Device::IOS || Game_GlobalVar::device == g_Device::ANDROID);
}

// The id is printed twice, as ID and as real ID, because {1} stands twice in the format. `more`
// follows directly, so it must bring its own comma.
void toConsole(std::string_view outcome, std::string_view id, std::string_view more = {})
{
    logging::write(logging::Type::Log,
                   fmt::format("NexoSocial.AchievementProgress: {0} ID = {1}, real ID = {1}{2}", outcome, id, more));
}

void ProcessLoadedAchievements(const std::vector<Provider::Progress>& achievements)
{
    // This can set the flag but not clear it: an empty list that arrives later leaves it true.
    achievementsFound |= !achievements.empty();
    if (achievements.empty())
        Debug_Log::Out(3, "NexoSocial.ProcessLoadedAchievements: Error: no achievements found");
    else
        Debug_Log::Out(3, "NexoSocial.ProcessLoadedAchievements: Got {} achievements", achievements.size());
}

void ProcessAuthentication(bool success)
{
    if (!success)
        return Debug_Log::Out(3, "NexoSocial.ProcessAuthentication: Failed to authenticate");

    Debug_Log::Out(3, "NexoSocial.ProcessAuthentication: Authenticated, checking achievements");
    gameService->loadAchievements(ProcessLoadedAchievements);
    const Provider::User user = gameService->user();
    Debug_Log::Out(3, "NexoSocial.ProcessAuthentication: userInfo = Username: {}, User ID: {}, IsUnderage: {}",
                   user.name, user.id, user.isUnderage);
    // Set last, so a provider that answers loadAchievements at once runs that callback while this
    // is still false.
    signedIn = true;
}

void logScores(const std::vector<Provider::Score>& scores)
{
    if (scores.empty())
        return Debug_Log::Out(3, "NexoSocial.LeaderboardLoadScores: No scores loaded");

    std::string lines;
    for (const Provider::Score& score : scores)
        lines += fmt::format("\t{} {} {}\n", score.userId, score.formattedValue, score.date.text());
    Debug_Log::Out(3, "NexoSocial.LeaderboardLoadScores: Got {} scores", scores.size());
    Debug_Log::Out(3, "NexoSocial.LeaderboardLoadScores: Leaderboard:\n{}", lines);
}

void LeaderboardLoadScores(std::string_view ID)
{
    if (mayReport())
        gameService->loadScores(ID, logScores);
}

}

void LeaderboardPostScore(std::string_view ID, int score)
{
    if (!mayReport())
        return;

    Debug_Log::Out(3, "NexoSocial.LeaderboardPostScore: Reporting score {} on leaderboard {}", score, ID);
    gameService->reportScore(ID, score, [](bool success) {
        Debug_Log::Out(3, "NexoSocial.LeaderboardPostScore: {}",
                       success ? "Reported score successfully" : "Failed to report score");
    });
}

void LeaderboardShow()
{
    if (gameService)
        gameService->showLeaderboard();
}

void AchievementShow()
{
    if (gameService)
        gameService->showAchievements();
}

// Takes the same path as any other progress, so nothing is sent off a phone or for an entry
// without an id.
void AchievementCreate(AchievementID ID)
{
    AchievementProgress(ID, 0);
}

void AchievementProgress(AchievementID ID, double progress)
{
    // Where nothing may be reported, -1 takes the place of the index and the table is not
    // searched. A negative index and an entry without an id both end as an empty id, so one return
    // covers them.
    const int index = mayReport() ? Achievement_Manager::findAchievementDataIndex(ID) : -1;
    const std::string id = index < 0 ? "" : Achievement_Manager::achievementListData[index].NexoSocial_ID;
    if (id.empty())
        return;
    // The service is asked only about reports of 100 or more. A report of 60 for a completed
    // achievement still goes out, and the provider decides what to do with it.
    if (progress >= complete && gameService->isCompleted(id))
        return toConsole("Achievement is already complete.", id);

    // The id and the progress are captured by value, since the answer may come after this function
    // has returned.
    gameService->reportProgress({id, progress}, [id, progress](bool success) {
        if (success)
            toConsole("Successfully reported progress.", id, fmt::format(", percentCompleted = {}", progress));
        else
            toConsole("Failed to report progress.", id);
    });
}

void Controller::start()
{
    leaderboardID = config::text("game_service.leaderboard");
    if (gameService)
        gameService->signIn(ProcessAuthentication);
    // Asked for as soon as signIn returns, whether or not its callback has run. The scores are
    // only written to the debug log.
    LeaderboardLoadScores(leaderboardID);
}

}
