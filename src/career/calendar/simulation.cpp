// The results that nobody plays: the other fixtures of the week, and the rest of a match that was ended early.

#include "ai/player.h"
#include "career/calendar/fixtures.h"
#include "engine/core/random.h"
#include "match/match.h"
#include "shell/globals/game_settings.h"
#include "shell/helpers/random_draws.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/team.h"

namespace {

// One draw is made for each minute, and a goal falls when it exceeds `MatchResult_Score`. A
// setting of 970,000 would give a goal in about 3% of the minutes; raising it makes goals rarer.
constexpr int goalDrawRange = 1'000'000;

int drawStrength(const Team& team, const Team& other)
{
    // The better side gains what the other loses. With a modifier of 0.5 and qualities 20 and 15
    // the edge is 2.5, cut to 2 for the one and -2 for the other.
    const float edge = Game_Settings::MatchResult_Modifier * static_cast<float>(team.quality - other.quality);
    return Game_GlobalFunc::RandomSkew(1, 30, team.quality) + static_cast<int>(edge);
}

Player* usersFootballer(int slot)
{
    const auto players = Soccer::teamPlayer->match_Var.players;
    // Null when the line-up is shorter than the slot or the slot is empty, so callers have to test
    // the result. The slot must not be negative.
    return slot < std::ssize(players) ? players[slot].get() : nullptr;
}

void creditUsersGoal(int minute)
{
    // Slot 0 is never drawn, for the goal or for the assist. Scorers lean towards slot 9, while
    // the assist is drawn evenly.
    Player* scorer = usersFootballer(Game_GlobalFunc::RandomSkew(1, 10, 9));
    if (scorer)
        scorer->add_MatchRating(Football::Match_Rating::GOAL);
    if (Player* assister = usersFootballer(rng::whole(1, 10)))
        assister->add_MatchRating(Football::Match_Rating::ASSIST);
    Fixtures::storeScorer(scorer, nullptr, minute, false);
}

void makeUpRatings(const Match& match)
{
    /// In hundredths of a rating.
    struct Range {
        int low, high, peak;
    };
    constexpr Range win{675, 1000, 750}, draw{550, 800, 700}, loss{500, 700, 650};

    const int lead = match.score_teamPlayer - match.score_teamOpponent;
    // Reads the final score, so finishUsersMatch has to store it first. A win draws from 675 to
    // 1000, leaning to 750; a draw of 742 becomes a rating of 7.42.
    const Range range = lead > 0 ? win : lead == 0 ? draw : loss;
    for (const Ref<Player>& player : Soccer::teamPlayer->match_Var.players) {
        if (player && player->match_Var.member_MatchOnly) {
            const int hundredths = Game_GlobalFunc::RandomSkew(range.low, range.high, range.peak);
            player->match_Var.member_MatchOnly->match_Var.match_rating_real = static_cast<float>(hundredths) / 100;
        }
    }
}

void finishUsersMatch(int usersGoals, int opponentsGoals)
{
    if (!Soccer::matchCurrent)
        return;

    Match& match = *Soccer::matchCurrent;
    match.score_teamPlayer = usersGoals;
    match.score_teamOpponent = opponentsGoals;
    // A match that was played and then ended early keeps the ratings its footballers earned.
    if (match.simulated)
        makeUpRatings(match);
}

}

void Match::simulateResults()
{
    Soccer::currentFixtureList = Fixtures::weeklyFixtureList(Soccer::saveData.weekNum);
    for (Fixture& fixture : Soccer::currentFixtureList) {
        if (fixture.isBye())
            continue;
        const TeamPtr home = Team::findTeam(fixture.teamHome);
        const TeamPtr away = Team::findTeam(fixture.teamAway);
        if (!home || !away)
            continue;

        Fixture result;
        // The user's match resumes from its present minute and score: ended at 60 with 1-0, it
        // plays from minute 60 on and keeps that goal. The score is held as user and opponent, so
        // it is swapped when the user is away. Other fixtures start at minute 0 with 0-0.
        if (fixture.teamHome == Soccer::saveData.playerTeam)
            result = simulateMatchResult(*home, *away, match_time, score_teamPlayer, score_teamOpponent);
        else if (fixture.teamAway == Soccer::saveData.playerTeam)
            result = simulateMatchResult(*home, *away, match_time, score_teamOpponent, score_teamPlayer);
        else
            result = simulateMatchResult(*home, *away, 0, 0, 0);
        // Only the goals are taken over, as `result` has no week, teams or scorers set.
        fixture.goalsScoredHome = result.goalsScoredHome;
        fixture.goalsScoredAway = result.goalsScoredAway;
    }
}

Fixture Match::simulateMatchResult(Team& home, Team& away, int minute, int homeGoals, int awayGoals)
{
    for (; minute < fullTime; ++minute) {
        if (rng::whole(0, goalDrawRange) <= Game_Settings::MatchResult_Score)
            continue;

        // Drawn in a statement of its own, because C++ does not fix which operand of `>=` is
        // evaluated first. Equal strengths give the goal to the home side.
        const int homeStrength = drawStrength(home, away);
        const bool homeScores = homeStrength >= drawStrength(away, home);
        ++(homeScores ? homeGoals : awayGoals);
        if (isUsers(homeScores ? home : away))
            creditUsersGoal(minute);
    }

    // Runs even if no goal fell, so that a simulated 0-0 gets its ratings too.
    if (isUsers(home))
        finishUsersMatch(homeGoals, awayGoals);
    else if (isUsers(away))
        finishUsersMatch(awayGoals, homeGoals);
    return {.goalsScoredHome = homeGoals, .goalsScoredAway = awayGoals};
}
