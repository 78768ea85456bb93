#include "driver/hands.h"
#include "driver/staging.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "menus/widgets/move.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/save/news.h"
#include "support/hub_fixture.h"

#include <gmock/gmock.h>

using namespace GUI_Manager;
using Football::Game_State;
using save::News;

namespace {

using SaveNewsInAMatch = HubTest;

std::string notice()
{
    return isShown(Message_NoClear_Move) ? Message_NoClear_Text->text : std::string();
}

TEST_F(SaveNewsInAMatch, WaitsWhileTheBallIsInPlayAndIsToldOnceItStops)
{
    driver::staging::kickOff();
    ASSERT_TRUE(driver::waitUntil([] { return Soccer::isInMatch(); }, 10));
    save::tell(News::SaveFailed, 0, "/home/player/saves");
    driver::wait(3);
    EXPECT_EQ(notice(), "");

    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Game_State::MATCH_OVER_INIT);
    EXPECT_TRUE(driver::waitUntil([] { return notice().find("/home/player/saves") != std::string::npos; }, 5));
}

}
