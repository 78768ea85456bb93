#pragma once

class Object;

namespace services {
class HouseAdverts;
struct ServiceProfile;
}

// What the local providers of the outside services show.
namespace scene {

/// The advert, on a canvas of its own above the interface.
void authorAdvertCard(services::HouseAdverts& adverts);

/// The one screen that serves both of the game service's views, and the two ways of filling it.
void authorGameServiceScreen(Object& canvas);
void showTrophyCabinet(const services::ServiceProfile& profile);
void showLeaderboard(const services::ServiceProfile& profile);

}
