/*
 * Drives the running game to check how news about saves reaches the player through one notice
 * panel: its wording, language, order, time on show and place. Some tests tell a piece of news and
 * run the game until the panel shows it; others ask saveNewsText for the wording alone and need no
 * panel. The panel, its text, the save settings and the save data are globals, which the tests set
 * and read directly. The panel follows as the game runs, so a wait comes between telling news and
 * reading it.
 */
#include "driver/hands.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "screens/notices.h"
#include "screens/save_news.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "support/hub_fixture.h"

#include <gmock/gmock.h>

using namespace GUI_Manager;
using save::News;
using testing::HasSubstr;
using testing::Not;

namespace {

using SaveNews = HubTest;

bool isNoticeUp()
{
    return isShown(Message_NoClear_Move);
}

std::string notice()
{
    return isNoticeUp() ? Message_NoClear_Text->text : std::string();
}

/// Runs until the notice on show has slid away or given way to another, and says how long that took.
float secondsUntilGone()
{
    const std::string shown = notice();
    float seconds = 0;
    // The notice is known by its text, so a change of language ends the count as surely as a new
    // piece of news. The 60 seconds keep a notice that never leaves from hanging the test.
    while (notice() == shown && seconds < 60) {
        driver::step();
        // Counts each step as a thirtieth of a second, so 90 steps make 3 seconds.
        seconds += 1.0f / 30;
    }
    return seconds;
}

TEST_F(SaveNews, IsShownOnceInThePlayersLanguageLongEnoughToBeReadAndHoldsNothing)
{
    Soccer::saveSettings.setting_Language = g_Localization::RUSSIAN;
    save::tell(News::SaveFailed, 0, "/home/player/saves");
    driver::wait(1);

    EXPECT_EQ(notice(), "Игре не удалось сохранить данные в /home/player/saves. Сыгранное после последнего сохранения "
                        "может быть потеряно.");
    EXPECT_FALSE(Game_GlobalVar::gamePaused);
    // The language changes while the notice is up, and one step is enough for the text to follow.
    Soccer::saveSettings.setting_Language = g_Localization::GREEK;
    driver::step();
    EXPECT_THAT(notice(), testing::StartsWith("Το παιχνίδι δεν μπόρεσε να αποθηκεύσει στο /home/player/saves."));
    // Across a change of screen too.
    drive({"tap Button_Bottom_Squad", "until screen SQUAD"});
    EXPECT_THAT(notice(), HasSubstr("/home/player/saves"));

    // Part of the notice's time has already run by now, hence the second taken off.
    EXPECT_GE(secondsUntilGone(), readingTime(Message_NoClear_Text->text) - 1);
    // The same news a second time must bring up nothing, even after 20 seconds.
    save::tell(News::SaveFailed, 0, "/home/player/saves");
    driver::wait(20);
    EXPECT_FALSE(isNoticeUp());
}

TEST_F(SaveNews, PiecesFollowOneAnotherAndSayWhatWasKept)
{
    save::tell(News::CareerFromBackup, 7);
    save::tell(News::SettingsBegunAnew);
    // A second piece of the same kind, differing only in its week: it neither replaces the 7 on
    // show nor gets a turn, so just two notices follow.
    save::tell(News::CareerFromBackup, 9);
    driver::wait(1);

    EXPECT_THAT(notice(), HasSubstr("brought back from its backup, as it stood in week 7."));
    // Called only to run the game up to the next notice; the time is not needed.
    secondsUntilGone();
    driver::wait(1);
    EXPECT_EQ(notice(), Strings::getString("S_SaveNews_SettingsBegunAnew"));
    secondsUntilGone();
    driver::wait(1);
    EXPECT_FALSE(isNoticeUp());
}

TEST_F(SaveNews, WithoutAToldWeekNamesTheWeekOfTheOpenCareer)
{
    Soccer::saveData.weekNum = 4;
    save::tell(News::CareerFromBackup);
    driver::wait(1);
    EXPECT_THAT(notice(), HasSubstr("as it stood in week 4."));
}

// The start hides every notice when it opens the career; an advert's notice takes the same panel.
TEST_F(SaveNews, ComesBackWhenItLosesThePanelBeforeItHasBeenRead)
{
    save::tell(News::CareerBegunAnew);
    driver::wait(1);
    const std::string news = notice();
    ASSERT_THAT(news, HasSubstr("lost"));

    // Hidden from outside, not by running out its time, so the news still counts as unread and
    // must return within the second.
    hide(Message_NoClear);
    driver::wait(1);
    EXPECT_EQ(notice(), news);

    showBriefly(Message_NoClear_Move, Message_NoClear_Text, Strings::getString("S_AdsSkipped"), 3);
    driver::wait(1);
    EXPECT_EQ(notice(), Strings::getString("S_AdsSkipped"));
    secondsUntilGone();
    driver::wait(1);
    EXPECT_EQ(notice(), news);
}

TEST_F(SaveNews, ShowsAPlaceAsItIsWrittenAndOnlyWhatCanBeRead)
{
    // Turned on beforehand, so that the check at the end proves that telling the news turns it
    // off.
    Message_NoClear_Text->style.hasMarkup = true;
    // Markup stays as written, and each control character or invalid byte becomes one question
    // mark. A long place keeps its end: the last one has 1 + 300 + 8 = 309 characters and is shown
    // as 3 dots, 109 letters and the 8 of the last folder, 120 in all. The two adjacent literals
    // keep the question marks and the slash from forming a trigraph.
    const struct {
        std::string where, shown;
    } places[] = {
        {"/saves/<b>mine</b>", "/saves/<b>mine</b>"},
        {"/saves/a\nb\tc\x7f", "/saves/a?b?c?"},
        {"/saves/\xff\xfe/x", "/saves/?"
                              "?/x"},
        {"/" + std::string(300, 'a') + "/zorvane", "..." + std::string(109, 'a') + "/zorvane"},
    };
    for (const auto& [where, shown] : places) {
        SCOPED_TRACE(where);
        const std::string text = saveNewsText({News::CareerUnreadable, 0, where});
        // The words on both sides pin down the whole place, so nothing extra before or after it
        // can slip through.
        EXPECT_THAT(text, HasSubstr("in " + shown + ". It has"));
    }

    save::tell(News::CareerFileStuck, 0, "/saves/<b>SAVE_GAME.sav</b>");
    driver::wait(1);
    EXPECT_FALSE(Message_NoClear_Text->style.hasMarkup);
    EXPECT_THAT(notice(), HasSubstr("<b>SAVE_GAME.sav</b>"));
}

TEST_F(SaveNews, NamesTheSavesFolderWhenTheTellerDidNot)
{
    // A failed save names the folder, while a stuck career file is named by its full path.
    const std::string folder = Game_GlobalVar::saveFile.path().parent_path().string();
    EXPECT_THAT(saveNewsText({News::SaveFailed}), HasSubstr("save to " + folder + "."));
    EXPECT_THAT(saveNewsText({News::CareerFileStuck}), HasSubstr(Game_GlobalVar::saveFile.path().string()));
    EXPECT_THAT(saveNewsText({News::CareerUnreadable}), Not(HasSubstr("{0}")));
}

// Settings that cannot be read put no career at stake, and the notice says what the run plays with instead.
TEST_F(SaveNews, TellsSettingsThatCannotBeReadAsSettings)
{
    const std::string where = "/saves/Keep/SAVE_SETTINGS.sav";
    for (const auto& [news, playsWith] : {std::pair{News::SettingsUnreadable, "their backup"},
                                          std::pair{News::SettingsUnreadableNoBackup, "the default settings"}}) {
        const std::string text = saveNewsText({news, 0, where});
        EXPECT_THAT(text, HasSubstr("your settings in " + where));
        EXPECT_THAT(text, HasSubstr("plays with " + std::string(playsWith)));
        EXPECT_THAT(text, HasSubstr("will not be kept"));
        EXPECT_THAT(text, Not(HasSubstr("career")));
    }
}

bool overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons: rectangles that only share an edge, such as 0 to 10 and 10 to 20, do not
    // overlap.
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

// A career begun anew is told at the team choice, whose choices stand where the notice lies on the hub.
TEST(SaveNewsAtTheTeamChoice, LeavesTheChoicesClearEitherWayUp)
{
    driver::staging::openChoice(3);
    save::tell(News::CareerBegunAnew);
    for (const Size& size : {Size{720, 1280}, Size{1280, 720}}) {
        driver::resize(size);
        driver::wait(2.5f);
        // Without a notice on show, the overlap checks below would prove nothing.
        ASSERT_THAT(notice(), HasSubstr("lost")) << size.x;
        const Rect news = ui::areaOf(Message_NoClear->object()).bounds();
        for (const std::string_view button : {"Button_QuickStart", "Button_ChooseTeam"})
            EXPECT_FALSE(overlap(news, ui::areaOf(*stage::find(button)).bounds())) << button << " " << size.x;
    }
}

}
