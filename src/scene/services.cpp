/*
 * Puts the service providers and the controllers on one object and assigns the providers to the
 * global handles in `services`. The handles are set before the four controllers are added, so
 * these find them filled from the start.
 */
#include "scene/services.h"

#include "engine/core/objects/stage.h"
#include "scene/interface/services/service_views.h"
#include "services/ads.h"
#include "services/game_service.h"
#include "services/local/analytics_file.h"
#include "services/local/house_adverts.h"
#include "services/local/local_game_service.h"
#include "services/local/system_opener.h"
#include "services/rate_app.h"
#include "services/sharing.h"

namespace scene {

void authorServices()
{
    Object& object = stage::create("Services");

    auto& adverts = object.add<services::HouseAdverts>();
    authorAdvertCard(adverts);
    services::adverts = adverts;

    // Gets both of its views before it is published, so whoever reaches it through the handle can
    // open them.
    auto& gameService = object.add<services::LocalGameService>();
    gameService.achievementsView = showTrophyCabinet;
    gameService.leaderboardView = showLeaderboard;
    services::gameService = gameService;

    services::analytics = object.add<services::AnalyticsFile>();
    services::sharing = object.add<services::SystemOpener>();

    object.add<NexoAds::Controller>();
    object.add<NexoSocial::Controller>();
    object.add<Social_Manager::Controller>();
    object.add<Rate_App::Controller>();
}

}
