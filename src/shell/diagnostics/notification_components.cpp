/*
 * Registers an empty listener on the state channel, and posts `BEGIN` at most once a frame,
 * however many keys, typed characters or pointer presses arrive in it.
 */
#include "shell/diagnostics/notification_components.h"

#include "engine/input/input.h"
#include "shell/game_state.h"

#include <algorithm>

void Game_NotificationsListener::start()
{
    Game_NotificationsManager::AddListener([](Football::Game_State, int) {});
}

void Game_NotificationsPoster::update()
{
    const bool isKeyDown =
        std::ranges::any_of(enumMembers<input::Key>(), input::wasPressed) || !input::typedText().empty();
    if (isKeyDown || input::pointer().pressed)
        Soccer::post(Football::Game_State::BEGIN);
}
