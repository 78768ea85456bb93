// What a footballer's deeds earn his side: a count, bonus cash and, for the user, a pop-up.

#include "ai/player.h"
#include "career/achievements.h"
#include "match/ball/ball.h"
#include "screens/hud/rating_popups.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/texts/strings.h"
#include "squad/abilities_manager.h"
#include "squad/member.h"
#include "squad/team.h"

#include <algorithm>

using Football::Match_Rating;

namespace {

// Pass uses the position handed in with the rating, Footballer the player's own, and Centre the
// origin.
enum class PopUpAt { Pass, Footballer, Centre };

struct Reward {
    Match_Rating rating;
    // Points to the counter in Team_Match_Var that this rating raises, so one line in bookForSide
    // serves the whole table.
    int Team_Match_Var::*total;
    std::string_view textKey;
    int bonus;
    PopUpAt place = PopUpAt::Footballer;
};

using enum Match_Rating;
using namespace Game_Settings;
using Side = Team_Match_Var;

// A rating without a row here earns the side nothing but still reaches the member. The two lazy
// ratings share one counter, text and bonus.
constexpr Reward rewards[] = {
    {PASS, &Side::passTotal, "S_Message_Pass", bonus_pass, PopUpAt::Pass},
    {THROUGH_BALL, &Side::throughBallTotal, "S_Message_ThroughBall", bonus_throughBall, PopUpAt::Pass},
    {MIS_PASS, &Side::MisPassTotal, "S_Message_MisPass", bonus_misPass, PopUpAt::Pass},
    {TACKLE, &Side::tackleTotal, "S_Message_Tackle", bonus_tackle},
    {TACKLE_MISSED, &Side::tackleMissedTotal, "S_Message_Missed", bonus_tackleMissed},
    {GOAL, &Side::goalTotal, "S_Message_Goal", bonus_goal, PopUpAt::Centre},
    {SAVE, &Side::saveTotal, "S_Message_Save", bonus_save},
    {GOAL_CONCEDED, &Side::goalConcededTotal, "S_Message_Conceded", bonus_goalConceded, PopUpAt::Centre},
    {LOST_POSSESSION, &Side::lostPossessionTotal, "S_Message_Possession", bonus_lostPossession},
    {TACKLE_AVOIDED, &Side::tackleAvoidedTotal, "S_Message_Avoided", bonus_tackleAvoided},
    {DRIBBLE, &Side::dribbleTotal, "S_Message_Dribble", bonus_dribble},
    {LOST_CONTROL, &Side::lostControlTotal, "S_Message_ControlBad", bonus_lostControl},
    {MIS_CONTROL, &Side::misControlTotal, "S_Message_ControlBad", bonus_misControl},
    {SPEED, &Side::speedTotal, "S_Message_Speed", bonus_speed},
    {LAZY, &Side::lazyTotal, "S_Message_Lazy", bonus_lazy},
    {LAZY_TOO_MUCH_SPRINT, &Side::lazyTotal, "S_Message_Lazy", bonus_lazy},
    {OWN_GOAL, &Side::goalOwnTotal, "S_Message_OwnGoal", bonus_goalOwn},
    {CLEAN_SHEET, &Side::cleanSheetTotal, "S_Message_CleanSheet", bonus_cleanSheet},
};

// A pass also shows its place in the run of passes, so bookForSide must raise passCombo before the
// pop-up is built.
std::string popUpText(const Reward& reward, const Side& side)
{
    const std::string text = Strings::getString(reward.textKey);
    switch (reward.rating) {
    case PASS: return fmt::format("{}   x{}", text, side.passCombo);
    case TACKLE_AVOIDED: return fmt::format("{} {}", Strings::getString("S_Message_Tackle"), text);
    default: return text;
    }
}

// The pop-up floats away from where the footballer is heading, and towards the middle of the pitch.
void showPopUp(const Player& player, const Reward& reward, int bonus, Vec3 pos)
{
    const float yaw = player.playerRotation->euler().y;
    // A yaw from 90 up to 270 means the footballer is heading towards negative z, so the text goes
    // up; otherwise it goes down.
    const bool up = yaw >= 90 && yaw < 270;
    // A zero position counts as not given, and the footballer's own is used to tell which half of
    // the pitch's width he is in.
    const bool left = (pos == Vec3() ? player.position() : pos).x >= 0;
    const Vec3 place = reward.place == PopUpAt::Pass     ? pos
                       : reward.place == PopUpAt::Centre ? Vec3()
                                                         : player.position();
    GUI_Manager::addScoreMessage(popUpText(reward, player.team->match_Var), bonus, place, player.team.get(), up, left);
}

/// Returns the bonus that was paid.
int bookForSide(const Player& player, Match_Rating rating, Vec3 pos)
{
    const Reward* reward = std::ranges::find(rewards, rating, &Reward::rating);
    // A conceded goal is booked for the goalkeeper alone. A group rating may hand it to several
    // players, and the side would otherwise be charged once for each.
    if (reward == std::end(rewards) || (rating == GOAL_CONCEDED && !player.isGoalkeeper()))
        return 0;

    Side& side = player.team->match_Var;
    ++(side.*reward->total);
    // A run of passes ends only with LOST_POSSESSION; a MIS_PASS alone leaves the combo standing.
    if (rating == PASS)
        ++side.passCombo;
    else if (rating == LOST_POSSESSION)
        side.passCombo = 0;

    // The combo already includes this pass, so the third pass in a row asks for three times
    // bonus_pass. What AddMatchBonus returns is what the pop-up shows and the caller tests.
    const int bonus =
        player.team->AddMatchBonus(reward->bonus * (rating == PASS ? side.passCombo : 1), reward->textKey, true);
    if (player.team == Soccer::teamPlayer)
        showPopUp(player, *reward, bonus, pos);
    return bonus;
}

// Reads the combo as the goal left it: GOAL does not change passCombo, so the passes leading up to
// the goal still count. One goal may earn all three feats.
void awardGoalAchievements(const Player& scorer)
{
    const std::pair<AchievementID, bool> feats[] = {
        {AchievementID::JUST_LIKE_BRAZIL, scorer.team->match_Var.passCombo >= 5},
        {AchievementID::IN_THE_OPEN, scorer.match_Var.distanceClosestOpponent >= 5},
        {AchievementID::BEND_IT_LIKE_KORRO, Ball::curl_bend_force >= 8},
    };
    for (const auto& [achievement, isEarned] : feats) {
        if (isEarned)
            Achievement_Manager::CompleteAchievement(achievement, false, false);
    }
    Debug_Log::Out(3, "Achievement_Manager.add_MatchRating: Ball.curl_bend_force = {}", Ball::curl_bend_force);
}

}

