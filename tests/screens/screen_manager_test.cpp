/*
 * Drives the running game through its menus and checks which screen is open, whether the match is
 * paused and what the rows and figures show. Most steps go through drive(), whose text commands
 * tap, wait and expect; where a tap could not reach the code, a test calls the click handler or
 * the screen function directly. Tests often write to the shared career state (the Soccer globals
 * and the squad members) before opening a screen, because the screen is expected to take up those
 * values as it opens. Later expectations in a test therefore depend on the earlier steps, and the
 * order within a test matters.
 */
#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/economy.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "menus/actions/debug.h"
#include "menus/actions/outside_world.h"
#include "menus/actions/settings.h"
#include "menus/rows/fixture_row.h"
#include "menus/rows/history_row.h"
#include "menus/rows/ratings_row.h"
#include "menus/rows/squad_row.h"
#include "menus/widgets/button.h"
#include "menus/widgets/tactics_shirt.h"
#include "network/session.h"
#include "screens/all_screens.h"
#include "screens/hud/banners.h"
#include "screens/visibility.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

#include <ranges>

using namespace GUI_Manager;
using Football::Game_State;
using Football::Pitch_Length;

namespace {

// Adds to HubTest the two pieces of staging that several tests share: reaching half time, and
// finding the user's match of the first week.
class ScreenManager : public HubTest {
protected:
    // Sets the clock just short of the break, at 44.9, instead of playing the half, then waits for
    // the half-time message. The last step lets one more frame run before the caller looks at the
    // state. The assertion ends this helper, not the calling test.
    static void playToHalfTime()
    {
        driver::staging::kickOff();
        driver::wait(2);
        Soccer::matchCurrent->match_timer = 44.9f;
        ASSERT_TRUE(driver::waitUntil([] { return isShown(Message_HalfTime); }, 60));
        driver::step();
    }

