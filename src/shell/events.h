#pragma once

#include <functional>
#include <memory>
#include <vector>

/// Something that happened, without arguments. Subscribe in `onEnable` and unsubscribe in `onDisable`:
/// `Event_Manager::BallKicked.subscribe(this, [this] { onBallKicked(); });`.
class Event {
public:
    void subscribe(const void* owner, std::function<void()> handler);
    /// Removes the owner's latest handler, if it has one.
    void unsubscribe(const void* owner);
    /// Calls, in the order they subscribed, the handlers that were there when it began.
    void broadcast() const;

private:
    struct Subscription {
        const void* owner;
        std::function<void()> handler;
    };
    using List = std::vector<Subscription>;

    List& listToChange();

    std::shared_ptr<List> subscriptions_;
};

namespace Event_Manager {

inline Event FontChanged;
inline Event ScreenOrientationChanged;
inline Event CameraChanged;
inline Event LanguageChanged;
/// A footballer has gained the ball.
inline Event GetPossession;
/// The ball has been reset for a restart.
inline Event ClearPossession;
inline Event BallKicked;
/// The footballers stand for other members or wear other colours.
inline Event CheckSkinColor;

inline void Broadcast_FontChanged()
{
    FontChanged.broadcast();
}

inline void Broadcast_ScreenOrientationChanged()
{
    ScreenOrientationChanged.broadcast();
}

inline void Broadcast_CameraChanged()
{
    CameraChanged.broadcast();
}

inline void Broadcast_LanguageChanged()
{
    LanguageChanged.broadcast();
}

inline void Broadcast_PlayerGetPossession()
{
    GetPossession.broadcast();
}

inline void Broadcast_PlayerClearPossession()
{
    ClearPossession.broadcast();
}

inline void Broadcast_PlayerBallKicked()
{
    BallKicked.broadcast();
}

inline void Broadcast_CheckSkinColor()
{
    CheckSkinColor.broadcast();
}

}
