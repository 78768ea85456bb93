/*
 * Plays parts of a match by hand and checks what they do to ratings, fitness, morale, development,
 * money and the squad. Each test starts after kick-off, with the user's side in Soccer::teamPlayer
 * and the match in Soccer::matchCurrent. No game loop runs: a test sets scores, times and pass
 * counts itself and then calls the update that reads them. On-pitch Player objects are tied to
 * squad members through match_Var, so that a check given a footballer finds the member's
 * abilities.
 */
#include "ai/player.h"
#include "career/economy.h"
#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "menus/widgets/message_bottom.h"
#include "screens/hud/scoreboard.h"
#include "squad/abilities_manager.h"
#include "squad/development.h"
#include "support/club_fixture.h"

using Football::Match_Rating;
using Football::Special;

namespace {

class SquadInMatch : public ClubFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the match is kicked off with the club it sets up.
        ClubFixture::SetUp();
        kickOff();
    }

    static void playAs(Player& footballer, int place)
    {
        footballer.team = Soccer::teamPlayer;
        // The footballer shares the squad's own member, so a change made through member(place)
        // shows in him too.
        footballer.match_Var.member_MatchOnly = club().squad.at(place);
    }

    // Depends on the kick-off in SetUp, since it dereferences the current match.
    static Match& match() { return *Soccer::matchCurrent; }
};

// Places in 4-4-2.
constexpr int keeper = 0, leftBack = 1, centreBack = 2, leftMidfielder = 5, midfielder = 6, striker = 9,
              substitute = 12;

}

TEST_F(SquadInMatch, AnEventCountsByWhereTheMemberPlays)
{
    Soccer::teamOpponent->quality = 15;
    // The same event is worth different points by position: a tackle counts most for a full back
    // (0.5) and nothing for a striker, and a goal counts less for a substitute (0.4) than for a
    // striker (0.5).
    const std::tuple<Match_Rating, int, float> cases[] = {
        {Match_Rating::TACKLE, leftBack, 0.5f},    {Match_Rating::TACKLE, centreBack, 0.4f},
        {Match_Rating::TACKLE, midfielder, 0.15f}, {Match_Rating::TACKLE, leftMidfielder, 0.2f},
        {Match_Rating::TACKLE, striker, 0},        {Match_Rating::PASS, striker, 0},
        {Match_Rating::GOAL, striker, 0.5f},       {Match_Rating::GOAL, substitute, 0.4f},
        {Match_Rating::MATCH_WIN, keeper, 0.875f}, {Match_Rating::MATCH_LOSE, striker, -1},
    };
    for (const auto& [event, place, points] : cases) {
        // The total is cleared so that each event is measured alone.
        member(place).match_Var.match_rating_total = 0;
        member(place).add_MatchRating(event);
        EXPECT_NEAR(member(place).match_Var.match_rating_total, points, 1e-5f) << enumName(event) << " " << place;
    }
    EXPECT_EQ(member(striker).goals, 1);
    EXPECT_TRUE(isEarned(AchievementID::BRIGHT_START));
    EXPECT_FALSE(isEarned(AchievementID::LAST_GASP));
}

TEST_F(SquadInMatch, NinetyMinutesCostFitnessAndTheRatingStaysOnItsScale)
{
    Member& man = member(midfielder);
    // Sixty updates make one unit of match_timer, so the 5,400 updates end at 90.
    for (int frame = 1; frame <= 90 * 60; ++frame) {
        match().match_timer = frame / 60.0f;
        man.Match_Update();
    }
    EXPECT_NEAR(man.fitness, 86.5f, 0.25f);

    man.add_MatchRating(Match_Rating::NONE);
    // The results fit 6 plus the total, rounded and held between 1 and 10. 4.7 gives 10.7 and is
    // cut to 10; -5.6 gives 0.4 and is lifted to 1. Halves go to the even number: 6.5 shows as 6
    // and 7.5 as 8.
    for (const auto& [total, shown] : {std::pair(4.7f, 10), {-5.6f, 1}, {0.5f, 6}, {1.5f, 8}}) {
        man.match_Var.match_rating_total = total;
        man.Match_Update();
        EXPECT_EQ(man.match_Var.match_rating, shown);
    }
}

