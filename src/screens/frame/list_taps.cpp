/*
 * Turns what the list rows recorded when tapped into actions, once per frame. A tap selects a
 * player and opens the card, a completed pair of taps swaps two members, and a changed squad is
 * saved a little later. The rows and this code communicate through global flags, which are cleared
 * here once handled.
 */
#include "engine/ui/graphics/image.h"
#include "screens/frame/steps.h"
#include "screens/gui_manager.h"
#include "screens/squad/player_card.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/save/batch.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

namespace GUI_Manager::step {
namespace {

/// The squad is saved this many frames after it changed, so that the "saving" notice is drawn first.
constexpr int framesBeforeSquadSave = 2;

/// A tap is taken whether or not it `mayOpen` a card: one left over would open a card the next time the list shows.
template <class Row>
void takeTap(bool& isTapped, Ref<Row>& tapped, const std::vector<MemberRow<Row>>& rows, g_GameState list, bool mayOpen)
{
    // Reads and clears the flag in one step, so a tap is handled in one frame only.
    if (!std::exchange(isTapped, false))
        return;

    const Ref<Row> row = std::exchange(tapped, {});
    for (const MemberRow<Row>& entry : rows) {
        if (!mayOpen || entry.row != row || !entry.player)
            continue;
        prevScreen = list;
        Soccer::selectedPlayer = entry.player;
        // False marks the selection as not yet opened; `openTappedRow` looks for that after all
        // three lists have been read.
        Soccer::selectedPlayer_init = false;
        Debug_Log::Out(3, "GUI_Manager.Update: Soccer.selectedPlayer = {}", entry.player->ID);
    }
}

/// One list's two-tap swap.
struct Swap {
    bool& isArmed;
    bool& isComplete;
    int& from;
    int& to;

    /// Once it is carried out or disarmed, or its screen has closed.
    void clearIfOver(bool isScreenShown) const
    {
        // Completion alone clears nothing. The second tap has to leave `isArmed` false, or the
        // swap would be carried out again in the next frame.
        if (isArmed && isScreenShown)
            return;
        isArmed = isComplete = false;
        // -1 lies outside every list, so `memberOnRow` gives null for it.
        from = to = -1;
    }
};

template <class Row>
MemberPtr memberOnRow(const std::vector<MemberRow<Row>>& rows, int rowNumber)
{
    // Row numbers start at 1 and the list at 0: row 3 reads index 2. Row 0, -1 or a number past
    // the end gives null.
    return rowNumber >= 1 && rowNumber <= std::ssize(rows) ? rows[rowNumber - 1].player : nullptr;
}

template <class Row>
void carryOut(const Swap& swap, const std::vector<MemberRow<Row>>& rows, bool matchOnly)
{
    if (!swap.isComplete)
        return;

    const MemberPtr source = memberOnRow(rows, swap.from);
    const MemberPtr target = memberOnRow(rows, swap.to);
    // An empty second row is accepted only for a reserve outside a match, and `swapMembers` then
    // gets a null target. An empty first row never leads to a swap.
    const bool joinsBench = source && !target && !matchOnly && source->isReservePlayer();
    if ((source && target) || joinsBench) {
        Position::swapMembers(source, target, matchOnly);
        Soccer::teamPlayer->assignMemberToPlayers(matchOnly);
    }
}

}

void openTappedRow()
{
    takeTap(RowSquadButton_Clicked, RowSquadButton_Click, gui_Screen_Squad_PlayerSelectRow, g_GameState::SQUAD,
            isShown(gui_Screen_Squad));
    takeTap(RowSquadTransfersButton_Clicked, RowSquadTransfersButton_Click, gui_Screen_Transfers_PlayerSelectRow,
            g_GameState::TRANSFER, isShown(gui_Screen_Transfers));
    // While the ratings are being shown after play, a tap is still consumed but opens no card.
    takeTap(RowSquadRatingsButton_Clicked, RowSquadRatingsButton_Click, gui_Screen_Squad_Ratings_PlayerSelectRow,
            g_GameState::RATINGS,
            isShown(gui_Screen_Squad_Ratings) && Soccer::State != Football::Game_State::SHOW_RATINGS);

    if (Soccer::selectedPlayer && !Soccer::selectedPlayer->dummy && !Soccer::selectedPlayer_init) {
        // Set before the card opens, so that the next frame does not open it again.
        Soccer::selectedPlayer_init = true;
        clearScreens(false);
        screen_Player();
    }
}

void carryOutSwaps()
{
    const Swap squadSwap{RowSquadSwap, RowSquadSwapDo, RowSquadSwap_From, RowSquadSwap_To};
    carryOut(squadSwap, gui_Screen_Squad_PlayerSelectRow, false);
    // Has to follow `carryOut`, because it wipes the row numbers that the swap reads.
    squadSwap.clearIfOver(isShown(gui_Screen_Squad));

    const Swap substitution{RowSquadRatingsSwap, RowSquadRatingsSwapDo, RowSquadRatingsSwap_From,
                            RowSquadRatingsSwap_To};
    carryOut(substitution, gui_Screen_Squad_Ratings_PlayerSelectRow, true);
    substitution.clearIfOver(isShown(gui_Screen_Squad_Ratings));
}

void saveChangedSquad()
{
    // A reference, so the increment below counts in the global itself.
    int& frames = gui_SquadScreen_HasChanged_WaitOneFrame;
    if (!gui_SquadScreen_HasChanged || frames > framesBeforeSquadSave)
        return;
    // From 0, the first frame counts to 1 and the second to 2, which saves. The third counts to 3,
    // and the check above then stops the counter until it is set back.
    if (++frames != framesBeforeSquadSave || !Soccer::teamPlayer)
        return;

    Position::syncPositionsWithMembers();
    Debug_Log::Out("GUI_Manager.screen_Squad: saving on squad screen update", 3);
    // Lives until the function returns and so spans all three saves.
    const save::Batch batch;
    Soccer::teamPlayer->Save();
    Position::Save();
    Soccer::saveData.Save();
}

}
