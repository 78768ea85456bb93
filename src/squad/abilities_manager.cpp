/*
 * Lets sides and members catch fire during a match and ends it again. An award points its holder
 * at one of two shared records; a null pointer means no morale ability. `Check_Team_OnFire` drives
 * a side: it updates the glow from the run of passes, hands out awards that are due, ends an
 * expired one and stores the run for the next frame. A mascot's goal is only flagged, and the
 * side's next check turns it into an award.
 */
#include "squad/abilities_manager.h"

#include "ai/player.h"
#include "career/achievements.h"
#include "engine/core/clocks.h"
#include "engine/ui/graphics/image.h"
#include "match/match.h"
#include "menus/widgets/message_bottom.h"
#include "screens/hud/scoreboard.h"
#include "shell/game_state.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/random_draws.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/team.h"

using Football::Game_State;
using Football::Special;

namespace Abilities_Manager {
namespace {

constexpr int moraleMinutes = 10;
constexpr float glowSeconds = 2; ///< For one step of the glow, and for its fading away.

struct Awards {
    bool onFire = false;       ///< The side has had its award since its morale ability was last cleared.
    bool mascotScored = false; ///< A mascot's goal waits to set it on fire.
};

Awards awardsOfUser, awardsOfOpponent;
// Holders keep pointers to these, so a new award also changes the kind of ability that earlier
// holders read.
Abilities moraleOfSides, moraleOfMembers;

/// Null for a team that is not playing.
Awards* awardsOf(const Team& team)
{
    return isUsers(team) ? &awardsOfUser : &team == Soccer::teamOpponent.get() ? &awardsOfOpponent : nullptr;
}

/// Anything but a morale ability leaves the record as it is, and hands out whatever it last held.
void give(const Abilities*& holder, Abilities& record, Special morale)
{
    if (Abilities::isMorale(morale)) {
        record.ability = morale;
        // An award in minute 30 stores 40: it still holds in minute 40 and has expired in 41.
        record.match_timer = Soccer::matchCurrent->match_time + moraleMinutes;
        // Each morale ability has the same percentage in all tiers, so the count passed here does
        // not matter.
        record.initAbility(0);
    }
    if (record.ability != Special::NONE)
        holder = &record;
}

bool hasExpired(const Abilities& morale)
{
    return morale.match_timer < Soccer::matchCurrent->match_time;
}

void announce(const std::string& cause)
{
    GUIMessage_Bottom_Script::addMessage(Strings::getString("S_Message_MoraleUp") + " - " + cause, 3, false, true,
                                         Game_GlobalVar::ColorHighlight, Game_GlobalVar::ColorDefault);
}

void easeGlow(Team_Match_Var& side, ui::RawImage& vignette, float from, float to)
{
    // Read before the timer moves, so the first frame after a reset shows `from`. The lower bound
    // matters at a run of 5, where the step starts at -0.2.
    side.VignetteMoraleColor.a = std::max(maths::lerp(from, to, side.VignetteMoraleColor_Timer), 0.0f);
    side.VignetteMoraleColor_Timer += clocks::frameTime() / glowSeconds;
    vignette.color = side.VignetteMoraleColor;
}

/// From half the run onward each pass brightens the glow by one step.
void raiseGlow(Team_Match_Var& side, ui::RawImage& vignette)
{
    if (!vignette.isEnabled()) {
        vignette.setEnabled(true);
        side.VignetteMoraleColor = GUI_Manager::guiVignette_Morale_alpha_init;
        side.brokeCombo = false;
    }
    // Each further pass restarts the step, up to the tenth; beyond that the target stays at 1.
    if (side.passCombo != side.prev_ComboCount && side.passCombo <= Team_OnFire_PassCombo)
        side.VignetteMoraleColor_Timer = 0;

    // Runs of 5 to 10 map to 0 to 1: 7 passes give a target of 0.4, eased up from 0.2.
    const float target = side.VignetteMoraleColor_Alpha = (side.VignetteMoraleColor_Percent - 0.5f) * 2;
    easeGlow(side, vignette, target - 2.0f / Team_OnFire_PassCombo, target);
}

void fadeGlow(Team_Match_Var& side, ui::RawImage& vignette)
{
    // Resets the timer once, as the fade begins; a reset in every frame would hold the glow at its
    // starting strength.
    if (!side.brokeCombo) {
        side.brokeCombo = true;
        side.VignetteMoraleColor_Timer = 0;
    }
    if (!vignette.isEnabled())
        return;

    easeGlow(side, vignette, side.VignetteMoraleColor_Alpha, 0);
    if (side.VignetteMoraleColor.a <= 0) {
        vignette.color = GUI_Manager::guiVignette_Morale_alpha_init;
        vignette.setEnabled(false);
    }
}

void updateGlow(Team& team)
{
    Team_Match_Var& side = team.match_Var;
    // A float, because whole numbers would divide to 0 for any run below 10.
    const float run = Soccer::isInMatch() ? side.passCombo : 0;
    side.VignetteMoraleColor_Percent = std::min(run / Team_OnFire_PassCombo, 1.0f);

    const auto& vignette =
        isUsers(team) ? GUI_Manager::guiVignette_Morale_Player : GUI_Manager::guiVignette_Morale_Opponent;
    if (!vignette)
        return;
    // A side that holds a morale ability gets no glow, so the award itself starts the fade.
    if (side.VignetteMoraleColor_Percent >= 0.5f && !side.abilityMorale)
        raiseGlow(side, *vignette);
    else
        fadeGlow(side, *vignette);
}

void grantAwards(Team& team, Awards& awards)
{
    const Team_Match_Var& side = team.match_Var;
    // The run can stay at 10 for many frames; `onFire` keeps the award and its message to one. A
    // side already on fire gets the message but keeps its expiry time.
    if (side.passCombo == Team_OnFire_PassCombo && Soccer::isInMatch() && !awards.onFire) {
        if (!Abilities::isOnFire(side.abilityMorale))
            AddMoraleAbilities(team, Special::ON_FIRE);
        awards.onFire = true;
        announce(fmt::format("{} x{}", Strings::getString("S_Message_PassCombo"), Team_OnFire_PassCombo));
    }
    if (awards.mascotScored) {
        // Uses up the waiting goal and also blocks the award for passes until the ability is
        // cleared.
        awards = {.onFire = true, .mascotScored = false};
        AddMoraleAbilities(team, Special::ON_FIRE);
        announce(Strings::getString("S_Message_MascotScored"));
    }
}

}

void Check_Team_OnFire(Team& team)
{
    updateGlow(team);
    if (Awards* awards = awardsOf(team))
        grantAwards(team, *awards);
    // Comes after the awards: a mascot's goal waiting in the frame of expiry renews the ability,
    // while clearing first would forget it.
    if (team.match_Var.abilityMorale && hasExpired(*team.match_Var.abilityMorale))
        ClearMoraleAbilities(team);
    // Last, because `raiseGlow` notices a pass by comparing the old count with the new one.
    team.match_Var.prev_ComboCount = team.match_Var.passCombo;
}

void Check_Member_OnFire(Player* player)
{
    Member* member = memberOf(player);
    if (!member || !member->match_Var.abilityMorale)
        return;
    if (hasExpired(*member->match_Var.abilityMorale) || Soccer::State == Game_State::MATCH_OVER_INIT)
        ClearMoraleAbilities(*member);
}

void AddMoraleAbilities(Team& team, Special morale)
{
    give(team.match_Var.abilityMorale, moraleOfSides, morale);
    if (morale == Special::ON_FIRE && isUsers(team))
        Achievement_Manager::CompleteAchievement(AchievementID::ON_FIRE, false, false);
}

void AddMoraleAbilities(Member& member, Special morale)
{
    give(member.match_Var.abilityMorale, moraleOfMembers, morale);
}

void ClearMoraleAbilities(Team& team)
{
    // Drops only the pointer; the shared record stays intact for other holders.
    team.match_Var.abilityMorale = nullptr;
    if (Awards* awards = awardsOf(team))
        *awards = {};
}

void ClearMoraleAbilities(Member& member)
{
    member.match_Var.abilityMorale = nullptr;
}

void checkMascotScored(Player* player)
{
    if (!Game_GlobalFunc::RandomRollAbility(player, Special::MASCOT))
        return;
    if (Awards* awards = awardsOf(*player->team))
        awards->mascotScored = true;
}

void checkBigTime(Player* player)
{
    if (!Game_GlobalFunc::RandomRollAbility(player, Special::BIG_TIME))
        return;
    Member& member = *memberOf(player);
    AddMoraleAbilities(member, Special::ON_FIRE);
    announce(member.getNameSurname() + " - " + Strings::getString("S_Special_BigTime"));
}

void clearReceiverBonus(Player* player)
{
    // With no previous possessor either, `player` stays null and there is nothing to reset.
    if (!player && !Soccer::matchCurrent->playersPrevPossession.empty())
        player = Soccer::matchCurrent->playersPrevPossession.front().get();
    if (Member* member = memberOf(player))
        member->match_Var.specialAbility_Receiver_Bonus = 0;
}

}

bool Game_GlobalFunc::RandomRollAbility(const Player* player, Special ability)
{
    const Member* member = memberOf(player);
    // The order matters: the bonus is read only for an ability that the member has. A bonus of
    // 0.25 makes a 25 % roll.
    return member && member->haveAbility(ability) &&
           RandomRoll(maths::truncateToInt(member->getAbilityBonus(ability) * 100));
}