TEST_F(SquadInMatch, TenPassesSetASideOnFireAndOnlyTheUsersEarnsTheAchievement)
{
    Team& opponent = *Soccer::teamOpponent;
    match().match_time = 30;
    opponent.match_Var.passCombo = 10;
    Abilities_Manager::Check_Team_OnFire(opponent);
    // With the run back at zero the side cannot be set on fire again, so the later checks see only
    // the first fire run out.
    opponent.match_Var.passCombo = 0;
    ASSERT_TRUE(opponent.match_Var.abilityMorale);
    EXPECT_FALSE(isEarned(AchievementID::ON_FIRE));

    // Lit in minute 30, the fire still burns in minute 40 and is gone in minute 41.
    for (const int minute : {40, 41}) {
        match().match_time = minute;
        Abilities_Manager::Check_Team_OnFire(opponent);
        EXPECT_EQ(opponent.match_Var.abilityMorale != nullptr, minute == 40);
    }

    club().match_Var.passCombo = 10;
    Abilities_Manager::Check_Team_OnFire(club());
    EXPECT_TRUE(isEarned(AchievementID::ON_FIRE));
}

TEST_F(SquadInMatch, TheGlowRisesWithEachPassFromTheFifthAndFadesOnceTheSideIsOnFire)
{
    // A bare image takes the place of the glow in the global, so the test can read its opacity.
    const Ref<ui::RawImage> vignette = stage::create("Vignette").add<ui::RawImage>();
    vignette->setEnabled(false);
    GUI_Manager::guiVignette_Morale_Player = vignette;
    // Emptied so that the single message counted at the end must come from this run of passes.
    Soccer::messageBottom_Queue.clear();
    // The frames of that many seconds, and at least one.
    const auto pass = [](int combo, float seconds) {
        club().match_Var.passCombo = combo;
        for (float elapsed = 0; elapsed == 0 || elapsed < seconds; elapsed += clocks::frameTime())
            Abilities_Manager::Check_Team_OnFire(club());
    };

    pass(4, 0);
    EXPECT_FALSE(vignette->isEnabled());
    pass(5, 0);
    EXPECT_TRUE(vignette->isEnabled());
    EXPECT_EQ(vignette->color.a, 0);
    // Each pass raises the target by 0.2, and the glow climbs by 0.1 a second. For the sixth pass
    // that is (6 - 5.5) x 0.2 = 0.1 after one second and 0.2 after two, where the seventh takes
    // over.
    for (const int combo : {6, 7, 8, 9}) {
        pass(combo, 1);
        EXPECT_NEAR(vignette->color.a, (combo - 5.5f) * 0.2f, 0.02f) << combo;
        pass(combo, 1);
        EXPECT_NEAR(vignette->color.a, (combo - 5) * 0.2f, 0.02f) << combo;
    }

    // The tenth pass lights the side, and the glow jumps from about 0.8 to nearly full before it
    // fades. It is almost gone after two seconds and switched off shortly after.
    pass(10, 0.1f);
    EXPECT_TRUE(Abilities::isOnFire(club().match_Var.abilityMorale));
    EXPECT_GT(vignette->color.a, 0.9f);
    pass(10, 1.9f);
    EXPECT_NEAR(vignette->color.a, 0.05f, 0.05f);
    pass(10, 0.2f);
    EXPECT_FALSE(vignette->isEnabled());
    // The check ran on every frame while the side was on fire, yet the message was queued once.
    ASSERT_EQ(Soccer::messageBottom_Queue.size(), 1u);
    EXPECT_TRUE(Soccer::messageBottom_Queue.front().text.ends_with(" x10"));
    // The global would otherwise still refer to this test's image.
    GUI_Manager::guiVignette_Morale_Player = {};
}

