/*
 * Presses the menus' buttons, either by calling their actions directly or by driving taps through
 * the screens, and checks the state, the screens and the saved files that result. Direct calls
 * reach actions even when their button is leaving or hidden, which is how double taps and
 * misplaced presses are tried. Taps need the button to be reachable, hence the waits while screens
 * move. What must last is read back from the disk and not from memory.
 */
#include "app/launch.h"
#include "career/economy.h"
#include "career/transfers.h"
#include "engine/core/objects/stage.h"
#include "engine/render/renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/system/host.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label_3d.h"
#include "menus/actions/continue_buttons.h"
#include "menus/actions/debug.h"
#include "menus/actions/match_flow.h"
#include "menus/actions/navigation.h"
#include "menus/actions/outside_world.h"
#include "menus/actions/settings.h"
#include "menus/tutorial/hand.h"
#include "menus/tutorial/tutorial.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "menus/widgets/tactics_shirt.h"
#include "screens/all_screens.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/globals/identity.h"
#include "shell/save/archive.h"
#include "shell/save/backups.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"
#include "support/hub_fixture.h"
#include "support/kill_at_change.h"

using namespace GUI_Manager;
using namespace GUI_OnClick;
using Football::Game_State;

namespace {

using MenuActions = HubTest;

TEST_F(MenuActions, ASecondTapOnALeavingButtonDoesNothing)
{
    Button_Continue_Move->Move(true);
    // The first tap sends the button away and raises the flag, which the check below uses up. The
    // second meets a button that is already leaving, so the flag must stay down.
    OnClick_Continue();
    EXPECT_TRUE(checkGameContinue(false, false));
    OnClick_Continue();
    EXPECT_FALSE(Game_GlobalVar::gameContinue);

    gui_Screen_Match_StartSeason_Button_Move->Move(true);
    OnClick_MatchStartSeason();
    EXPECT_EQ(Soccer::State, Game_State::PRACTICE_INIT);
    // Puts the state back, so that a second tap that still acted would show as PRACTICE_INIT.
    Soccer::post(Game_State::PRACTICE);
    OnClick_MatchStartSeason();
    EXPECT_EQ(Soccer::State, Game_State::PRACTICE);

    // This button is sent away beforehand, so even its first tap comes too late.
    gui_Screen_Match_EndSeason_Button_Move->Move(false);
    OnClick_MatchEndSeason();
    EXPECT_EQ(Soccer::State, Game_State::PRACTICE);
}

TEST_F(MenuActions, AWaitingStepGetsItsLostButtonBack)
{
    // Nobody has tapped yet, so the step may not go on, but asking brings the button back;
    // otherwise the tap on the next line could not reach it.
    EXPECT_FALSE(checkGameContinue(true, false));
    drive({"tap Button_Continue"});
    EXPECT_TRUE(checkGameContinue(true, false));
    EXPECT_FALSE(Game_GlobalVar::gameContinue);
}

TEST_F(MenuActions, TheSideAndSettingsButtonsCloseWhatTheyOpened)
{
    // The same action is pressed twice, with a second for the menu to move each time: the first
    // press opens it and the second returns to the game.
    for (const auto& [press, opened] :
         {std::pair(&OnClick_SideMenu, g_GameState::SIDE), std::pair(&OnClick_SettingsMenu, g_GameState::SETTINGS)}) {
        press();
        driver::wait(1);
        EXPECT_EQ(Game_GlobalVar::currentGameState, opened);
        press();
        driver::wait(1);
        EXPECT_EQ(Game_GlobalVar::currentGameState, g_GameState::GAME);
    }
}

TEST_F(MenuActions, TooSmallASquadIsFilledUpAndSentToTheSquadScreen)
{
    Team& team = *Soccer::teamPlayer;
    team.squad.resize(8);
    // The squad was cut directly, so the places have to be matched again with the members who are
    // left.
    Position::findMembers();

    drive({"tap Button_Bottom_Match", "wait 0.6", "expect screen SQUAD", "expect text Too few players"});
    EXPECT_EQ(team.NumberValidPlayers(), 11);

    // There are eleven footballers now, but not every place in the team is taken, so the second
    // tap is turned back for a different reason.
    drive({"wait 2", "tap Button_Bottom_Match", "wait 0.6", "expect screen SQUAD", "expect text empty place"});
}

TEST_F(MenuActions, PressingALessonsButtonEndsTheLessonCleanly)
{
    Save_Settings& settings = Soccer::saveSettings;
    const struct {
        // References, so that writing through a case changes the tutorial's own record and the
        // live settings, and not copies.
        Tutorial_Manager::Record& lesson;
        bool& isDone;
        Ref<GUIButton_Script> button;
        Ref<ui::Image> overlay;
        void (*press)();
    } cases[] = {
        {Tutorial_Manager::match, settings.tutorial_match, gui_Button_BarBottom_Match, gui_Screen_Tutorial_Buttons,
         OnClick_Match},
        {Tutorial_Manager::settings, settings.tutorial_settings, gui_Button_BarTop_Settings,
         gui_Screen_Tutorial_Buttons, OnClick_SettingsMenu},
        {Tutorial_Manager::help, settings.tutorial_help, gui_Button_Help, gui_Screen_Tutorial_Help, OnClick_Help},
    };
    for (const auto& [lesson, isDone, button, overlay, press] : cases) {
        SCOPED_TRACE(button->object().name);
        // Sets up by hand what a running lesson looks like: a hand in progress, a flashing button
        // and its overlay on screen.
        lesson = stage::create("Lesson").add<Tutorial_Hand_Script>();
        lesson->state = g_TutorialState::IN_PROGRESS;
        isDone = false;
        button->state = g_ButtonState::FLASHING;
        show(overlay);

        press();
        EXPECT_FALSE(Tutorial_Manager::isTutorialRunning(lesson));
        EXPECT_NE(button->state, g_ButtonState::FLASHING);
        EXPECT_FALSE(isShown(overlay));
        // The file equals the settings in memory, and isDone refers to those settings, so the two
        // checks together show that the lesson is saved as learnt.
        EXPECT_EQ(Save_Settings::Load(), settings);
        EXPECT_TRUE(isDone);
    }
}

TEST_F(MenuActions, ASquadShortOfElevenFilledWithYouthsIsSavedWholeOrNotAtAll)
{
    using Game_GlobalVar::saveFile;
    Team& club = *Soccer::teamPlayer;
    // Sells the first footballer who is no dummy until ten are left, one short of a team.
    while (club.NumberValidPlayers() >= Team::firstEleven)
        Transfers::playerSell(*std::ranges::find(club.squad, false, &Member::dummy));
    const std::string before = storage::read(saveFile.path());

    // Killed before each change to the disk in turn, the youths and their places in the eleven are there or not.
    for (int change = 1;; ++change) {
        // If the action makes three changes, for example, it is killed in rounds 1 to 3 and runs
        // to its end in round 4, where the loop stops.
        const bool wasKilled = isKilledAtChange(change, OnClick_Match);
        // Writes that were cut short are settled first, so the career is judged as it stands after
        // that.
        storage::finishWrites(save::journal(), {host::dataFolder(), save::keepFolder()});
        EXPECT_EQ(save::inspectCareer(saveFile.path()), save::Soundness::Sound) << "killed before change " << change;
        if (!wasKilled) {
            const auto squad = xml::fromText<std::vector<MemberPtr>>(saveFile.read("SQUAD.xml"));
            // Dummies do not count, so these are eleven real members in the saved squad.
            EXPECT_GE(std::ranges::count(squad, false, &Member::dummy), Team::firstEleven);
            break;
        }
        // Every round has to start from the same career, the one still short of footballers.
        storage::write(saveFile.path(), before);
    }
}

TEST_F(MenuActions, FindingTheHelpOrMatchButtonFirstSavesItsLessonAsLearnt)
{
    Save_Settings& settings = Soccer::saveSettings;
    // Saved as not learnt first, so that a later true in the file can only come from the button.
    settings.tutorial_help = settings.tutorial_match = false;
    settings.Save();

    OnClick_Help();
    EXPECT_TRUE(Save_Settings::Load().tutorial_help);
    OnClick_Match();
    EXPECT_TRUE(Save_Settings::Load().tutorial_match);
}

TEST_F(MenuActions, TwoPlayerButtonsActOnlyWhereTheyMakeSense)
{
    using enum Game_State;
    // Where from and to are the same, the button must be ignored: nobody hosts in the middle of a
    // match or joins while hosting.
    const struct {
        Game_State from;
        void (*press)();
        Game_State to;
    } cases[] = {
        {PRACTICE, OnClick_MP_HostInit, MP_HOST_INIT}, {PRACTICE, OnClick_MP_JoinInit, MP_JOIN_INIT},
        {PRACTICE, OnClick_MP_Quit, PRACTICE},         {IN_PROGRESS, OnClick_MP_HostInit, IN_PROGRESS},
        {IN_PROGRESS, OnClick_MP_Quit, IN_PROGRESS},   {MP_HOST, OnClick_MP_JoinInit, MP_HOST},
        {MP_HOST, OnClick_MP_Quit, MP_QUIT},           {MP_JOIN, OnClick_MP_Quit, MP_QUIT},
    };
    for (const auto& [from, press, to] : cases) {
        Soccer::post(from);
        // No frame passes between the press and the check, so the state seen is the one that the
        // action itself set.
        press();
        EXPECT_EQ(Soccer::State, to) << enumName(from);
    }
}

TEST_F(MenuActions, ASwitchIsSavedAtOnce)
{
    drive({"tap Button_Top_Settings", "tap Button_Settings_Music", "tap Button_Settings_AltPlayerColors"});
    const Save_Settings saved = Save_Settings::Load();
    EXPECT_FALSE(saved.setting_Music);
    // The sound effects were not touched, which shows that a tap saves its own switch and leaves
    // its neighbour alone.
    EXPECT_TRUE(saved.setting_SoundFX);
    EXPECT_TRUE(saved.setting_AltPlayerColors);
}

TEST_F(MenuActions, TheDebugCodeRevealsButtonsThatAllWork)
{
    // Their actions do not ask for the mode, so the buttons must.
    for (const Ref<GUIButton_Script>& button : stage::find("GUI_Overlay")->getAllBelow<GUIButton_Script>()) {
        const std::string& name = button->object().name;
        const bool isForDevelopers =
            name.find("Debug") != std::string::npos || name == "Button_Test" || name == "Button_ExportTeamNames";
        // A button named like a developer's tool must be marked debugOnly. The reverse is not
        // asked for, so others may be marked too.
        EXPECT_TRUE(button->debugOnly || !isForDevelopers) << name;
    }
    drive({"tap Button_Top_Settings", "wait 1", "expect not reachable Button_Debug_Draw",
           "expect not shown Button_Share"});
    EXPECT_FALSE(actOnCode("Smith"));
    EXPECT_TRUE(actOnCode(Game_GlobalVar::debugCode()));
    EXPECT_TRUE(Save_Settings::Load().debug_used);

    drive({"tap Button_Debug_Players", "wait 0.1", "expect shown FrameRate_Text", "expect shown Button_Share"});
    // Every button is tapped four times, so that one which cycles is also tried from the settings
    // its earlier taps led to.
    for (int round = 0; round < 4; ++round) {
        for (const std::string cycle : {"Draw", "Quality", "CameraEffects", "Vignette", "EndMatch"})
            drive({"tap Button_Debug_" + cycle});
    }
    // Leaving the mode hides its display again, and the taps on EndMatch must not have moved
    // practice to another state.
    drive({"tap Button_Debug", "wait 0.1", "expect state PRACTICE", "expect not shown FrameRate_Text"});
}

TEST_F(MenuActions, TheBoardShowsTheElevenAgainInTheNextCareer)
{
    const auto shownShirts = [] {
        // The list can hold empty entries, so each shirt is tested before it is used. The flag and
        // the display must both say that it is visible.
        return std::ranges::count_if(
            gui_Tactics_Shirts, [](const auto& shirt) { return shirt && shirt->visible && isShown(shirt->shirt); });
    };
    drive({"tap Button_Bottom_Tactics", "wait 1"});
    EXPECT_EQ(shownShirts(), 11);

    GUI_OnClick::OnClick_RestartYes();
    drive({"until CHOOSE_QUICK_START_ZN", "wait 1"});
    // The board has to be empty in between; otherwise eleven shirts left over from the old career
    // would pass the last check.
    EXPECT_EQ(shownShirts(), 0);
    drive({"tap Button_QuickStart", "until PRACTICE", "tap Button_Bottom_Tactics", "wait 1"});
    EXPECT_EQ(shownShirts(), 11);
}

TEST_F(MenuActions, TheRatingsAfterTheMatchKeepTheWayOnWhateverIsTapped)
{
    driver::staging::kickOff();
    OnClick_Debug_EndMatch();
    drive({"until SHOW_RATINGS", "until reachable Button_Continue"});
    // A tired footballer gives the fitness button something to act on.
    gui_Screen_Squad_Ratings_PlayerSelectRow.at(1).player->fitness = 50;

    for (const std::string action : {"tap Row_02/Button_Fitness", "tap Row_03/Button_Swap", "tap Row_04/Button_Swap",
                                     "key Escape", "resize 1280x720"}) {
        // Names the action in any failure, since all five share the same expectations.
        SCOPED_TRACE(action);
        drive({action, "wait 1.5", "expect state SHOW_RATINGS", "expect reachable Button_Continue"});
    }
    EXPECT_EQ(Game_GlobalFunc::Drinks_Get(), 0);
    drive({"tap Button_Continue", "until SHOW_RESULTS"});
}

TEST_F(MenuActions, DuringAReplayTheBoardShowsTheSubstituteWhoCameOn)
{
    driver::staging::kickOff();
    drive({"resize 1280x720", "tap Button_Bottom_Squad", "until screen RATINGS", "tap Row_03/Button_Swap",
           "tap Row_13/Button_Swap", "wait 1", "tap Button_Bottom_Tactics", "wait 1"});
    // Rows count from one and the lists from zero, so Row_03 is entry 2. The substitution shows
    // only in the match's own list, while positionsList keeps the usual eleven.
    const int substitute = Soccer::positionsList_MatchOnly.at(2).member->squadNum;
    // If both had the same number, the shirt could not tell which list the board uses.
    ASSERT_NE(substitute, Soccer::positionsList.at(2).member->squadNum);

    Soccer::post(Game_State::REPLAY_INIT);
    // One step lets the board follow the new state before its shirts are read.
    driver::step();
    const auto shirt = std::ranges::find_if(
        gui_Tactics_Shirts, [](const auto& each) { return each && each->visible && each->listNumber == 2; });
    ASSERT_NE(shirt, gui_Tactics_Shirts.end());
    EXPECT_EQ(stage::findIn<Label3D>((*shirt)->object(), "Tactics_Text_Number")->text, std::to_string(substitute));
}

TEST_F(MenuActions, ATournamentsClubsCannotBeRenamed)
{
    // Opens the first club in the table, where the field for its name must not appear.
    drive({"tap Button_Top_Side", "tap Button_Table", "wait 1", "tap Row_01", "wait 0.5",
           "expect not shown InputField_ClubName"});
}

class LeagueActions : public HubTest {
protected:
    // Replaces the set-up of HubTest entirely, so these tests start in a league's hub.
    void SetUp() override { openLeagueHub(); }
};

TEST_F(LeagueActions, AMarketPlayersNewNameIsKeptWithTheMarket)
{
    // The second tap on Button_Player_Name ends the editing that the first one began.
    drive({"wait 1", "tap Button_Bottom_Transfers", "wait 1", "tap Row_02/Button", "until screen PLAYER",
           "tap Button_Player_Name", "tap InputField_FirstName", "type Ziggy", "tap Button_Player_Name"});
    ASSERT_TRUE(Soccer::selectedPlayer);
    const int renamed = Soccer::selectedPlayer->ID;

    // The market is loaded afresh, so a name changed only in memory would not be found. The
    // footballer is looked up by ID, which the new name leaves as it was.
    const Transfers::Members market = Transfers::Load();
    const auto found = std::ranges::find(market, renamed, [](const MemberPtr& member) { return member->ID; });
    ASSERT_NE(found, market.end());
    EXPECT_EQ((*found)->nameFirstUserEdit, "Ziggy");
}

}
