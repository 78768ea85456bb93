// A guest plays a two-player match at its own step of the game, mirroring the host's: news about its saves waits for
// the ball to stop there too.

#include "driver/hands.h"
#include "driver/process.h"
#include "driver/staging.h"
#include "engine/net/link.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "network/mp_match.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/save/news.h"
#include "support/listening_host.h"

#include <gtest/gtest.h>

using namespace GUI_Manager;
using Football::Game_State;

namespace {

std::string notice()
{
    // Empty while the panel is hidden, whatever text it still holds, so comparing with "" tests
    // that no notice is up.
    return isShown(Message_NoClear_Move) ? Message_NoClear_Text->text : std::string();
}

TEST(SaveNewsOnAGuest, WaitsWhileTheHostsBallIsInPlay)
{
    openTheJoin();
    net::followHost();

    constexpr int spawn = 1, change = 2;
    MP_Match match;
    match.Game_State = Game_State::IN_PROGRESS;
    net::Writer whole, over;
    match.OnSerialize(whole.packed(1).packed(0), true);
    net::receive(net::framed(spawn, whole));
    driver::wait(0.2f);
    // The guest's own state is still MP_JOIN while the match it received is in progress, so
    // Soccer::State alone does not tell that the ball is in play.
    ASSERT_EQ(Soccer::State, Game_State::MP_JOIN);

    save::tell(save::News::SaveFailed, 0, "/home/player/saves");
    // Long enough for a notice that was not held back to come up.
    driver::wait(3);
    EXPECT_EQ(notice(), "") << "the notice covers the pitch while the ball is in play";

    match.Game_State = Game_State::MATCH_OVER;
    match.OnSerialize(over.packed(1), false);
    net::receive(net::framed(change, over));
    EXPECT_TRUE(driver::waitUntil([] { return notice().find("/home/player/saves") != std::string::npos; }, 5));

    // No fixture stands behind this test, so it posts the quit itself and runs the game a second
    // for it to be taken up.
    Soccer::post(Game_State::MP_QUIT);
    driver::wait(1);
}

}
