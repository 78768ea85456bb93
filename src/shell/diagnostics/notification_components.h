#pragma once

#include "engine/core/objects/component.h"

// Two components for trying the state channel out. The game's scene carries neither.

/// Joins the channel with a listener that does nothing.
class Game_NotificationsListener : public Component {
public:
    void start() override;
};

/// Posts `BEGIN`, which runs the start-up again, whenever a key or the pointer goes down.
class Game_NotificationsPoster : public Component {
public:
    void update() override;
};
