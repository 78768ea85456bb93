#include "driver/eyes.h"
#include "driver/hands.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/inspect.h"
#include "menus/widgets/move.h"
#include "menus/widgets/stand_aside.h"
#include "menus/widgets/tactics_shirt.h"
#include "presentation/camera/cameras.h"
#include "screens/notices.h"
#include "screens/save_news.h"
#include "screens/squad/tactics_screen.h"
#include "screens/visibility.h"
#include "shell/save/news.h"
#include "support/hub_fixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <functional>

using namespace GUI_Manager;

namespace {

bool contains(const Rect& rect, Vec2 point)
{
    return point.x >= rect.xMin() && point.x <= rect.xMax() && point.y >= rect.yMin() && point.y <= rect.yMax();
}

/// A row of a list that the player can scroll out from under the notice.
bool isRowThatScrolls(const Object& control)
{
    for (const Object* at = control.parent(); at; at = at->parent()) {
        const ui::ScrollView* view = at->tryGet<ui::ScrollView>();
        if (!view || !view->content)
            continue;
        for (const Object* row = &control; row; row = row->parent())
            if (row == &view->content->object())
                return view->range() > 0;
    }
    return false;
}

/// How long a headline that leaves by itself was up whole, at rest and not faded, and whether it was ever faded at
/// rest.
struct Reading {
    float seconds = 0;
    bool wasHidden = false;
    float elapsed = 0;       ///< Watched, until it had gone where the watch waited for that.
    float firstSeen = -1;    ///< When it was first up whole.
    bool wasCrossed = false; ///< The save notice, not faded, lay across it while it was up whole.
};

bool isCrossedByNotice(const Ref<GUIMove_Script>& headline)
{
    const ui::Group* fade = Message_NoClear->object().tryGet<ui::Group>();
    if (!isShown(Message_NoClear_Move) || (fade && fade->alpha <= 0))
        return false;
    const Rect across = ui::overlapOf(Message_NoClear->box().area().bounds(), ui::areaOf(headline->object()).bounds());
    return across.width > 0 && across.height > 0;
}

/// Runs the game for that long, or until the headline has gone when `untilGone`, reading it as it goes.
void watch(Reading& reading, const Ref<GUIMove_Script>& headline, float seconds, bool untilGone = false)
{
    constexpr float step = 0.1f;
    for (float run = 0; run < seconds && (!untilGone || isShown(headline)); run += step) {
        driver::wait(step);
        reading.elapsed += step;
        if (!isShown(headline) || headline->isMoving || headline->currentSide != g_ScreenSide::CENTER)
            continue;
        const ui::Group* fade = headline->object().tryGet<ui::Group>();
        if (!fade || fade->alpha >= 1) {
            reading.seconds += step;
            if (reading.firstSeen < 0)
                reading.firstSeen = reading.elapsed;
            reading.wasCrossed = reading.wasCrossed || isCrossedByNotice(headline);
        } else
            reading.wasHidden = true;
    }
}

enum class Start {
    Hub,
    LeagueHub,   ///< Of a league career, which has transfers.
    Choice,      ///< The first choice of a new tournament career.
    LeagueChoice ///< The first choice of a new league career.
};

struct Screen {
    std::string name;
    std::vector<std::string> steps; ///< From the start.
    std::string control;            ///< One that the screen shows, so that an empty list of controls is not judged.
    Start start = Start::Hub;
    bool isBoard = false;
    /// What closes a menu that the tip makes way for.
    std::vector<std::string> close = {};
};

void PrintTo(const Screen& screen, std::ostream* out)
{
    *out << screen.name;
}

class NoticeOnScreen : public HubTest, public testing::WithParamInterface<Screen> {
protected:
    void SetUp() override
    {
        switch (GetParam().start) {
        case Start::Hub: return HubTest::SetUp();
        case Start::LeagueHub: openLeagueHub(); break;
        case Start::Choice: driver::staging::openChoice(3); break;
        case Start::LeagueChoice:
            app::configure({.isLeagueCareer = true});
            app::launch();
            drive({"skip-lessons"});
            break;
        }
        driver::wait(2);
    }
};

// The news that a save failed stays up for many seconds: on every screen where it may come, upright and turned, it
// must leave every control within reach, above all the screen's way on or back, and any tip readable, and on the
// tactics board every place where a player is dragged to or from. Only the rows of a list that scrolls may lie under
// it, since the player can bring them out.
TEST_P(NoticeOnScreen, LeavesEveryPlaceOfTheBoardAndEveryControlWithinReach)
{
    for (const std::string& step : GetParam().steps)
        drive({step});
    driver::wait(1);
    save::tell(save::News::SaveFailed, 0, "/home/player/a folder with a rather long name/saves");
    constexpr float tipSeconds = 5;
    showBriefly(Message_Tip_Move, Message_Tip_Text_02, "Bend your swipe to curl a shot round the goalkeeper.",
                tipSeconds);
    Reading tip;
    // Tall, square and wide screens each move the menus' panels off the screen's centre or onto it.
    for (const Size& window : {Size(720, 1280), Size(1280, 720), Size(1080, 2400), Size(1536, 2048), Size(1000, 1000),
                               Size(1000, 1200), Size(720, 1280)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        driver::resize(window);
        watch(tip, Message_Tip_Move, 1.5f);
        ASSERT_TRUE(isShown(Message_NoClear_Move));

        const Rect notice = Message_NoClear->box().area().bounds();
        if (GetParam().isBoard) {
            ASSERT_FALSE(gui_Tactics_Shirts.empty());
            for (const auto& place : gui_Tactics_Shirts) {
                const Vec3 seen = Soccer::Object_GUI_Tactics_Camera->worldToScreen(place->shirt->object().position());
                EXPECT_FALSE(contains(notice, {seen.x, seen.y})) << place->object().name << " lies under the notice";
            }
        }
        std::vector<std::string> controls, covered;
        for (const ui::ShownObject& shown : ui::shownObjects()) {
            const Rect under = ui::overlapOf(notice, shown.visibleRect);
            if (shown.isTappable)
                controls.push_back(shown.object->path());
            // A tip that comes while the notice is up never lies across it.
            // The veil behind a menu closes it by a tap anywhere: it lies under every place, and is no button.
            const bool isVeil = shown.object->name.starts_with("Veil_");
            const bool mustBeClear = (shown.isTappable && !isVeil && !isRowThatScrolls(*shown.object)) ||
                                     shown.object->path().ends_with("Message_Tip");
            if (mustBeClear && under.width > 0 && under.height > 0)
                covered.push_back(shown.object->path());
        }
        EXPECT_THAT(controls, testing::Contains(testing::HasSubstr(GetParam().control)));
        EXPECT_THAT(covered, testing::IsEmpty());
        EXPECT_TRUE(driver::textsThatDoNotFit().empty()) << testing::PrintToString(driver::textsThatDoNotFit());
    }
    // Under a menu the tip keeps its own time, and has long gone; where it made way for the notice alone, it is up
    // whole for all its time once that has gone.
    if (!GetParam().close.empty()) {
        EXPECT_FALSE(isShown(Message_Tip_Move)) << "it waited under the menu";
        for (const std::string& step : GetParam().close)
            drive({step});
        return;
    }
    watch(tip, Message_Tip_Move, 60, true);
    EXPECT_FALSE(isShown(Message_Tip_Move));
    EXPECT_GE(tip.seconds, tipSeconds - 0.15f) << "read in steps of 0.1 s";
}

// The notice covers a way on or back last: those of the screens, and those that back out of a question, built after it.
TEST_F(HubTest, TheNoticeKnowsTheWaysOnAndBackOfScreensAndQuestions)
{
    std::vector<std::string> ways;
    for (const Ref<Object>& way : Message_NoClear->object().get<GUIStandAside>()->ways)
        ways.push_back(way->name);
    for (const char* name :
         {"Button_Continue", "Button_PlayerBack", "Button_Options_Close", "Button_CreditsEnd", "Button_RestartNo",
          "Button_QuitNo", "Button_AdsNo", "Button_SendErrorReport_No", "Button_RateLater", "Button_RateNever"})
        EXPECT_THAT(ways, testing::Contains(name));
    EXPECT_THAT(ways, testing::Not(testing::Contains("Button_Continue_Screen")));
    EXPECT_THAT(ways, testing::Not(testing::Contains("Button_RestartYes")));
    EXPECT_THAT(ways, testing::Not(testing::Contains("Button_RateNow")));
}

bool isWhole(const Ref<GUIMove_Script>& panel)
{
    const ui::Group* fade = panel->object().tryGet<ui::Group>();
    return isShown(panel) && !panel->isMoving && panel->currentSide == g_ScreenSide::CENTER &&
           (!fade || fade->alpha >= 1);
}

struct Meeting {
    std::string name;
    const Ref<GUIMove_Script>* first; ///< Up a moment before the other, for `firstSeconds`.
    float firstSeconds;
    const Ref<GUIMove_Script>* second;
    std::function<void()> raiseSecond;
    Size window = {720, 1280};
};

void PrintTo(const Meeting& meeting, std::ostream* out)
{
    *out << meeting.name;
}

class NoticesThatShareAPlace : public HubTest, public testing::WithParamInterface<Meeting> {};

// Two notices that come to the same place never both lie there whole: the later waits for the one up first to go, and
// is then up whole for all its time, as when a reward is saved and that save fails, or a tip comes under a refusal.
TEST_P(NoticesThatShareAPlace, NeverLieAcrossEachOtherAndTheLaterIsReadInFull)
{
    const Meeting& meeting = GetParam();
    driver::resize(meeting.window);
    driver::wait(1);
    showBriefly(*meeting.first, meeting.firstSeconds);
    driver::wait(0.6f);
    ASSERT_TRUE(isWhole(*meeting.first));
    meeting.raiseSecond();
    driver::wait(0.1f);
    ASSERT_TRUE(isShown(*meeting.second));
    const float seconds = (*meeting.second)->waitBeforeExitDuration;

    float whole = 0, crossed = 0;
    for (float run = 0; run < 60 && isShown(*meeting.second); run += 0.1f) {
        driver::wait(0.1f);
        if (!isWhole(*meeting.second))
            continue;
        whole += 0.1f;
        const Rect across = ui::overlapOf(ui::areaOf((*meeting.first)->object()).bounds(),
                                          ui::areaOf((*meeting.second)->object()).bounds());
        if (isWhole(*meeting.first) && across.width > 0 && across.height > 0)
            crossed += 0.1f;
    }
    EXPECT_FALSE(isShown(*meeting.second));
    EXPECT_EQ(crossed, 0) << "seconds both lay whole in one place";
    EXPECT_GE(whole, seconds - 0.15f) << "read in steps of 0.1 s";
}

INSTANTIATE_TEST_SUITE_P(
    EachMeeting, NoticesThatShareAPlace,
    testing::Values(
        Meeting{"NoticeAfterReward", &Message_NoClear_Cash_Move, 2, &Message_NoClear_Move,
                [] { save::tell(save::News::SaveFailed, 0, "/home/player/saves"); }},
        Meeting{"NoticeAfterRewardTurned", &Message_NoClear_Cash_Move, 2, &Message_NoClear_Move,
                [] { save::tell(save::News::SaveFailed, 0, "/home/player/saves"); }, Size(1280, 720)},
        Meeting{"TipAfterWarning", &Message_Warning_Move, 1, &Message_Tip_Move,
                [] { showBriefly(Message_Tip_Move, Message_Tip_Text_02, "Swipe higher to lob the keeper.", 5); }},
        Meeting{"AchievementAfterWarning", &Message_Warning_Move, 1, &Message_Achievement_Move,
                [] { showBriefly(Message_Achievement_Move, Message_Achievement_Text_03, "First win", 8); }}),
    [](const testing::TestParamInfo<Meeting>& info) { return info.param.name; });

struct Headline {
    std::string name;
    const Ref<GUIMove_Script>* panel;
    const Ref<ui::Text>* text;
    float seconds; ///< As the game gives it.
    bool isRefusal = false;
    /// When it comes after the notice is up: that many seconds after, or when negative, before the notice would leave.
    float raisedAt = 1;
};

void PrintTo(const Headline& headline, std::ostream* out)
{
    *out << headline.name;
}

class HeadlineUnderNotice : public HubTest, public testing::WithParamInterface<Headline> {};

// On the turned tactics board the notice lies over the top bar, where the headlines come. A tip or an achievement
// waits for it to go, and is then up for all its time; a refusal answers a tap, so it shows at once and whole, and
// the notice makes way for it and comes back for all its time.
TEST_P(HeadlineUnderNotice, WaitsForTheNoticeOrIsShownAtOnceAndIsReadInFull)
{
    drive({"tap Button_Bottom_Tactics", "until screen TACTICS"});
    driver::resize({1280, 720});
    driver::wait(1);
    save::tell(save::News::SaveFailed, 0, "/home/player/saves");
    driver::wait(0.5f);
    ASSERT_TRUE(isShown(Message_NoClear_Move));
    const float noticeSeconds = readingTime(Message_NoClear_Text->text);
    const Headline& headline = GetParam();
    driver::wait(headline.raisedAt >= 0 ? headline.raisedAt : noticeSeconds + headline.raisedAt);
    ASSERT_TRUE(isShown(Message_NoClear_Move));
    showBriefly(*headline.panel, *headline.text, "Your last tap could not be carried out.", headline.seconds);

    Reading reading;
    watch(reading, *headline.panel, 60, true);
    EXPECT_FALSE(isShown(*headline.panel));
    EXPECT_GE(reading.seconds, headline.seconds - 0.05f);
    EXPECT_FALSE(reading.wasCrossed) << "the notice lay across it";
    if (headline.isRefusal) {
        EXPECT_FALSE(reading.wasHidden);
        EXPECT_LE(reading.firstSeen, 0.6f) << "it was not shown at once";
        EXPECT_LE(reading.elapsed, headline.seconds + 1.5f);
        // The notice, still due, is up whole again, and for all its time, however late the refusal came.
        Reading notice;
        watch(notice, Message_NoClear_Move, 60, true);
        EXPECT_FALSE(isShown(Message_NoClear_Move));
        EXPECT_GE(notice.seconds, noticeSeconds - 0.15f) << "read in steps of 0.1 s";
    } else
        EXPECT_TRUE(reading.wasHidden) << "it never met the notice";
}

struct MenuOver {
    std::string name;
    std::vector<std::string> steps;
};

void PrintTo(const MenuOver& menu, std::ostream* out)
{
    *out << menu.name;
}

class HeadlineUnderMenu : public HubTest, public testing::WithParamInterface<MenuOver> {};

// A menu that the player opened hides what came unasked, which keeps its own time there rather than wait for the
// player to close it: an achievement leaves after its time with the card or a menu still open.
TEST_P(HeadlineUnderMenu, KeepsItsOwnTime)
{
    for (const std::string& step : GetParam().steps)
        drive({step});
    driver::wait(1);
    constexpr float achievementSeconds = 8;
    showBriefly(Message_Achievement_Move, Message_Achievement_Text_03, "First win", achievementSeconds);
    Reading reading;
    watch(reading, Message_Achievement_Move, 30, true);
    EXPECT_TRUE(reading.wasHidden) << "the menu never hid it";
    EXPECT_FALSE(isShown(Message_Achievement_Move));
    EXPECT_LE(reading.elapsed, achievementSeconds + 1.5f);
}

INSTANTIATE_TEST_SUITE_P(EachMenu, HeadlineUnderMenu,
                         testing::Values(MenuOver{"SideMenu", {"tap Button_Top_Side"}},
                                         MenuOver{"Settings", {"tap Button_Top_Settings"}},
                                         MenuOver{"Card",
                                                  {"tap Button_Bottom_Squad", "until screen SQUAD", "tap Row_01/Button",
                                                   "until screen PLAYER"}}),
                         [](const testing::TestParamInfo<MenuOver>& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(
    EachHeadline, HeadlineUnderNotice,
    testing::Values(Headline{"Tip", &Message_Tip_Move, &Message_Tip_Text_02, 5},
                    Headline{"Achievement", &Message_Achievement_Move, &Message_Achievement_Text_03, 8},
                    Headline{"Warning", &Message_Warning_Move, &Message_Warning_Text, 1, true},
                    Headline{"LateWarning", &Message_Warning_Move, &Message_Warning_Text, 1, true, -1.5f}),
    [](const testing::TestParamInfo<Headline>& info) { return info.param.name; });

const std::vector<std::string> toSquad = {"tap Button_Bottom_Squad", "until screen SQUAD"};
const std::vector<std::string> toLeagues = {"tap Button_ChooseCountry_England", "tap Button_Continue", "wait 1",
                                            "tap Button_ChooseLeague_2"};

std::vector<std::string> fromSideMenu(std::string button)
{
    return {"tap Button_Top_Side", "tap " + button, "wait 1"};
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, NoticeOnScreen,
    testing::Values(
        Screen{"Hub", {}, "Button_Bottom_Squad"}, Screen{"Squad", toSquad, "Row_01/Button_Swap"},
        Screen{"Card",
               {"tap Button_Bottom_Squad", "until screen SQUAD", "tap Row_01/Button", "until screen PLAYER"},
               "Button_PlayerBack",
               Start::Hub,
               false,
               {"tap Button_PlayerBack"}},
        Screen{"Tactics",
               {"tap Button_Bottom_Tactics", "until screen TACTICS"},
               "Button_Tactics_Formation",
               Start::Hub,
               true},
        Screen{"Match", {"tap Button_Bottom_Match"}, "Button_MatchProceed"},
        Screen{"Club", {"tap Button_Bottom_Club"}, "Button_Bottom_Squad"},
        Screen{"Transfers",
               {"tap Button_Bottom_Transfers", "until screen TRANSFER"},
               "Button_TransfersSortBy_VALUE",
               Start::LeagueHub},
        Screen{"SideMenu", {"tap Button_Top_Side"}, "Button_Bottom_Squad", Start::Hub, false, {"tap Button_Top_Side"}},
        Screen{"Settings",
               {"tap Button_Top_Settings"},
               "Button_Settings_Options",
               Start::Hub,
               false,
               {"tap Button_Top_Settings"}},
        Screen{"Table", fromSideMenu("Button_Table"), "Button_Table_Close", Start::LeagueHub},
        Screen{"History", fromSideMenu("Button_History"), "Button_History_Close", Start::LeagueHub},
        Screen{"Fixtures", fromSideMenu("Button_Fixtures"), "Button_Fixtures_Close"},
        Screen{"Achievements", fromSideMenu("Button_Achievement"), "Button_Achievement_Close"},
        Screen{"Options", {"tap Button_Top_Settings", "tap Button_Settings_Options", "wait 1"}, "Button_Options_Close"},
        Screen{"Credits", {"tap Button_Top_Settings", "tap Button_Credits", "wait 1"}, "Button_CreditsEnd"},
        Screen{"ChooseCountry", {"tap Button_ChooseCountry_England"}, "Button_Continue", Start::LeagueChoice},
        Screen{"ChooseLeague", toLeagues, "Button_Continue", Start::LeagueChoice},
        Screen{"ChooseClub",
               {"tap Button_ChooseCountry_England", "tap Button_Continue", "tap Button_ChooseLeague_2",
                "tap Button_Continue", "until CHOOSE_TEAM", "wait 1", "tap Button_ChooseTeam_1"},
               "Button_Continue",
               Start::LeagueChoice},
        Screen{"Help", {"tap Button_Help", "wait 1"}, "Button_Bottom_Squad"},
        Screen{"QuickStart", {}, "Button_QuickStart", Start::Choice},
        Screen{"ChooseContinent",
               {"tap Button_ChooseTeam", "tap Button_Qualifying", "tap Button_Europe"},
               "Button_Continue",
               Start::Choice},
        Screen{"ChooseNation",
               {"tap Button_ChooseTeam", "tap Button_Finals", "tap Button_Continue", "until CHOOSE_TEAM_ZN", "wait 1",
                "tap text:Spain"},
               "Button_Continue",
               Start::Choice}),
    [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}