    // Returns a reference into the calendar, so a test that writes the team names changes the
    // fixture the game itself will read. It relies on week 1 holding a match of the user's team.
    static Fixture& usersFixture()
    {
        return *std::ranges::find_if(Soccer::fixtures.fixtureList, [](const Fixture& fixture) {
            return fixture.weekNum == 1 && fixture.involves(Soccer::teamPlayer->team);
        });
    }
};

TEST_F(ScreenManager, EveryMenuStopsTheClockUntilItIsClosed)
{
    driver::staging::kickOff();
    // The same button opens its menu and closes it again, so one name serves both halves of the
    // loop.
    for (const std::string button : {"Top_Side", "Top_Settings", "Bottom_Squad", "Bottom_Tactics", "Bottom_Club"}) {
        SCOPED_TRACE(button);
        drive({"tap Button_" + button, "wait 0.1", "expect paused true"});
        // Read while the menu is open. A stopped clock keeps exactly the same value, which is why
        // the two floats can be compared for equality after the wait.
        const float minute = Soccer::matchCurrent->match_timer;
        driver::wait(2);
        EXPECT_EQ(Soccer::matchCurrent->match_timer, minute);
        drive({"tap Button_" + button, "wait 1", "expect paused false", "expect screen GAME"});
    }
    // The match button cannot join the loop above, because it is disabled while a match is being
    // played.
    EXPECT_EQ(gui_Button_BarBottom_Match->state, g_ButtonState::DISABLED);
}

TEST_F(ScreenManager, ADebugPauseEndsWithTheNextMenu)
{
    Game_GlobalVar::gameDebugPaused = 1;
    // The first tap opens the side menu and the second closes it. The debug pause has to be gone
    // by then, or the game would stay paused with no menu open.
    drive({"wait 1", "expect paused true", "tap Button_Top_Side", "wait 1", "tap Button_Top_Side", "wait 1",
           "expect paused false"});
}

TEST_F(ScreenManager, HalfTimePausesAndTheSecondHalfStillBegins)
{
    playToHalfTime();
    EXPECT_TRUE(Game_GlobalVar::gamePaused);
    // Half time stops the game through gamePaused alone; this second flag has to stay down.
    EXPECT_FALSE(guiScreen_pausePlayers);

    // Nothing is tapped here: the message has to give way to the second half by itself, and
    // passing 46 shows that the clock runs again after the break.
    EXPECT_TRUE(driver::waitUntil([] { return Soccer::matchCurrent->match_time > 46; }, 20));
}

TEST_F(ScreenManager, ARestartAtHalfTimeDoesNotPauseTheNextCareer)
{
    playToHalfTime();
    // The pause belongs to the match that is thrown away. If the restart left it standing, the
    // career begun by the next tap would open paused.
    GUI_OnClick::OnClick_RestartYes();
    drive({"tap Button_QuickStart", "until PRACTICE", "wait 1", "expect paused false"});
}

TEST_F(ScreenManager, EndingTheMatchAtHalfTimeDoesNotPauseTheHub)
{
    playToHalfTime();
    // The match ends while the half-time pause is still on, so the way through the results back to
    // the hub has to lift it.
    GUI_OnClick::OnClick_Debug_EndMatch();
    drive({"tap Button_Continue", "until SHOW_RESULTS", "tap Button_Continue", "tap? Button_AdsNo", "until PRACTICE",
           "wait 1", "expect paused false"});
}

TEST_F(ScreenManager, LeavingATwoPlayerMatchAtHalfTimeLiftsThePause)
{
    playToHalfTime();
    // The match was staged as an ordinary one; this flag is all that is set before the two-player
    // exit is taken.
    Soccer::isServer = true;
    GUI_OnClick::OnClick_MP_Quit();
    drive({"until PRACTICE", "wait 1", "expect paused false"});
}

TEST_F(ScreenManager, ATapOnTheFinalRatingsOpensNoCardThenOrLater)
{
    driver::staging::kickOff();
    GUI_OnClick::OnClick_Debug_EndMatch();
    drive({"until SHOW_RATINGS", "wait 2"});
    // The handler is called directly on the final ratings, where the row must not answer.
    gui_Row_Squad_RatingsList.at(3)->OnClick_Button();
    drive({"wait 1", "expect screen RATINGS", "tap Button_Continue", "until SHOW_RESULTS", "tap Button_Continue",
           "tap? Button_AdsNo", "until PRACTICE"});

    // A second match shows two things: the ignored tap was not kept for later, since the list
    // opens as RATINGS, and the same row does open a card while a match is on.
    driver::staging::kickOff();
    drive({"tap Button_Bottom_Squad", "wait 1", "expect screen RATINGS"});
    gui_Row_Squad_RatingsList.at(3)->OnClick_Button();
    drive({"wait 0.1", "expect screen PLAYER"});
}

TEST_F(ScreenManager, ADrinkOrASwapOnTheFinalRatingsKeepsTheWayOn)
{
    driver::staging::kickOff();
    GUI_OnClick::OnClick_Debug_EndMatch();
    drive({"until SHOW_RATINGS", "until reachable Button_Continue"});
    // Positions count from 0 and rows from 1, so this member stands in Row_02, whose drink button
    // is tapped next. The lowered fitness gives the drink something to restore.
    Soccer::positionsList.at(1).member->fitness = 50;

    drive({"tap Row_02/Button_Fitness", "wait 1", "expect drinks 0", "until reachable Button_Continue"});
    // A swap takes two taps, one on each of the rows that change places. Continue must be within
    // reach again afterwards, or the player would be stuck on the ratings.
    drive({"tap Row_03/Button_Swap", "tap Row_04/Button_Swap", "wait 1", "until reachable Button_Continue"});
    drive({"tap Button_Continue", "until SHOW_RESULTS"});
}

TEST_F(ScreenManager, TheBackKeyReturnsToTheListOnlyFromItsCard)
{
    // The club's screen is opened over the card. Escape must then lead to the game, not back to
    // the squad list from which the card was opened earlier.
    drive({"tap Button_Bottom_Squad", "wait 1", "tap Row_01", "wait 1", "expect screen PLAYER",
           "tap Button_Bottom_Club", "wait 1", "key Escape", "wait 1", "expect screen GAME",
           "expect not shown Screen_Squad"});

    // Here the card is still the open screen, so the same key returns to the list.
    drive({"tap Button_Bottom_Squad", "wait 1", "tap Row_02", "wait 1", "key Escape", "wait 1", "expect screen SQUAD"});

    // The squad during a match is the ratings list.
    driver::staging::kickOff();
    drive({"tap Button_Bottom_Squad", "until screen RATINGS", "tap Row_02", "until screen PLAYER", "key Escape",
           "wait 1", "expect screen RATINGS"});
    // The remembered screen is used up by the return; left standing, it could send a later Escape
    // to a list that was not open.
    EXPECT_EQ(prevScreen, g_GameState::NONE);
}

TEST_F(ScreenManager, APlaceholdersRowOffersNoDrinkAndNoCard)
{
    // The pointer shares the member with the squad, so turning it into a placeholder here changes
    // what the list will show. Its fitness of 50 rules out that the drink is missing merely
    // because none is needed.
    const MemberPtr placeholder = Soccer::positionsList.at(4).member;
    placeholder->dummy = true;
    placeholder->fitness = 50;
    drive({"tap Button_Bottom_Squad", "wait 1"});

    // Looks the row up by its member, as the test does not rely on where the list puts a
    // placeholder.
    const auto entry =
        std::ranges::find(gui_Screen_Squad_PlayerSelectRow, placeholder, &MemberRow<Row_Squad_Script>::player);
    ASSERT_NE(entry, gui_Screen_Squad_PlayerSelectRow.end());
    Row_Squad_Script& row = *entry->row;
    EXPECT_FALSE(isShown(stage::findIn<GUIButton_Script>(row.object(), "Button_Fitness")));

    const int drinks = Game_GlobalFunc::Drinks_Get();
    // The handlers are called directly, past the hidden button, so they have to turn the
    // placeholder away themselves. Drinks, fitness and the open screen all stay as they were.
    row.OnClick_FitnessDrink();
    row.OnClick_Button();
    driver::wait(1);
    EXPECT_EQ(Game_GlobalFunc::Drinks_Get(), drinks);
    EXPECT_EQ(placeholder->fitness, 50);
    EXPECT_EQ(Game_GlobalVar::currentGameState, g_GameState::SQUAD);
}

TEST_F(ScreenManager, TheFixturesOpenAtTheCurrentWeekAndTheScrollBarSpansTheSeason)
{
    const int lastWeek = Fixtures::GetLastFixture().weekNum;
    // Puts the career past the end of the calendar. The screen must hold to the last week: with a
    // last week of 30, week 33 still opens at 30.
    Soccer::saveData.weekNum = lastWeek + 3;
    screen_Fixtures(0, false);
    EXPECT_EQ(weekFixture, lastWeek);

    // The bar runs from the top down: the value 1 stands for week 1 and 0 for the last week.
    for (const auto& [value, week] : {std::pair(1.0f, 1), std::pair(0.0f, lastWeek)}) {
        gui_Screen_Fixtures_scrollBar->setValue(value);
        driver::step();
        EXPECT_EQ(weekFixture, week) << "scroll bar at " << value;
    }
}

TEST_F(ScreenManager, TheBenchKeepsItsPlacesOnlyWhileThereAreReservesToMoveUp)
{
    Team& team = *Soccer::teamPlayer;
    std::ranges::for_each(team.squad | std::views::filter([](const MemberPtr& member) { return member->subs; }) |
                              std::views::take(2),
                          [](const MemberPtr& member) { member->subs = false; });
    ASSERT_EQ(team.NumberSubs(), Team::benchSize - 2);
    // Two bench places are free now, and more than two reserves remain who could be moved up to
    // them.
    ASSERT_GT(team.NumberReserves(), 2);

    screen_Squad();
    // Turns a row number, counted from 1, into the list's index, so row 16 is entry 15.
    const auto entry = [](int row) { return gui_Screen_Squad_PlayerSelectRow.at(row - 1).player; };
    // These rows are the two freed places at the end of the bench. Placeholders marked as
    // substitutes hold them, which keeps the first real reserve in row 18 from seeming to sit on
    // the bench.
    for (const int row : {16, 17}) {
        ASSERT_TRUE(entry(row)) << "row " << row;
        EXPECT_TRUE(entry(row)->dummy && entry(row)->subs) << "row " << row;
    }
    ASSERT_TRUE(entry(18));
    EXPECT_TRUE(!entry(18)->dummy && entry(18)->isReservePlayer());

    // With the real reserves gone there is nobody to move up. Opening the screen again must then
    // drop the placeholders from the squad itself, not just hide their rows.
    std::erase_if(team.squad, [](const MemberPtr& member) { return !member->dummy && member->isReservePlayer(); });
    screen_Squad();
    driver::wait(1);
    EXPECT_EQ(std::ranges::count_if(team.squad, &Member::dummy), 0);
    const int listed = static_cast<int>(team.squad.size());
    // Rows beyond the squad must lose both their member and their place on the screen. With 20
    // members, for instance, rows 21 to 31 are checked.
    for (int row = listed + 1; row <= 31; ++row) {
        EXPECT_FALSE(entry(row)) << "row " << row;
        EXPECT_FALSE(isShown(gui_Row_Squad_List.at(row))) << "row " << row;
    }
}

TEST_F(ScreenManager, AWeekWithoutMatchesListsNone)
{
    // Makes sure that rows were showing before, so that the empty week has something to clear
    // away.
    drive({"tap Button_Top_Side", "tap Button_Fixtures", "wait 1", "expect shown Screen_Fixture/Row_02"});
    std::erase_if(Soccer::fixtures.fixtureList, [](const Fixture& fixture) { return fixture.weekNum == 2; });

    screen_Fixtures(2, true);
    driver::wait(1);
    EXPECT_TRUE(std::ranges::none_of(gui_Screen_FixturesRow | std::views::drop(1),
                                     [](const auto& row) { return isShown(row); }));
}

TEST_F(ScreenManager, OnlyADragFromAnOutfieldShirtSetsARun)
{
    drive({"tap Button_Bottom_Tactics", "wait 1"});
    // Finds the first shirt that meets the condition and relies on there being one.
    const auto shirtWhere = [](auto condition) {
        return *std::ranges::find_if(gui_Tactics_Shirts, [&](const auto& shirt) { return condition(*shirt); });
    };
    const auto keeper = shirtWhere([](auto& shirt) { return shirt.visible && shirt.listNumber == 0; });
    const auto defender = shirtWhere([](auto& shirt) { return shirt.visible && shirt.listNumber == 2; });
    const auto empty = shirtWhere([](auto& shirt) { return !shirt.visible; });
    // Stands in for the gesture by naming the object the drag began on and the one it ended on;
    // the step then lets the board act on the pair.
    const auto drag = [](const auto& from, const auto& to) {
        Game_GlobalVar::selectedObject_init = from->object().child("Tactics_Circle");
        Game_GlobalVar::selectedObject = to->object().child("Tactics_Circle");
        driver::step();
    };
    // A reference to the formation's own list, so each check below sees what the latest drag
    // wrote.
    const Tactic::Lengths& runs = Tactic::of(Soccer::saveData.formation).formation_length_attack;

    // The run goes into the slot of the shirt the drag began on, here 2, and takes its length from
    // the spot it ended on.
    drag(defender, empty);
    EXPECT_EQ(runs[2], empty->length);

    empty->listNumber = 2; // As it is left by another formation.
    // If the hidden shirt's number counted, this drag would write the keeper's length into slot 2;
    // the run set before has to survive.
    drag(empty, keeper);
    EXPECT_EQ(runs[2], empty->length);

    // Slot 0 is the keeper's, and a drag from his shirt leaves it without a run.
    drag(keeper, empty);
    EXPECT_EQ(runs[0], Pitch_Length::NONE);
    // Dropping a shirt on itself takes its run away again.
    drag(defender, defender);
    EXPECT_EQ(runs[2], Pitch_Length::NONE);
}

TEST_F(ScreenManager, PreMatchMarksTheUsersSideAndShowsAnUnknownOpponentByItsId)
{
    Fixture& fixture = usersFixture();
    // No team has this id, so the screen has no name to look up and must print the id itself. The
    // user's team is put away to show that the highlight follows the team and not the home side.
    fixture.teamHome = "ATLANTIS";
    fixture.teamAway = Soccer::teamPlayer->team;
    drive({"tap Button_Bottom_Match", "wait 1", "expect text ATLANTIS", "expect not shown Image_NoFixtureToday"});

    EXPECT_TRUE(Soccer::FixtureToday);
    EXPECT_EQ(Soccer::nextFixture.teamHome, "ATLANTIS");
    // The colour sits on the panel around the name, which is the parent of the text object.
    EXPECT_EQ(gui_Screen_Match_Away->object().parent()->get<ui::Image>()->color, Game_GlobalVar::ColorHighlight);
    EXPECT_EQ(gui_Screen_Match_Home->object().parent()->get<ui::Image>()->color, Game_GlobalVar::ColorPrimary);
}

TEST_F(ScreenManager, AnUnknownNationIsListedByItsIdButCannotBeChosen)
{
    // Two ids fill the first two buttons: the unknown one is shown but disabled, the known one
    // carries its id as identifier, and the third button, left over, is hidden.
    show_ChooseTeam_Team_ZN_Buttons({"ATLANTIS", Soccer::teamPlayer->team});
    const ButtonGroup& nations = gui_Screen_ChooseTeam_Team_ZN_Buttons;
    EXPECT_EQ(nations[0]->textMesh->text, "ATLANTIS");
    EXPECT_EQ(nations[0]->state, g_ButtonState::DISABLED);
    EXPECT_EQ(nations[1]->identifier, Soccer::teamPlayer->team);
    EXPECT_EQ(nations[2]->state, g_ButtonState::HIDDEN);
}

TEST_F(ScreenManager, TheHistoryScrollsToItsTwentyFifthSeasonInBothOrientations)
{
    // Thirty seasons, newest first, from 2047 down to 2018. The twenty-fifth is 2047 - 24 = 2023,
    // so 2022 is the first that must not appear.
    for (int year = 2047; year >= 2018; --year)
        Soccer::historyList.push_back({.year = year, .position = 1, .country = s_Country::ENGLAND, .league = 1});
    screen_History();
    for (const char* turn : {"resize 720x1280", "resize 1280x720"}) {
        drive({turn, "wait 2", "expect fits", "expect not text 2022"});
        // Several drags in a row make sure that the list reaches its end whichever way the screen
        // is turned.
        for (int drag = 0; drag < 5; ++drag)
            drive({"drag Screen_History/Viewport_Mask 0 180"});
        const ui::Box& window = *gui_Screen_History->object().get<ui::ScrollView>()->viewport;
        // Index 24 is the twenty-fifth row. Its lower edge may not lie below that of the viewport,
        // or the last season would stay partly cut off.
        EXPECT_GE(gui_Screen_HistoryRow.at(24)->row->box().area().bounds().yMin(), window.area().bounds().yMin());
    }
}

TEST_F(ScreenManager, ADrinkIsSavedAtOnce)
{
    const MemberPtr keeper = Soccer::positionsList.at(0).member;
    keeper->fitness = 50;
    drive({"tap Button_Bottom_Squad", "wait 2", "tap Row_01/Button_Fitness"});

    // Reads the squad back from the save with no further step in between. The loaded members are
    // separate objects, so the keeper is found by ID and not by pointer.
    const std::vector<MemberPtr> saved = Team::Load();
    const auto drinker = std::ranges::find(saved, keeper->ID, &Member::ID);
    ASSERT_NE(drinker, saved.end());
    // One drink adds 10 to the fitness of 50.
    EXPECT_EQ((*drinker)->fitness, 60);
}

TEST_F(ScreenManager, AFreeWeekGoesStraightToTheResults)
{
    Fixture& fixture = usersFixture();
    fixture.teamHome = Soccer::teamPlayer->team;
    // The bye stands in the opponent's place, so the week has a fixture but no match to play.
    fixture.teamAway = byeTeam;
    drive({"tap Button_Bottom_Match", "wait 1", "expect shown Image_NoFixtureToday", "tap Button_MatchProceed",
           "until SHOW_RESULTS 10"});
}

TEST_F(ScreenManager, TheClubsProfitAndCashReadRedBelowZeroGreenAboveAndPlainAtZero)
{
    using Game_GlobalVar::ColorNo, Game_GlobalVar::ColorYes;
    // Taken from a figure that is expected to keep its plain colour throughout, and read before
    // the first week is shown.
    const Color plain = gui_Screen_Club_CostsValue->color;
    struct Week {
        // Profit is income less costs and is coloured apart from the cash. In the third week 0 -
        // 50000 is a loss and reads red, while the cash of 20000 reads green.
        int income, costs, cash;
        Color profit, total;
    };
    // In this order: the profit counts from the loss to nothing in the last week.
    for (const Week& week : {Week{0, 50000, -20000, ColorNo, ColorNo}, Week{80000, 30000, 20000, ColorYes, ColorYes},
                             Week{0, 50000, 20000, ColorNo, ColorYes}, Week{0, 0, 20000, plain, ColorYes}}) {
        Soccer::saveData.weekly_Income = week.income;
        Soccer::saveData.weekly_Costs = week.costs;
        Soccer::saveData.cash = week.cash;
        drive({"tap Button_Bottom_Club", "wait 3"});
        for (const auto& [figure, shown] : {std::pair{gui_Screen_Club_Profit_Value, week.profit},
                                            std::pair{gui_Screen_Club_Total_Value, week.total}}) {
            EXPECT_EQ(figure->color, shown) << figure->text;
            // Deepened where the ground needs it, but still red or green.
            const Color drawn = figure->drawnColor();
            if (shown != plain) {
                // Checks both colours at once: red must outweigh green for ColorNo, and must not
                // for ColorYes.
                EXPECT_EQ(drawn.r > drawn.g, shown == ColorNo) << figure->text;
            }
        }
        EXPECT_EQ(gui_Screen_Club_CostsValue->color, plain) << "a cost is not a gain";
        // Closes the screen so that the next pass opens it afresh with the new figures.
        drive({"tap Button_Bottom_Club", "wait 1"});
    }
}

}
