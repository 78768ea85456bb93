/*
 * Maps function keys to cheats that change the running match, team or screen directly. Debug_Keys
 * finds the first released key in the table, checks that what its entry needs exists, and only
 * then calls the action. The actions do not test for the team or the match themselves, so an
 * entry's need must cover whichever of them its action uses.
 */
#include "shell/diagnostics/debug_keys.h"

#include "ai/player.h"
#include "career/achievements.h"
#include "career/calendar/season.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/controller.h"
#include "match/line_up.h"
#include "match/match.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/fade.h"
#include "screens/gui_manager.h"
#include "screens/hud/rating_popups.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/scene_objects.h"
#include "squad/abilities_manager.h"
#include "squad/member.h"
#include "squad/team.h"

#include <algorithm>

namespace Debug_script {
namespace {

using Soccer::matchCurrent;
using Soccer::teamPlayer;

void raisePassCombo()
{
    int& combo = teamPlayer->match_Var.passCombo;
    // Climbs by one per press up to the threshold, and the press after that starts again at 0.
    combo = combo >= Abilities_Manager::Team_OnFire_PassCombo ? 0 : combo + 1;
}

void showScorePopUps()
{
    using namespace GUI_Manager;
    for (const Ref<Player>& player : teamPlayer->match_Var.players) {
        const Ref<Object> popUp = Game_GlobalFunc::getAvailableFromPool(Message_Score_Pool, Message_Score->object(),
                                                                        Message_Score_Container->object());
        popUp->setActive(true);
        popUp->get<GUIExpand_Script>()->Expand("+ 100", 0, 0.75f);
        popUp->get<GUIFloat_Script>()->Float(player->object().position(), true, false, 0, 1, 0.25f, 100);
    }
}

/// The slot that holds the ability, or else the first empty one or the last, newly filled with it.
Abilities& slotFor(Member& member, Football::Special ability)
{
    const auto slots = member.specials();
    for (std::optional<Abilities>* slot : slots) {
        if (*slot && (*slot)->ability == ability)
            return **slot;
    }

    // The search stops before the last slot, and the end it returns on failure is that last slot.
    // With every slot taken, the last is therefore overwritten; with the second empty, the second
    // is filled. The member must have at least one slot.
    std::optional<Abilities>& slot = **std::find_if(slots.begin(), slots.end() - 1, [](auto* held) { return !*held; });
    slot = Abilities{.ability = ability};
    slot->initAbility(1);
    return *slot;
}

void grantSolvari()
{
    for (const Ref<Player>& player : teamPlayer->match_Var.players) {
        if (const MemberPtr member = player->match_Var.member_MatchOnly) {
            // The bonus is assigned, not added, so pressing again leaves it at 0.25. A member who
            // already has the ability keeps it in its slot.
            slotFor(*member, Football::Special::SOLVARI).bonus = 0.25f;
            // These follow the change of ability, so that they work from the new one.
            member->refreshQualityAndValue();
            member->initWage_Start();
        }
    }
}

void kickOffAfterGoal()
{
    Soccer::KickOff = Football::KickOff_State::GOAL_PLAYER;
    Soccer::ball->resetBall("Debug_Script.Debug_Keys: F4", 0, 0, false);
}

void winSeason()
{
    matchCurrent->score_teamPlayer = 3;
    matchCurrent->score_teamOpponent = 2;
    matchCurrent->updateScoreboard();
    // Goals and points pile up with each press, two presses giving 400 points, while the score is
    // simply set to 3-2.
    teamPlayer->goalsScored += 100;
    teamPlayer->points += 200;
    Soccer::endSeason = true;
}

void scoreForUser()
{
    ++matchCurrent->score_teamPlayer;
    matchCurrent->updateScoreboard();
}

void toggleFade()
{
    const Ref<GUIFade_Script>& fade = GUI_Manager::gui_Screen_Fade;
    // The tolerance lets a nearly opaque fade count as finished. Anything less, a half-done fade
    // included, is sent towards opaque.
    if (fade->image->color.a >= 0.999f)
        fade->FadeIn();
    else
        fade->FadeOut();
}

void awardCorner()
{
    matchCurrent->ballInPlay = false;
    matchCurrent->deadBall = Football::DeadBall::CORNER;
    matchCurrent->restartTeam = teamPlayer;
    // The taker is the first in the list by distance, which must not be empty.
    matchCurrent->restartPlayer = teamPlayer->match_Var.playersByDistance.front();
    // The player stands half a unit from the ball, at -28 against -28.5, on the same 43 line.
    Soccer::SetPlayerCoords(matchCurrent->restartPlayer.get(), -28, 43, 90);
    Soccer::ball->resetBall("Debug_Script.Debug_Keys: F12 - ForceMode Corner", -28.5f, 43, true);
}

// Match includes Team: isMet asks for both, so a shortcut marked Match does nothing without a team
// even if it touches only the match.
enum class Needs { Nothing, Team, Match };

struct Shortcut {
    input::Key key;
    Needs needs;
    void (*action)();
};

// The order matters when several keys are released in one frame, as the earliest entry wins. Only
// lambdas without captures fit, since an action is a plain function pointer.
constexpr Shortcut shortcuts[] = {
    {input::Key::F1, Needs::Team, raisePassCombo},
    {input::Key::F2, Needs::Team, showScorePopUps},
    {input::Key::F3, Needs::Team, grantSolvari},
    {input::Key::F4, Needs::Match, kickOffAfterGoal},
    {input::Key::F5, Needs::Nothing, [] { Soccer::dayNightCycleTime = g_DayNightCycle::DEFAULT; }},
    {input::Key::F6, Needs::Match, [] { matchCurrent->match_timer += 5; }},
    {input::Key::F7, Needs::Match, winSeason},
    {input::Key::F9, Needs::Team,
     [] { Achievement_Manager::CompleteAchievement(AchievementID::LAST_GASP, false, false); }},
    {input::Key::F10, Needs::Match, scoreForUser},
    {input::Key::F11, Needs::Nothing, toggleFade},
    {input::Key::F12, Needs::Match, awardCorner},
};

bool isMet(Needs needs)
{
    return needs == Needs::Nothing || (teamPlayer && (needs == Needs::Team || matchCurrent));
}

}

void Debug_Keys()
{
    if (!Game_GlobalVar::debug)
        return;

    const auto released = std::ranges::find_if(shortcuts, input::wasReleased, &Shortcut::key);
    // If the key found lacks what it needs, nothing happens; another key released in the same
    // frame is not tried instead.
    if (released != std::end(shortcuts) && isMet(released->needs))
        released->action();
}

}
