#include "driver/hands.h"
#include "driver/staging.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "menus/widgets/move.h"
#include "screens/notices.h"
#include "screens/save_news.h"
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

// Hidden by a refusal, the notice waits for it and its time starts again: a match begun after it would first have
// left, but before it has been read, lets it out only to tell it again once play stops.
TEST_F(SaveNewsInAMatch, ThatWaitedForARefusalIsToldAgainAfterAMatchBegunInItsTime)
{
    // On the turned board the notice lies over the top bar, where refusals come.
    drive({"tap Button_Bottom_Tactics", "until screen TACTICS"});
    driver::resize({1280, 720});
    driver::wait(1);
    save::tell(News::SaveFailed, 0, "/home/player/saves");
    driver::wait(0.6f);
    ASSERT_NE(notice(), "");
    const float seconds = readingTime(notice());
    showBriefly(Message_Warning_Move, Message_Warning_Text, "Your last tap could not be carried out.", seconds + 60);
    driver::wait(seconds + 1);
    ASSERT_NE(notice(), "") << "it left while hidden";

    driver::staging::kickOff();
    ASSERT_TRUE(driver::waitUntil([] { return Soccer::isInMatch(); }, 10));
    EXPECT_TRUE(driver::waitUntil([] { return notice().empty(); }, 2));
    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Game_State::MATCH_OVER_INIT);
    EXPECT_TRUE(driver::waitUntil([] { return notice().find("/home/player/saves") != std::string::npos; }, 5));
}

}