// Books the deed for the side first, then for the member. Footballers who are not on the pitch
// earn neither. The achievements are for the user's side in a match.
void Player::add_MatchRating(Match_Rating rating, Vec3 pos)
{
    if (!match_Var.onPitch)
        return;

    const int bonus = bookForSide(*this, rating, pos);
    if (team == Soccer::teamPlayer && Soccer::isInMatch()) {
        if (rating == GOAL)
            awardGoalAchievements(*this);
        else if (rating == DRIBBLE)
            Achievement_Manager::updateAchievementCounter(AchievementID::DRIBBLER, false, true);
    }
    // Runs even when the side was paid nothing, so a defender's conceded goal still counts in his
    // own rating.
    add_MatchRatingMember(rating);
    if (bonus > 0)
        Abilities_Manager::checkBigTime(this);
}

// Gives the rating to the chosen parts of the user's side, never to the opponent.
void Player::add_MatchRatingGroup(Match_Rating rating, bool GK, bool DEF, bool MID, bool ATK)
{
    // Indexed by the lengthways position, so the order must match that enumeration. MID covers
    // three neighbouring positions, and the one at index 6 is never chosen.
    const bool isChosen[Football::pitchLengthCount] = {GK, DEF, MID, MID, MID, ATK, false};
    for (const Ref<Player>& player : Soccer::teamPlayer->match_Var.players) {
        if (!isChosen[static_cast<int>(player->match_Var.pitchPosition.lengthways)])
            continue;

        player->add_MatchRating(rating);
        const MemberPtr& member = player->match_Var.member_MatchOnly;
        if (rating == GOAL_CONCEDED && player->isGoalkeeper() && member && Soccer::isInMatch())
            ++member->conceded;
    }
}

// Players without a member are passed over, as there is nobody to keep the rating for.
void Player::add_MatchRatingMember(Match_Rating rating)
{
    if (match_Var.member_MatchOnly)
        match_Var.member_MatchOnly->add_MatchRating(rating);
}