TEST_F(SquadInMatch, AMascotsGoalSetsTheSideOnFireUnlessItEndedTheMatch)
{
    Player scorer;
    playAs(scorer, striker);
    member(striker).special_01 = ability(Special::MASCOT, 1);

    for (const bool matchEnded : {true, false}) {
        // This only notes the goal; the side catches fire at the next Check_Team_OnFire.
        // ClearMoraleAbilities in between drops the note, so a goal that ends the match has no
        // effect.
        Abilities_Manager::checkMascotScored(&scorer);
        if (matchEnded)
            Abilities_Manager::ClearMoraleAbilities(club());
        Abilities_Manager::Check_Team_OnFire(club());
        EXPECT_EQ(club().match_Var.abilityMorale == nullptr, matchEnded);
    }

    // Setting the side up for the next match forgets a goal still waiting, and lets a run of passes count again.
    Abilities_Manager::checkMascotScored(&scorer);
    // The loop's last round left the side on fire, so Init has both that and the newly noted goal
    // to clear.
    club().Init();
    Abilities_Manager::Check_Team_OnFire(club());
    EXPECT_EQ(club().match_Var.abilityMorale, nullptr);
    club().match_Var.passCombo = 10;
    Abilities_Manager::Check_Team_OnFire(club());
    EXPECT_TRUE(Abilities::isOnFire(club().match_Var.abilityMorale));
}

TEST_F(SquadInMatch, OnlyTheHighestSituationalBonusApplies)
{
    Player footballer;
    playAs(footballer, striker);
    // The abilities are read from this member and the situation from the footballer, who is tied
    // to the striker.
    Member man;
    man.special_01 = ability(Special::HOMER, 0.1f);
    man.special_02 = ability(Special::COMEBACK_KING, 0.15f);

    EXPECT_EQ(man.getAbilityBonusHighest(footballer), 0.1f);
    // Being a goal down brings the second ability into play. The larger bonus, 0.15, replaces 0.1;
    // they are not added up to 0.25.
    match().score_teamOpponent = 1;
    EXPECT_EQ(man.getAbilityBonusHighest(footballer), 0.15f);
    Soccer::State = Football::Game_State::MATCH_OVER;
    EXPECT_EQ(man.getAbilityBonusHighest(footballer), 0);
    EXPECT_FALSE(man.match_Var.underSpecialAffectingAllAttributes);
}

TEST_F(SquadInMatch, DevelopmentFollowsWhatTheMemberDid)
{
    Member man;
    // Nothing has been recorded for him yet, so even a large improvement has no attribute to go
    // to.
    improvePlayer(man, 8);
    EXPECT_EQ(man.strength_real, 1);

    // The recorded events steer the change: two SPEED entries take the gain, bringing speed to 3,
    // and the lost possession turns the loss on shooting. Strength has no event behind it and
    // stays at 1.
    man.match_Var.matchRatingList = {Match_Rating::SPEED, Match_Rating::SPEED, Match_Rating::LOST_POSSESSION};
    improvePlayer(man, 2);
    worsenPlayer(man, -2);
    EXPECT_EQ(man.speed_real, 3);
    EXPECT_EQ(man.shooting_real, 0.5f);
    EXPECT_EQ(man.strength_real, 1);
}

