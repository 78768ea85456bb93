/*
 * Checks what a logged message and a thrown error leave on the disk and on the screen. The fixture
 * puts the log file and the error reporter on one object and hands the reporter a dialog; a test
 * then logs or throws, and looks at Debug.log, the numbered reports, the dialog or the opened
 * links. The clock is set by hand, since time stamps and the spacing of reports depend on it.
 */
#include "engine/core/frame.h"
#include "engine/core/objects/stage.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "engine/system/runtime.h"
#include "engine/ui/graphics/image.h"
#include "menus/widgets/move.h"
#include "shell/debug_log.h"
#include "shell/diagnostics/error_report.h"
#include "shell/diagnostics/log_file.h"
#include "support/full_disk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class Diagnostics : public testing::Test {
protected:
    void SetUp() override
    {
        runtime::start();
        clocks::reset(10);
        dialog = stage::create("Dialog");
        dialog->add<ui::Image>();
        dialog->add<GUIMove_Script>(g_ScreenSide::TOP);
        Object& debug = stage::create("Debug");
        debug.add<Debug_LogToTextFile>();
        reporter = debug.add<Debug_ErrorReport_Script>(dialog);
        frame::run();
    }

    static void fail(const char* what)
    {
        // The guard stops the exception, so the test goes on and can look at what it left.
        logging::guarded("Test.fail", [what] { throw std::runtime_error(what); });
    }

    static std::filesystem::path report(int number)
    {
        return host::dataFolder() / fmt::format("ErrorReport_Logs/Game_{}.log", number);
    }

    Ref<Object> dialog;
    Ref<Debug_ErrorReport_Script> reporter;
};

TEST_F(Diagnostics, TheLogFileGetsWhatPassesThresholdAndFilter)
{
    Debug_Log::Out(2, "too fine");
    Debug_Log::Out(3, Debug_Log::GREEN, "kept {}", 1);
    Debug_Log::filter_text = "wanted";
    Debug_Log::Out(5, "filtered");
    // With this off, "plain" is expected in the file though it lacks the filter's text, and it
    // carries neither the prefix nor the colour tag.
    Game_GlobalVar::debugMessages = false;
    Debug_Log::Out(4, Debug_Log::RED, "plain");

    EXPECT_EQ(storage::read(host::dataFolder() / "Debug.log"),
              "\n2018-08-08 12:00:10 Log <color=green>kept 1</color>\n2018-08-08 12:00:10 plain");
}

TEST_F(Diagnostics, TheLogFileGoesOnOnceAFullDiskHasRoomAgain)
{
    onFullDisk([] { Debug_Log::Out(std::string(200, 'x'), 3); });
    Debug_Log::Out(3, "afterwards");
    EXPECT_THAT(storage::read(host::dataFolder() / "Debug.log"), testing::EndsWith("afterwards"));
}

TEST_F(Diagnostics, AnExceptionLeavesAReportAndOffersToMailIt)
{
    // Report 2 exists and 1 does not: the new one must become 3, neither filling the gap nor
    // overwriting.
    storage::write(report(2), "an older report");
    Debug_Log::Out(3, "just before");
    EXPECT_FALSE(dialog->isActive());
    fail("boom & bust");

    EXPECT_EQ(storage::read(report(2)), "an older report");
    EXPECT_THAT(storage::read(report(3)), testing::AllOf(StartsWith("Build date: "), HasSubstr("[LOG];just before\r\n"),
                                                         HasSubstr("[EXCEPTION];")));
    EXPECT_TRUE(dialog->isActive());

    reporter->OnClick_SendErrorReport_Yes();
    frame::runFor(1);
    // The ampersand of the error's text must arrive as %26, as a bare one would begin another
    // field of the mail link.
    EXPECT_THAT(host::openedLinks(),
                testing::ElementsAre(testing::AllOf(StartsWith("mailto:?"),
                                                    HasSubstr("?subject=Zorvane%20-%20error%20report&body="),
                                                    HasSubstr("boom%20%26%20bust"))));
}

TEST_F(Diagnostics, OffersComeAtGrowingIntervals)
{
    // Time, error text and the number of the newest report. After the first report 100 seconds are
    // too few and 390 enough; after the second 600 are too few and 620 enough. The "a" at 390
    // repeats the first text and adds none.
    const std::tuple<float, const char*, int> errors[] = {{10, "a", 1},  {110, "b", 1},  {390, "a", 1},
                                                          {400, "c", 2}, {1000, "d", 2}, {1020, "e", 3}};
    for (const auto& [time, what, reports] : errors) {
        clocks::reset(time);
        fail(what);
        EXPECT_TRUE(storage::exists(report(reports)) && !storage::exists(report(reports + 1))) << time;
    }
}

TEST(ErrorReport, ALongTextLosesItsOldestLinesOrElseItsFirstFifth)
{
    // 20,006 characters exceed the 16,384 allowed; without the line of a's 15,005 remain, which
    // fit.
    const std::string lines = std::string(5000, 'a') + "\n2018 " + std::string(15000, 'b');
    EXPECT_THAT(Debug_ErrorReport_Script::StringSizeLimit(lines, 16),
                testing::AllOf(HasSubstr("size limit of 16 kB.\n2018 bbb"), Not(HasSubstr("aa"))));
    // There is no line break to cut at here. One fifth less would still leave 80,000, so the
    // cutting has to go on until the text fits.
    EXPECT_LT(Debug_ErrorReport_Script::StringSizeLimit(std::string(100'000, 'x'), 16).size(), 17u * 1024);
}

}
