// Who has scored and assisted in the user's fixtures, and the achievements that a goal earns.

#include "career/calendar/fixtures.h"

#include "ai/player.h"
#include "career/achievements.h"
#include "engine/core/objects/object.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "squad/abilities_manager.h"
#include "squad/member.h"
#include "squad/team.h"

#include <algorithm>

namespace {

// Both limits are inclusive: a goal from exactly 25 earns FAR_OUT, one from exactly 5 earns
// WALK_IT_IN.
constexpr float longRange = 25;
constexpr float closeRange = 5;

void earn(AchievementID achievement)
{
    Achievement_Manager::CompleteAchievement(achievement, false, false);
}

void earnScorerAchievements(Player& scorer)
{
    // storeScorer calls this before it adds the goal to the list, so getGoals counts the earlier
    // ones alone: 2 here means that this goal is the third. A fourth passes the test as well.
    if (Fixtures::getGoals(*memberOf(&scorer)) >= 2)
        earn(AchievementID::HATTRICK);
    if (scorer.match_Var.pitchPosition.lengthways == Football::Pitch_Length::D)
        earn(AchievementID::DEFENDER_SCORES);
    if (Soccer::ballDistance >= longRange)
        earn(AchievementID::FAR_OUT);
    if (Soccer::ballDistance <= closeRange) {
        earn(AchievementID::WALK_IT_IN);
        Debug_Log::Out(3, "Fixtures.storeScorer: AchievementID.WALK_IT_IN was scored from close range:{}",
                       Soccer::ballDistance);
    }
    Abilities_Manager::checkMascotScored(&scorer);
}

void writeIntoCalendar(const Scorers& goal)
{
    // `nextFixture` is a separate object from its entry in the fixture list, so a goal has to be
    // added to both. Week and home team together pick the entry.
    const Fixture& today = Soccer::nextFixture;
    for (Fixture& fixture : Soccer::fixtures.fixtureList) {
        if (fixture.weekNum == today.weekNum && fixture.teamHome == today.teamHome)
            fixture.scorers.push_back(goal);
    }
}

}

void Fixtures::storeScorer(Player* player, Player* assist, int match_time_override, bool /*walkedIn*/)
{
    Debug_Log::Out(3,
                   "Fixtures.storeScorer: Goal! Soccer.ballDistance = {}, Soccer.ballDistanceForward = {}, "
                   "Soccer.ballPos_init = {}, ball pos = {}",
                   Soccer::ballDistance, Soccer::ballDistanceForward, Soccer::ballPos_init,
                   Soccer::ball ? Soccer::ball->object().position() : Vec3{});

    const bool isPractice =
        Soccer::State == Football::Game_State::PRACTICE_INIT || Soccer::State == Football::Game_State::PRACTICE;
    if (isPractice || !Soccer::matchCurrent)
        return;

    // An override of 0 stands for the running match time. creditUsersGoal passes the simulated
    // minute instead.
    Scorers goal{.time = match_time_override != 0 ? match_time_override : Soccer::matchCurrent->match_time};
    // The member test comes first, so `player` is read only once a member was found for it. A goal
    // by another team is stored too, with `ID_scorer` left at its default.
    if (const Member* scorer = memberOf(player); scorer && player->team == Soccer::teamPlayer) {
        goal.ID_scorer = scorer->ID;
        earnScorerAchievements(*player);
    }
    if (const Member* assister = memberOf(assist))
        goal.ID_assister = assister->ID;

    Soccer::nextFixture.scorers.push_back(goal);
    if (Soccer::matchCurrent->type != Football::Match_Type::FRIENDLY)
        writeIntoCalendar(goal);
}

std::optional<std::string> Fixtures::getLastScorerSurname(bool scorer)
{
    const std::vector<Scorers>& goals = Soccer::nextFixture.scorers;
    if (goals.empty())
        return std::nullopt;

    // An ID that findMember cannot match gives `nullopt`, just as a match without goals does.
    const MemberPtr member = Member::findMember(scorer ? goals.back().ID_scorer : goals.back().ID_assister);
    return member ? std::optional(member->getNameSurname()) : std::nullopt;
}

int Fixtures::getGoals(const Member& member)
{
    // Counts in `nextFixture`, so the result covers this one match, not the season.
    return static_cast<int>(std::ranges::count(Soccer::nextFixture.scorers, member.ID, &Scorers::ID_scorer));
}
