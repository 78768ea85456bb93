/*
 * Takes the game from its start to a continued career or to the choice of a new one, and clears
 * the way for another begin on a restart. `OnBegin` loads teams, names and settings and sets the
 * screens up from them; `OnBeginEnd` then settles in `loadSave` whether the saved career goes on.
 * `Restart` drops what the old career left in memory, has the files cleared and posts `BEGIN`.
 * `OnBeginEnd` itself ends in `Restart` when it turns to a career's backup.
 */
#include "shell/startup/bootstrap.h"

#include "career/calendar/history.h"
#include "career/calendar/season.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/tournament/tournament.h"
#include "engine/core/objects/stage.h"
#include "engine/system/host.h"
#include "engine/ui/graphics/image.h"
#include "match/match_day.h"
#include "menus/actions/navigation.h"
#include "menus/widgets/button.h"
#include "menus/widgets/fade.h"
#include "network/session.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/scenery/earth.h"
#include "presentation/scenery/scenery.h"
#include "presentation/settings/draw_quality.h"
#include "presentation/settings/sliders.h"
#include "screens/bars.h"
#include "screens/career/club_screen.h"
#include "screens/career/fixtures_screen.h"
#include "screens/career/table_screen.h"
#include "screens/career/team_choice.h"
#include "screens/color_scheme.h"
#include "screens/gui_manager.h"
#include "screens/hud/banners.h"
#include "screens/notices.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "shell/flags/flags.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/scene_objects.h"
#include "shell/save/batch.h"
#include "shell/save/career_turn.h"
#include "shell/save/clearing.h"
#include "shell/save/club_names.h"
#include "shell/save/opening.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/startup/loading_screen.h"
#include "shell/texts/strings.h"
#include "squad/tactic.h"
#include "squad/team.h"

using namespace GUI_Manager;
using Football::Game_State;
using Game_GlobalVar::gameZenithMode;

