/*
 * Answers small questions for the footballers' code from the shared match, ball and career state,
 * and counts achievements for the user's side.
 */
#include "ai/play.h"

#include "career/achievements.h"
#include "career/leagues/league.h"
#include "network/session.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "squad/member.h"

namespace play {

Player* previousCarrier()
{
    const auto& previous = match().playersPrevPossession;
    return previous.empty() ? nullptr : previous.front().get();
}

float ballSpeed()
{
    return length(Soccer::ball->rigid_body->velocity);
}

bool isPenalties()
{
    return match().match_in_Penalties || match().type == Football::Match_Type::PRACTICE_PENALTIES;
}

bool isSparring(const Team& team)
{
    return !isUsers(team) && Soccer::State == Football::Game_State::PRACTICE;
}

int opposingQuality(const Player& player)
{
    return player.team->getOpposingTeam()->quality;
}

float receiverBonus(const Player& player)
{
    // A negative stored bonus counts as none.
    const MemberPtr& member = player.match_Var.member_MatchOnly;
    return member ? std::max(member->match_Var.specialAbility_Receiver_Bonus, 0.0f) : 0;
}

// League numbers grow downwards, so 5 and above are the low tiers. In the first season week 5
// still gives `beginner` and week 6 gives `regular`; a server, or a team without a league, gets 1.
float lowTierHelp(float regular, float beginner)
{
    if (Soccer::isServer)
        return 1;

    const auto league = League::findLeague(Soccer::teamPlayer->team, true);
    if (!league || league->league < 5)
        return 1;
    return Soccer::saveData.seasonNum <= 1 && Soccer::saveData.weekNum < 6 ? beginner : regular;
}

void countAchievement(const Team& team, AchievementID achievement)
{
    if (isUsers(team) && Soccer::isInMatch())
        Achievement_Manager::updateAchievementCounter(achievement, false, true);
}

}
