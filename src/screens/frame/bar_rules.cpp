/*
 * Decides from the game state and the open screens which bars and buttons are visible, and which
 * buttons of the bottom bar can be pressed. Nothing is queued or announced: each call works the
 * conditions out afresh and applies them. The order within an update matters, because later rules
 * read what earlier ones have just shown or hidden. Texts and sharing buttons are touched only
 * when their value has changed, for which the last value is kept in shared variables.
 */
#include "career/calendar/fixtures.h"
#include "career/economy.h"
#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "menus/widgets/button.h"
#include "network/session.h"
#include "screens/bars.h"
#include "screens/frame/steps.h"
#include "screens/hub/practice.h"
#include "screens/hud/banners.h"
#include "screens/hud/scoreboard.h"
#include "screens/squad/player_card.h"
#include "screens/squad/tactics_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/colors.h"
#include "shell/helpers/formatting.h"
#include "squad/team.h"

namespace GUI_Manager::step {
namespace {

using namespace Game_GlobalFunc;
using enum Football::Game_State;

constexpr float bonusCountSeconds = 1;

template <class... States>
bool isState(States... states)
{
    return ((Soccer::State == states) || ...);
}

/// The card and the board need the room of the scoreboard and the practice button.
bool isCardOrBoardShown()
{
    return isAnyShown(gui_Screen_Player, gui_Screen_Tactics);
}

// Help and quit need the top bar and a free corner, so any of the four other bars drives them out,
// as does the end of a match.
void updateCornerButtons()
{
    const bool isWanted = isShown(guiBarTop) && !isState(MATCH_OVER_INIT, MATCH_OVER) &&
                          !isAnyShown(gui_Bar_Player, guiBarScoreboard, guiBarSide, guiBarSettings);
    setActive(gui_Button_Help, isWanted);
    setActive(gui_Button_Quit, isWanted);
}

void updateCash()
{
    // The exchange stores the new amount and hands back the old one, so the text is formatted only
    // when the two differ.
    const int cash = Cash_Get();
    if (std::exchange(Cash_text_prev, cash) != cash)
        Cash_text->text = Game_GlobalVar::gameZenithMode ? FormatNumber(cash) : convertToCurrency(cash, true, false);
}

void colorKits()
{
    // In a two-player match the host is at home.
    const bool isUserAtHome =
        !isState(MP_JOIN) && Soccer::matchCurrent && Soccer::matchCurrent->homeTeam == Soccer::teamPlayer;
    // Whoever joins a match counts as the away side, and so does the user while there is no
    // current match. The two kits always get opposite sides.
    Score_Home_Kit->color = Game_GlobalFunc::sideColor(isUserAtHome);
    Score_Away_Kit->color = Game_GlobalFunc::sideColor(!isUserAtHome);
}

void updateScoreboard()
{
    // Without this the hub's buttons would flash up in the few frames before a replay or a kick-off.
    const bool staysUp = isShown(guiBarScoreboard) && isState(KICK_OFF_WAIT, REPLAY_INIT, KICK_OFF);
    const bool isWanted = (isState(IN_PROGRESS, REPLAY, MP_JOIN) || staysUp) && !isCardOrBoardShown();
    // The aggregate is settled only at the moment the board appears, and is shown for the second
    // leg of a cup tie. This must come before the board is switched on below, or the condition
    // would no longer hold.
    if (isWanted && !isShown(guiBarScoreboard))
        setActive(Score_Aggregate, Soccer::nextFixture.cupMatch_leg == 2);
    if (isWanted)
        colorKits();
    setActive(guiBarScoreboard, isWanted);
    setActive(guiBarTime, isWanted);
}

// Needs repeated calls to make the number run. When the bonus goes from 100 to 250, the first call
// only starts the count, the following ones write the numbers in between, and the one that ends it
// writes 250 itself, so no rounding is left over. A count under way is not given a new target.
void countBonusTowards(int bonus)
{
    Lerp& count = gui_Message_Top_MatchBonusCash;
    if (count.lerp) {
        lerpUpdate(count);
        gui_Message_Top_MatchBonusCash_Text->text = FormatNumber(count.lerp ? count.current_int : bonus);
    } else if (count.current != static_cast<float>(bonus)) {
        lerpInit(count, count.current, static_cast<float>(bonus), clocks::now(), clocks::now() + bonusCountSeconds);
    }
}

void updateMatchBonus()
{
    if (!isState(IN_PROGRESS, REPLAY))
        return;

    if (Game_GlobalVar::gamePaused) {
        hide(gui_Message_Top);
        return;
    }
    // A match message keeps the bonus from being opened but does not close it; only the pause does
    // that here. The count goes on in either case.
    if (!isShown(Message_Match))
        show(gui_Message_Top);
    countBonusTowards(Soccer::teamPlayer->match_Var.bonus);
}

void updateTopBar()
{
    // The player card takes the place of the top bar. Once the card is gone the bar returns,
    // except in the states that show ratings, results or the end of a tournament stage.
    if (isShown(gui_Screen_Player))
        hide(guiBarTop);
    else if (!isShown(guiBarTop) && !isState(SHOW_RATINGS, SHOW_RESULTS, END_QUALIFYING_INIT_ZN, END_QUALIFYING_ZN,
                                             END_FINALS_INIT_ZN, END_FINALS_ZN))
        show(guiBarTop, guiBarCash);
}

// Lifts only a DISABLED state. A button that is highlighted or in another state keeps it, although
// this may be called again and again.
void allow(GUIButton_Script& button, bool isAllowed)
{
    if (!isAllowed)
        button.state = g_ButtonState::DISABLED;
    else if (button.state == g_ButtonState::DISABLED)
        button.state = g_ButtonState::DEFAULT;
}

}

void updateBars()
{
    // Compares by the order of the enumeration: in states before PRACTICE_INIT the bars are left
    // as they are.
    if (Soccer::State < PRACTICE_INIT)
        return;

    // The scoreboard and the top bar come first, because the corner buttons depend on whether
    // these two are shown.
    updateScoreboard();
    updateTopBar();
    updateCornerButtons();
    updateCash();
    updateMatchBonus();
    setActive(gui_Screen_Practice_Choose, isState(PRACTICE) && !isCardOrBoardShown());
    setActive(gui_Screen_Tactics_Choose, isShown(gui_Screen_Tactics));
}

void enableBarButtons()
{
    // Also relies on the order of the states, and both ends belong to the match. Starting another
    // match and transfers are barred for all of it, squad, tactics and club only once it is over.
    const bool isMatchDay = Soccer::State >= MATCH_INIT && Soccer::State <= MATCH_OVER;
    allow(*gui_Button_BarBottom_Match, !isMatchDay && !MP_Manager::isHostingOrJoining());
    allow(*gui_Button_BarBottom_Transfers, !isMatchDay);

    const bool isFullTime = isState(MATCH_OVER_INIT, MATCH_OVER);
    allow(*gui_Button_BarBottom_Squad, !isFullTime);
    allow(*gui_Button_BarBottom_Tactics, !isFullTime);
    allow(*gui_Button_BarBottom_Club, !isFullTime);
}

void showSharingInDebugMode()
{
    // Ends here as long as the debug setting is unchanged, so the buttons are switched only when
    // it flips.
    if (sharingIsOn == Game_GlobalVar::debug)
        return;

    sharingIsOn = Game_GlobalVar::debug;
    for (const auto& button : {gui_Button_Share, gui_Button_Twitter, gui_Button_Facebook})
        setActive(button, sharingIsOn);
}

}
