#include "driver/eyes.h"
#include "driver/hands.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/inspect.h"
#include "menus/widgets/move.h"
#include "menus/widgets/tactics_shirt.h"
#include "presentation/camera/cameras.h"
#include "screens/notices.h"
#include "screens/squad/tactics_screen.h"
#include "screens/visibility.h"
#include "shell/save/news.h"
#include "support/hub_fixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace GUI_Manager;

namespace {

using NoticeOnBoard = HubTest;

bool contains(const Rect& rect, Vec2 point)
{
    return point.x >= rect.xMin() && point.x <= rect.xMax() && point.y >= rect.yMin() && point.y <= rect.yMax();
}

// The news that a save failed stays up for many seconds: on the tactics board it must leave every place where a
// player is dragged to or from, and every control, within reach.
TEST_F(NoticeOnBoard, LeavesEveryPlaceOfTheBoardAndEveryControlWithinReach)
{
    drive({"tap Button_Bottom_Tactics", "until screen TACTICS"});
    save::tell(save::News::SaveFailed, 0, "/home/player/a folder with a rather long name/saves");
    for (const Size& window : {Size(720, 1280), Size(1280, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", window.x, window.y));
        driver::resize(window);
        driver::wait(1.5f);
        ASSERT_TRUE(isShown(Message_NoClear_Move));

        const Rect notice = Message_NoClear->box().area().bounds();
        ASSERT_FALSE(gui_Tactics_Shirts.empty());
        for (const auto& place : gui_Tactics_Shirts) {
            const Vec3 seen = Soccer::Object_GUI_Tactics_Camera->worldToScreen(place->shirt->object().position());
            EXPECT_FALSE(contains(notice, {seen.x, seen.y})) << place->object().name << " lies under the notice";
        }
        std::vector<std::string> controls, covered;
        for (const ui::ShownObject& shown : ui::shownObjects()) {
            const Rect under = ui::overlapOf(notice, shown.visibleRect);
            if (shown.isTappable)
                controls.push_back(shown.object->path());
            if (shown.isTappable && under.width > 0 && under.height > 0)
                covered.push_back(shown.object->path());
        }
        EXPECT_THAT(controls, testing::Contains(testing::HasSubstr("Button_Tactics_Formation")));
        EXPECT_THAT(covered, testing::IsEmpty());
        EXPECT_TRUE(driver::textsThatDoNotFit().empty()) << testing::PrintToString(driver::textsThatDoNotFit());
    }
}

}
