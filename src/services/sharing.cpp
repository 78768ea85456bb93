/*
 * Shares the game either as a screenshot, saved in the data folder and passed to the share
 * provider, or as a prepared post opened by its address. The screenshot is a routine that runs on
 * the controller, so a request made before that controller's start does nothing. The posts need no
 * controller, only an address in the settings.
 */
#include "services/sharing.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/text/unicode.h"
#include "services/providers.h"
#include "shell/debug_log.h"
#include "shell/globals/identity.h"

using Game_GlobalVar::appStoreLink_Android;
using Game_GlobalVar::gameName;

namespace Social_Manager {
namespace {

constexpr std::string_view mainText = "You must see this!";
constexpr std::string_view downloadText = "Get the awesome game now:";
constexpr std::string_view TWEET_LANGUAGE = "en";

Ref<Controller> socialManager;
// Set from the routine's start until its frame ends, so a second press in between starts no second
// routine.
bool isProcessingAndroid = false;

std::string descriptionText()
{
    return unicode::toUpper(gameName) + "!!!";
}

std::filesystem::path screenshotFile()
{
    const DateTime now = DateTime::now();
    // Padded fields keep names sorting by time: 9:05:07 ends in 090507.
    return host::dataFolder() / fmt::format("{:04}-{:02}-{:02}-{:02}{:02}{:02}.png", now.year(), now.month(), now.day(),
                                            now.hour(), now.minute(), now.second());
}

Routine shareScreenshot()
{
    isProcessingAndroid = true;
    co_await Wait::endOfFrame();
    isProcessingAndroid = false; // Whatever goes wrong below, the next press may try again.

    const std::filesystem::path file = screenshotFile();
    logging::write(logging::Type::Log, file.string());
    // A failed write ends in a warning and shares nothing. Without a provider the picture simply
    // stays on the disk.
    if (!gfx::capture().savePng(file))
        Debug_Log::Out(4, Debug_Log::RED, "Social_Manager.shareAndroidImage: cannot write {}", file.string());
    else if (services::sharing)
        services::sharing->send(
            {file, "image/png", fmt::format("{} game", gameName),
             fmt::format("{}\n{}\n{}\n{}", mainText, descriptionText(), downloadText, appStoreLink_Android())});
}

void openAt(std::string_view addressKey, const std::string& pathAndQuery)
{
    if (const std::string address = config::text(addressKey); !address.empty())
        host::open(address + pathAndQuery);
}

}

void shareAndroidImage()
{
    if (socialManager && !isProcessingAndroid)
        socialManager->run(shareScreenshot());
}

void ShareToTwitter()
{
    const std::string text = fmt::format("{}\n\n{} \n{}", descriptionText(), downloadText, appStoreLink_Android());
    // The text holds spaces and line breaks, so it must be escaped to survive as one query value.
    openAt("sharing.microblog", fmt::format("/intent/tweet?text={}&lang={}", host::escapeForLink(text),
                                            host::escapeForLink(TWEET_LANGUAGE)));
}

void ShareToFacebook()
{
    openAt("sharing.social_network", "/sharer.php?u=" + host::escapeForLink(appStoreLink_Android()));
}

void Controller::start()
{
    socialManager = this;
}

}
