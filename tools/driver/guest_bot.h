#pragma once

namespace driver {

/// The bot's part as the guest of a two-player match, who sees only where everyone is and who has the ball. It plays
/// until the host's match is over, or for `seconds`.
void playAsGuest(float seconds);

}
