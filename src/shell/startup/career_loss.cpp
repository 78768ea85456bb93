// The career lost to records that cannot be played: the turn to its backup, or a new career.

#include "shell/startup/career_loss.h"

#include "engine/storage/xml.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/career_turn.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"

#include <filesystem>
#include <optional>
#include <tuple>

namespace Soccer {

namespace {

/// "OnStart" in "Soccer.OnStart: squad load error! - RESTARTING".
std::string_view operationOf(std::string_view reason)
{
    const std::size_t start = reason.find('.') + 1;
    const std::size_t end = reason.find(':');
    return start > 0 && end != std::string_view::npos && start < end ? reason.substr(start, end - start) : "OnStart";
}

/// Where a saved career stands: its season, week and stage. Empty for a file that holds none.
using CareerPoint = std::optional<std::tuple<int, int, Football::TournamentState>>;

CareerPoint pointOf(const std::filesystem::path& file)
{
    try {
        const auto career =
            xml::fromText<Save_Data>(Game_GlobalVar::saveFile.open(file).extract(save::career.saveFile()));
        return std::tuple(career.seasonNum, career.weekNum, career.TournamentState);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}

void loseCareer(std::string_view reason, std::string_view operation)
{
    // The backup is given one try, from the beginning and over it, so that nothing of the refused career stays in
    // memory; the turn tells the player how it went. Play writes to the archive, so trouble found in play again at the
    // point that was turned to would turn to it for ever: there the career is lost.
    static CareerPoint lastTurnedToInPlay;
    const bool isInPlay = operation.empty();
    const CareerPoint backup = pointOf(Game_GlobalVar::saveFile.backupPath());
    if (isInPlay && backup && backup == lastTurnedToInPlay) {
        save::tell(save::News::CareerBegunAnew);
    } else if (save::turnToCareerBackup(isInPlay ? operationOf(reason) : operation, "save game refused!!!", reason)) {
        if (isInPlay)
            lastTurnedToInPlay = backup;
        return Restart({}, true);
    }
    Restart(reason);
}

}
