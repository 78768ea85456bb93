/*
 * Composes the store's review address once, in the controller's start, and keeps it in a
 * file-local string for Open to hand to the system. Until then, or with no store in the settings,
 * the string stays empty and Open only logs a warning.
 */
#include "services/rate_app.h"

#include "engine/system/config.h"
#include "engine/system/host.h"
#include "menus/widgets/move.h"
#include "screens/dialogs.h"
#include "shell/debug_log.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"

namespace Rate_App {
namespace {

std::string url;

}

void AskForRating(bool force)
{
    const Save_Settings& settings = Soccer::saveSettings;
    if (force || (!settings.rate_Never && settings.rate_buildNumber != Soccer::saveData.buildNumber))
        GUI_Manager::RateApp_DialogBox_Move->Move(true);
}

void Open()
{
    if (url.empty())
        return Debug_Log::Out(4, Debug_Log::RED, "Rate_App.Open: Unable to open URL, invalid OS. url = {}", url);

    Debug_Log::Out(3, "Rate_App.Open: rate app = {}", url);
    host::open(url);
}

void Controller::start()
{
    // The package name is escaped because it lands inside the query part of the address.
    if (const std::string store = config::text("rating.store"); !store.empty())
        url = fmt::format("{}/store/apps/details?id={}&reviewId=0", store,
                          host::escapeForLink(config::text("rating.package")));
    Debug_Log::Out(3, "Rate_App.Start: url = {}, id = {}", url, config::text("rating.ios_app_id"));
}

}