namespace Soccer {
namespace {

// Goes by the mode alone, since `OnBeginEnd` has yet to settle whether a career is continued.
void loadTeams()
{
    if (!gameZenithMode) {
        League::LoadAllLeagues();
        return;
    }
    tournament = Tournament::Load();
    Tournament::LoadTournament();
    Tournament::replaceTeams_FinalsGroups();
}

void loadClubNames()
{
    if (save::clubNames.hasFile())
        edit_ClubNameList = Save_EditClubName::Load();

    // Tested and cleared in one step: left set, the flag would have the file recreated at the next
    // begin too, even after a good load.
    if (std::exchange(save::clubNames.corruptBackup, false)) {
        Debug_Log::Out(4, Debug_Log::ORANGE, "Soccer.OnBegin: Save_EditClubName is missing! Recreating file!{}",
                       save::clubNames.path_backup().string());
        Save_EditClubName::Save();
    }
    save::clubNames.restoreBackupIfUsed();
    Save_EditClubName::use_EditClubName();
}

void loadSettings()
{
    // With neither the archive nor its backup there is nothing to read, so the settings in memory
    // are written and a later start finds a file.
    if (save::settings.hasFile())
        saveSettings = Save_Settings::Load();
    else
        saveSettings.Save();

    // The device's language is only noted and logged here; the saved choice stays as it was
    // loaded.
    Game_GlobalVar::language_system = host::language();
    Debug_Log::Out(3, "Soccer.OnBegin: Device Language = {}, language in settings = {}",
                   Game_GlobalVar::language_system, saveSettings.setting_Language);
}

void openCareerChoice()
{
    post(gameZenithMode ? Game_State::CHOOSE_QUICK_START_ZN : Game_State::CHOOSE_COUNTRY);
    if (gameZenithMode)
        screen_ChooseTeam_Zenith();
    else
        screen_ChooseTeam();
    Game_GlobalFunc::ShowWarningNeedMouse();
}

void showToggle(const Ref<GUIButton_Script>& button, bool isOn)
{
    // A button in a state other than these two keeps it, so a setting never overwrites that state.
    if (button && (button->state == g_ButtonState::ON || button->state == g_ButtonState::OFF))
        button->state = isOn ? g_ButtonState::ON : g_ButtonState::OFF;
}

void forgetChoices()
{
    ChosenCountry = ChosenContinent_ZN = ChosenContinent_ZN_prev = s_Country::NONE;
    ChosenLeague = ChosenTeam = ChosenStartFinals_ZN = 0;
    ChooseQuickStart = ChosenStartFinals_ZN_prev = -1;
    ChosenTeam_ZN.clear();
    if (Earth)
        Earth->Focus_On_Continent();
}

}

void OnBegin()
{
    Game_GlobalFunc::showStadium(false);
    Game_GlobalFunc::flag_init();
    save::dropOwedWrites();
    // Career and settings records are read out of these archives, so they are opened before the
    // loads below.
    save::openArchives();
    Strings_Name::LoadPlayerNames();
    loadTeams();
    loadClubNames();
    loadSettings();

    // Comes after `loadSettings`, as the toggles are set from `saveSettings` and would otherwise
    // show values not yet loaded.
    Init_GUI();
    GUI_OnSlider::Init();
    GUI_OnSlider::SetDrawQuality();
    GUI_OnSlider::SetCamera("Soccer.OnBegin", true);
    GUI_OnSlider::SetStadium();
    ShowPitchAndPlayers(false);
}

// The backup is turned to only if `Read` said no, a career may be continued and a career record is
// there, so a start without one goes straight to the choice. Success restarts and returns at once,
// before a career screen is opened or the loading cover removed.
void OnBeginEnd()
{
    hide(Message_Tip, Message_Achievement, Message_Match, Message_HalfTime, Message_NoClear, Message_NoClear_Cash);
    screens_Off();
    bars_Off();
    Game_GlobalFunc::GameState(g_GameState::NONE);

    // What stands in the place of a career's file that cannot be replaced is not continued: were it refused again, the
    // start would turn in a circle.
    loadSave = save::mayContinueCareer() && Save_Data::Read();
    // A career record that is not of this game, as after damage, leaves a backup that may still be.
    if (!loadSave && save::mayContinueCareer() && save::holdsCareerRecord() &&
        save::turnToCareerBackup("OnBeginEnd", "save game does not match!!!"))
        return Restart({}, true);
    if (loadSave) {
        post(Game_State::START);
        // The list is loaded first because the dictionary is made from it. A new career does not
        // load it and takes `Init` instead.
        tacticsList = Tactic::Load();
        Tactic::convertListToDict();
        Tactic::InitTactic();
    } else {
        openCareerChoice();
        Tactic::Init();
    }

    gui_Screen_HideAll->setEnabled(false);
    gui_Screen_Fade->FadeIn(1, 0.5f);
    stage::destroy(stage::tryFind(loadingCoverName));
}

void Init_GUI()
{
    colorScheme();
    showToggle(guiBarSettings_Music, saveSettings.setting_Music);
    showToggle(guiBarSettings_SFX, saveSettings.setting_SoundFX);
    showToggle(guiBarSettings_AltPlayerColors, saveSettings.setting_AltPlayerColors);

    init_ChooseTeam_Team_ZN_Buttons();
    init_screen_Squad_Rows();
    init_screen_Squad_Ratings_Rows();
    init_screen_Transfers_Rows();
    init_screen_Table_Rows();
    init_screen_Fixtures_Rows();
}

void Restart(std::string_view reason, bool import)
{
    // Only the match lifts the half-time pause, and there will be no match to do so.
    Game_GlobalVar::gamePaused_Override = false;
    if (MP_Manager::isHostingOrJoining())
        LeaveFriendly();
    cameraOverride(false);
    // `OnBeginEnd` passes no reason, having given its own to `turnToCareerBackup`, so nothing is
    // logged here then.
    if (!reason.empty())
        Debug_Log::Out(reason, 4, nullptr, Debug_Log::RED);
    // The action is a toggle: at a tournament's end it would open the bar, and report that the user had.
    if (isShown(guiBarSettings))
        GUI_OnClick::OnClick_SettingsMenu();
    else
        clearScreens(true);
    forgetChoices();

    endSeason = false;
    // Only the lists in memory are emptied here, and neither is saved. The files are left to
    // `ClearFiles`, the one step that is given `import`.
    saveChanges.clear();
    historyList.clear();
    CostsValue_lerp = FeesOutValue_lerp = IncomeValue_lerp = MatchBonusValue_lerp = {};
    AdBonusValue_lerp = FeesInValue_lerp = Profit_Value_lerp = Total_Value_lerp = {};

    ClearFiles(import);
    // Dropped before `BEGIN` is posted, so that the next begin does not start out pointing at the
    // old career's team.
    teamPlayer = nullptr;
    post(Game_State::BEGIN);
    kickOffInit = false;
}

}