TEST_F(SquadInMatch, TheBestOfAWinningSideIsHonouredAndGrowsToHisPotential)
{
    Member& star = member(striker);
    // So little room to grow that the match more than fills it; the test then shows that growth
    // stops at the potential.
    star.potential = star.quality + 0.05f;
    star.match_Var.played_60mins = true;
    for (int goal = 0; goal < 6; ++goal)
        star.add_MatchRating(Match_Rating::GOAL);
    // Goals recorded as rating events do not change the score, so the win is set by hand.
    match().score_teamPlayer = 6;

    club().updatePlayerProgress(60);
    EXPECT_EQ(match().manOfMatch.get(), &star);
    EXPECT_NEAR(star.quality, star.potential, 0.001f);
    EXPECT_EQ(star.matchRatings, std::vector{10});
    EXPECT_EQ(member(substitute).appearances, 0);

    // At 6 to 7 the side has lost, so nobody is honoured and the star's count stays at the 1 from
    // before.
    match().score_teamOpponent = 7;
    club().updatePlayerProgress(20);
    EXPECT_EQ(match().manOfMatch, nullptr);
    EXPECT_EQ(star.manOfMatch, 1);
}

TEST_F(SquadInMatch, NeighboursBothRetireAndAStarterLeavesAPlaceholder)
{
    // Shirts 18 and 19 stand side by side, which would catch a removal that skips the next man.
    // Shirt 3 is a starter, so his place must be kept by a placeholder.
    for (const MemberPtr& man : club().squad)
        man->age_retire = man->squadNum == 3 || man->squadNum == 18 || man->squadNum == 19 ? 10 : 50;
    club().updatePlayerAge(true);

    // Three of 20 have left; the placeholder is not counted.
    EXPECT_EQ(club().NumberValidPlayers(), 17);
    EXPECT_TRUE(member(centreBack).dummy);
    EXPECT_TRUE(club().CheckForDummyPlayers());
}

TEST_F(SquadInMatch, AHomeWeekPaysWagesAndTakesTheGate)
{
    // The wages must be set before a week can be charged.
    club().initWagesStart();
    const int before = Game_GlobalFunc::Cash_Get();
    club().WeeklyCash();
    EXPECT_EQ(Game_GlobalFunc::Cash_Get() - before, 3'157'894 - Team::WeeklyWage());

    // Away from home only the wages are charged: the income stays at one gate while the costs now
    // hold two weeks.
    match().homeTeam = Soccer::teamOpponent;
    club().WeeklyCash();
    EXPECT_EQ(Soccer::saveData.weekly_Income, 3'157'894);
    EXPECT_EQ(Soccer::saveData.weekly_Costs, 2 * Team::WeeklyWage());
}

TEST_F(SquadInMatch, AMatchBonusIsScaledByTierAndKeepsItsSign)
{
    // Tier 4 pays a fifth (50 gives 10) and tier 1 tenfold (-10 gives -100). In tier 5, 10 x 0.02
    // is only 0.2, which becomes 1, or -1 for a penalty, so a bonus does not vanish.
    const std::tuple<int, int, int> cases[] = {{4, 50, 10}, {5, 10, 1}, {5, -10, -1}, {1, -10, -100}};
    for (const auto& [tier, bonus, paid] : cases) {
        Soccer::currentLeague->league = tier;
        EXPECT_EQ(club().AddMatchBonus(bonus, "test", true), paid);
    }

    // An achievement's reward, tenfold, in the lowest tier: 1000 x 0.02 x 10 must not come out as 199.
    Soccer::currentLeague->league = 5;
    EXPECT_EQ(club().AddMatchBonus(1000, "achievement", false, 10), 200);
    Soccer::currentLeague->league = 1;

    // Half the match played earns half of the 0.5 bonus: 100 becomes 1,000 in tier 1, and 25
    // percent more makes 1,250.
    member(striker).special_01 = ability(Special::SOLVARI, 0.5f);
    member(striker).match_Var.time_played = 45;
    EXPECT_EQ(club().AddMatchBonus(100, "test", true), 1250);

    // Nothing is paid during a replay.
    Soccer::State = Football::Game_State::REPLAY;
    EXPECT_EQ(club().AddMatchBonus(100, "test", true), 0);
    // The sum of all that was paid above: 10 + 1 - 1 - 100 + 200 + 1,250.
    EXPECT_EQ(club().match_Var.bonus, 1360);
}
