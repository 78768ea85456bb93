/*
 * Carries the guest's taps and swipes to the host and plays them there. On the guest, update sends
 * at most one command a frame: an identifier, the id of the input object and, for a swipe, its two
 * end points. On the host, onCommand reads them in the same order, checks them and hands the
 * gesture to Soccer.
 */
#include "network/mp_player.h"

#include "engine/core/objects/stage.h"
#include "engine/net/link.h"
#include "match/ball/ball.h"
#include "match/gestures/game_controls.h"
#include "match/gestures/user_actions.h"
#include "network/session.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

namespace {

constexpr std::uint32_t tapIdentifier = 1799450886;
constexpr std::uint32_t swipeIdentifier = 2695177181;
/// Beyond the corner of any screen, in pixels.
constexpr float furthestTouch = 32768;

void requirePlay()
{
    // The guest checks only its own pause flag before it sends, so the host has to check its own
    // when the command arrives.
    net::require(Soccer::isInMatch() && Soccer::ball && !Game_GlobalVar::gamePaused, "no play is going on");
}

}

void MP_Player::start()
{
    Soccer::player_MP = this;
}

void MP_Player::update()
{
    if (!net::isConnected())
        return stage::destroy(object());
    if (Game_GlobalVar::gamePaused || Soccer::isServer)
        return;

    const std::vector<Vec3>& path = Game_Controls::gestureSwipe.touches;
    // A tap takes precedence over a swipe in the same frame. The path must not be empty, since
    // front and back need an element.
    if (Game_GlobalVar::gestureTap)
        net::send(net::commandId, tapCommand());
    else if (Game_GlobalVar::gestureSwipe && !path.empty())
        net::send(net::commandId, swipeCommand(path.front(), path.back()));
}

net::Writer MP_Player::tapCommand() const
{
    return net::Writer().packed(tapIdentifier).packed(id);
}

net::Writer MP_Player::swipeCommand(Vec3 touchStart, Vec3 touchEnd) const
{
    return net::Writer().packed(swipeIdentifier).packed(id).point(touchStart).point(touchEnd);
}

void MP_Player::onCommand(net::Reader& body)
{
    const std::uint32_t identifier = body.packed();
    net::require(identifier == tapIdentifier || identifier == swipeIdentifier, "there is no such command");
    // The order matters: without an input object the id is neither read nor compared, which would
    // need the null reference.
    net::require(Soccer::player_MP && body.packed() == Soccer::player_MP->id, "it is not the guest's input object");

    const bool isSwipe = identifier == swipeIdentifier;
    // Two separate statements fix the order of reading. As arguments of one call the points could
    // be read in either order, which would swap start and end.
    const Vec3 touchStart = isSwipe ? body.point(furthestTouch) : Vec3();
    const Vec3 touchEnd = isSwipe ? body.point(furthestTouch) : Vec3();
    body.finish();
    // Comes after the whole body has been read, so a malformed command is refused as such whether
    // or not play is going on.
    requirePlay();
    if (isSwipe)
        CmdSwipe(touchStart, touchEnd);
    else
        CmdTap();
}

void MP_Player::CmdTap()
{
    Soccer::OnTap(true);
}

void MP_Player::CmdSwipe(Vec3 touchStart, Vec3 touchEnd)
{
    Soccer::OnSwipe(true, touchStart, touchEnd);
}
