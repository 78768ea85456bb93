/*
 * Runs the screens on which a club is managed: squad, tactics, market, player card and league
 * table. The handlers hand each other little and work on shared state instead:
 * `Soccer::selectedPlayer` is whom the card, the name edit and the transfer dialog are about, and
 * `leagueTable` gives the club behind a table row. A transfer takes two presses, one that checks
 * and asks, and one that carries it out for the player selected by then. Renames and a change of
 * formation each touch more than one saved thing, so a `save::Batch` holds them together.
 */
#include "menus/actions/management.h"

#include "career/economy.h"
#include "career/leagues/league.h"
#include "career/transfers.h"
#include "engine/text/typed_text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/gestures/back_key.h"
#include "menus/actions/click.h"
#include "menus/actions/debug.h"
#include "menus/rows/table_row.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "screens/career/club_screen.h"
#include "screens/career/table_screen.h"
#include "screens/notices.h"
#include "screens/squad/ability_icons.h"
#include "screens/squad/player_card.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/tactics_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/audio_manager.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/data_text.h"
#include "shell/save/batch.h"
#include "shell/save/club_names.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <algorithm>

using namespace GUI_Manager;

namespace GUI_OnClick {
namespace {

/// A panel on its way out counts as closed, so that its button brings it back.
bool isOpen(const Ref<GUIMove_Script>& panel)
{
    return isShown(panel) && !isLeaving(panel);
}

// Abilities and attributes share this one panel, so a new explanation takes the place of the last.
// It leaves by itself after three seconds.
void explain(std::string_view helpKey, AbilityIcon icon)
{
    constexpr float readingSeconds = 3;
    gui_Screen_Player_Special_Text->text = Strings::getString(helpKey);
    gui_Screen_Player_Special_Icon->sprite = abilitySprite(icon);
    slideIn(gui_Screen_Player_Special_Message);
    gui_Screen_Player_Special_Message->WaitThenExit(readingSeconds);
}

bool isOwn(const Member& member)
{
    return member.team == Soccer::teamPlayer->team;
}

/// The text key of what stands in the way of buying him; empty when nothing does.
std::string_view obstacleToBuying(const Member& member)
{
    // Empty places are no players: one who joins takes one of them.
    if (Soccer::teamPlayer->NumberValidPlayers() >= Team::maxSquad)
        return "S_Transfers_TooManyPlayers";
    // Cash equal to his value is enough. Room in the squad is looked at first, so a full squad
    // without cash is told about the squad.
    return Game_GlobalFunc::Cash_Get() < member.value ? "S_Transfers_NoCash" : "";
}

/// A player on the market keeps his new name there, until a club buys him with it.
void saveNameOf(const MemberPtr& member)
{
    const save::Batch batch;
    Soccer::teamPlayer->Save();
    if (std::ranges::count(Soccer::transferList, member) > 0)
        Transfers::Save();
}

void closeClubEdit(const Row_Table_Script& row)
{
    hide(row.editClubName, row.editClubName_FinishEdit);
}

/// An empty name gives the club its own back.
void renameClub(Team& club, const std::string& typed)
{
    const std::string& name = typed.empty() ? club.name_default : typed;
    // Nothing is written when the name stays as it was, as when an empty field is committed for a
    // club that bears its own name already.
    if (name == club.name)
        return;

    // The name and the league that shows it are one step.
    const save::Batch batch;
    club.name = name;
    if (typed.empty())
        Save_EditClubName::remove_EditClubName(club.team, true);
    else
        Save_EditClubName::add_EditClubName(club.team, typed);
    Soccer::currentLeague->Save();
}

/// Takes what was typed in the row's open field for the club that the row shows, then closes the field.
void commitClubEdit(Row_Table_Script& row)
{
    // Empties the field while reading it, so that the same text cannot be taken twice.
    const std::string typed = std::exchange(row.editClubName->text, {});
    // Rows count from 1 and the table from 0: row 1 shows `leagueTable[0]`. A row with no club
    // behind it drops the text. The code is looked for before the text is cleaned, so it is
    // compared just as it was typed.
    if (!actOnCode(typed) && row.rowNumber >= 1 && row.rowNumber <= std::ssize(leagueTable))
        renameClub(*leagueTable[row.rowNumber - 1], typing::cleaned(typed, Save_EditClubName::longestName));
    closeClubEdit(row);
}

}

void OnClick_Squad()
{
    using enum Football::Game_State;
    Clicked();
    // In the first four states a press clicks and does nothing more. While a match is played,
    // replayed or just over, it toggles the ratings; in any other state, the full squad screen.
    switch (Soccer::State) {
    case MATCH_INIT:
    case KICK_OFF_WAIT:
    case REPLAY_INIT:
    case MATCH_OVER_INIT: break;
    case KICK_OFF:
    case IN_PROGRESS:
    case REPLAY:
    case MATCH_OVER: toggleScreen(isShown(gui_Screen_Squad_Ratings), [] { screen_Squad_Ratings(false); }); break;
    default: toggleScreen(isShown(gui_Screen_Squad), screen_Squad);
    }
}

void OnClick_Tactics()
{
    Clicked();
    toggleScreen(isShown(gui_Screen_Tactics), screen_Tactics);
}

void OnClick_Transfers()
{
    Clicked();
    toggleScreen(isShown(gui_Screen_Transfers), screen_Transfers);
}

void OnClick_Club()
{
    Clicked();
    toggleScreen(isShown(gui_Screen_Club), screen_Club);
}

void OnClick_History()
{
    Clicked();
    toggleScreen(isShown(gui_Screen_History), screen_History);
}

void OnClick_PlayerBack()
{
    Clicked();
    Soccer::BackButton();
}

void OnClick_Player_Name()
{
    Clicked();
    // Noted before anything changes: the same press commits an open edit and closes it, or opens a
    // closed one.
    const bool wasOpen = isShown(gui_Screen_Player_FirstName);
    // A code in the first-name field is acted on instead of the names: the edit closes and the
    // player keeps the name he had.
    if (wasOpen && Soccer::selectedPlayer && !actOnCode(gui_Screen_Player_FirstName->text)) {
        Soccer::selectedPlayer->setNameEdits(gui_Screen_Player_FirstName->text, gui_Screen_Player_Surname->text);
        saveNameOf(Soccer::selectedPlayer);
    }
    showPlayerNameEdit(!wasOpen);
}

void OnClick_Player_Ability(GUIButton_Script& button)
{
    Clicked();
    // With no player selected, or no ability under that number, the press only clicks.
    if (const Abilities* ability = Soccer::selectedPlayer ? Soccer::selectedPlayer->special(button.number()) : nullptr)
        explain(ability->helpStringID, ability->getAbilityIcon());
}

void OnClick_Player_Attribute(GUIButton_Script& button)
{
    Clicked();
    // Buttons count from 1 and the table from 0: button 1 explains `attributeLooks[0]`. A number
    // outside the table is ignored.
    if (const int number = button.number(); number >= 1 && number <= std::ssize(attributeLooks))
        explain(fmt::format("S_Attribute_{}_H", attributeLooks[number - 1].name), attributeLooks[number - 1].icon);
}

void OnClick_Tactics_Formation()
{
    Clicked();
    if (isOpen(gui_Formation_Move))
        slideOut(gui_Formation_Move);
    else
        slideIn(gui_Formation_Move);

    clearButtons(gui_Formation_Buttons);
    const std::size_t current = static_cast<std::size_t>(Soccer::saveData.formation);
    // A saved formation beyond the identifiers is held to the index just past their end. The
    // buttons therefore need one entry more than the identifiers.
    gui_Formation_Buttons.at(std::min(current, formationIdentifiers.size()))->state = g_ButtonState::HIGHLIGHTED;
}

void OnClick_Tactics_Formation_Back()
{
    Clicked();
    if (isOpen(gui_Formation_Move))
        slideOut(gui_Formation_Move);
}

void OnClick_Tactics_Formation_Pick(GUIButton_Script& button)
{
    Clicked();
    clearButtons(gui_Formation_Buttons);
    button.state = g_ButtonState::HIGHLIGHTED;

    // The place in the list is the value of the enum, so both must keep the same order: the third
    // identifier gives the formation with value 2. An identifier that is not listed gives
    // four-four-two.
    const auto picked = std::ranges::find(formationIdentifiers, button.identifier);
    const auto formation = picked == formationIdentifiers.end()
                               ? Football::Formation::FOUR_FOUR_TWO
                               : static_cast<Football::Formation>(picked - formationIdentifiers.begin());
    Soccer::saveData.formation = formation;
    Tactic::currentPlayerTactic = Tactic::find(formation);
    Debug_Log::Out(3, "GUI_OnClick.OnClick_Tactics_Formation_Pick: new tactic = {}", Tactic::of(formation).name);

    // The line-up and the formation chosen for it are one step. `saveData` already holds the new
    // formation here, so that is what gets saved.
    const save::Batch batch;
    Soccer::teamPlayer->AssignFormation(formation, Soccer::teamPlayer->match_Var.pitchHalf);
    Soccer::saveData.Save();
    slideOut(gui_Formation_Move);
}

void OnClick_TransfersSortBy(GUIButton_Script& button)
{
    Clicked();
    // The order is set before the screen is shown again, so that the market appears in it.
    Soccer::sort_TransferList = Game_GlobalFunc::convertStringToEnum<Football::Player_SortBy>(button.identifier);
    screen_Transfers();
}

void OnClick_TransferButton()
{
    Clicked();
    const MemberPtr& member = Soccer::selectedPlayer;
    if (!member)
        return;

    // An own player skips the check, since selling needs neither room nor cash. For any other, a
    // warning takes the place of the dialog. An empty key means that nothing stands in the way.
    if (const std::string_view obstacle = isOwn(*member) ? "" : obstacleToBuying(*member); !obstacle.empty()) {
        message_Warning(obstacle);
    } else if (isOpen(GUIDialogBox_Transfers_Move)) {
        // A second press on the button takes the question back without an answer.
        slideOut(GUIDialogBox_Transfers_Move);
    } else {
        GUIDialogBox_Transfers_TextMain->text =
            fmt::format("{} {} {}", Strings::getString(isOwn(*member) ? "S_Transfers_Sell" : "S_Transfers_Purchase"),
                        member->getName(), Strings::getString("S_Transfers_For"));
        GUIDialogBox_Transfers_TextCost->text = Game_GlobalFunc::convertToCurrency(member->value, false, false) + "?";
        slideIn(GUIDialogBox_Transfers_Move);
    }
}

void OnClick_TransferYes()
{
    // A second tap on the leaving dialog would sell the player who has just been bought.
    if (isLeaving(GUIDialogBox_Transfers_Move))
        return;

    Clicked();
    slideOut(GUIDialogBox_Transfers_Move);
    // A copy, so that the deal stays about this player even if the selection changes on the way.
    const MemberPtr member = Soccer::selectedPlayer;
    if (!member)
        return;

    AudioManager::playSound(AudioManager::soundFX_GUI_purchase);
    // Whether this sells or buys is settled now, by whether he is in the squad, and not remembered
    // from the question. After a sale the card is left; after a purchase it is shown again for the
    // player who is now the club's own.
    if (std::ranges::count(Soccer::teamPlayer->squad, member) > 0) {
        Transfers::playerSell(member);
        OnClick_PlayerBack();
    } else {
        Transfers::playerPurchase(member);
        screen_Player();
    }
}

void OnClick_TransferNo()
{
    Clicked();
    slideOut(GUIDialogBox_Transfers_Move);
}

void OnClick_Table_Name(Row_Table_Script& row)
{
    // Club names are not edited in this mode; the press does not even click.
    if (Game_GlobalVar::gameZenithMode)
        return;
    Clicked();
    if (row.rowNumber < 1 || row.rowNumber > std::ssize(leagueTable))
        return;

    if (isShown(row.editClubName)) {
        commitClubEdit(row);
        screen_Table();
        return;
    }

    // A name typed for another club is taken, as leaving any field keeps what was typed in it.
    const TeamPtr club = leagueTable[row.rowNumber - 1];
    bool isRenamed = false;
    // At most one edit stays open: those in other rows are committed and closed first. A slot of
    // the list may be empty, hence the check.
    for (const auto& other : gui_Screen_TableRow) {
        if (other && isShown(other->editClubName)) {
            commitClubEdit(*other);
            isRenamed = true;
        }
    }
    if (isRenamed)
        screen_Table();
    // Showing the table again may have moved the club to another row, so it is looked for itself
    // and not by the old row number. Found at index 0 it is in row 1, hence the one added below.
    const auto place = std::ranges::find(leagueTable, club);
    if (place == leagueTable.end())
        return;
    Row_Table_Script& opened = *gui_Screen_TableRow.at(place - leagueTable.begin() + 1);
    show(opened.editClubName, opened.editClubName_FinishEdit);
    // An empty field stands for the club's own name, as it does in `renameClub`. Opening and
    // closing the edit without typing thus changes nothing.
    opened.editClubName->text = club->name == club->name_default ? "" : club->name;
}

}
