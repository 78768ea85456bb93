/*
 * Checks that the state channel and Event keep to a defined order when listeners add or remove
 * listeners during a notification.
 */
#include "shell/events.h"
#include "shell/game_state.h"

#include <gtest/gtest.h>

using Football::Game_State;

namespace {

TEST(StateChannel, StoresAPostAtOnceAndCopesWithListenersThatChangeTheList)
{
    using namespace Game_NotificationsManager;
    Game_State seen = Game_State::NONE;
    AddListener(Game::OnNotification);
    AddListener([&seen](Game_State, int) {
        AddListener([&seen](Game_State, int) {
            ClearListeners();
            seen = Soccer::State;
        });
    });

    Soccer::post(Game_State::START);
    EXPECT_EQ(seen, Game_State::START);
    // The list is empty by now, Game::OnNotification included, so this post changes no state.
    Soccer::post(Game_State::PRACTICE);
    EXPECT_EQ(Soccer::State, Game_State::START);
}

TEST(Event, ABroadcastKeepsTheListItBeganWith)
{
    Event event;
    std::string calls;
    const char first = 0, second = 0;
    event.broadcast();
    event.subscribe(&first, [&] {
        event.unsubscribe(&first);
        event.unsubscribe(&second);
        calls += 'a';
    });
    event.subscribe(&second, [&] { calls += 'b'; });
    event.subscribe(&second, [&] { calls += 'c'; });

    event.broadcast();
    event.broadcast();
    // The first broadcast gives abc despite the removals; the one unsubscribe took only the later
    // of second's two callbacks, so the next gives b.
    EXPECT_EQ(calls, "abcb");
}

}
