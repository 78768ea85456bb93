// Every achievement of both careers, earned by the deed that it names.

#include "ai/contests.h"
#include "career/achievements.h"
#include "career/transfers.h"
#include "shell/startup/bootstrap.h"
#include "squad/tactic.h"
#include "support/achievements.h"
#include "support/career_fixture.h"

#include <set>

namespace {

using enum AchievementID;
using Feats = std::set<std::string_view>;
using Soccer::saveData;

// Starts a career, performs a deed and compares how often achievements were completed before and
// after. The helpers here serve both the tests run for each career and those tied to one of them.
class Achievements : public CareerFixture {
protected:
    /// The deed earns these achievements and no other.
    static void expectEarned(std::initializer_list<AchievementID> expected, const std::function<void()>& deed)
    {
        // A copy, since the deed changes the list itself. Entries are then compared by index, so
        // the list has to keep its order and length.
        const std::vector<Achievement> before = *Soccer::achievements.achievementList;
        deed();

        // Sets of names ignore order and repeats, and make a failure readable.
        Feats earned, wanted;
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (Soccer::achievements.achievementList->at(i).times_completed > before[i].times_completed)
                earned.insert(enumName(before[i].ID));
        }
        for (const AchievementID ID : expected)
            wanted.insert(enumName(ID));
        EXPECT_EQ(earned, wanted);
    }

    /// The last of that many deeds earns it, and no earlier one.
    static void expectEarnedAt(int count, AchievementID ID, const std::function<void()>& deed)
    {
        SCOPED_TRACE(enumName(ID));
        for (int done = 0; done < count; ++done) {
            // Because it has to stand at 0 before every deed, an achievement can be tested this
            // way only once in a career.
            ASSERT_EQ(timesEarned(ID), 0) << "after " << done;
            deed();
        }
        EXPECT_EQ(timesEarned(ID), 1);
    }

    static void setAges(int years)
    {
        for (const MemberPtr& member : club().squad) {
            // The 30 extra days outweigh the leap days: 26 years give 9520 days, some three weeks
            // past the birthday, so nobody changes age for months.
            member->dob = saveData.gameDate.addDays(-365 * years - 30);
            member->ageYears = years;
        }
    }
};

/// What both careers share; the parameter says whether it is the tournament.
class MatchAchievements : public Achievements, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        if (GetParam())
            startInQualifying("BRAZIL");
        else
            startInLeague(s_Country::SPAIN, 1);
        // Age 26 keeps the awards for young and old sides out of the way, and without special
        // skills the members differ less from run to run.
        setAges(26);
        for (const MemberPtr& member : club().squad) {
            for (auto* special : member->specials())
                special->reset();
        }
    }

    static void setMinute(int minute) { match().match_timer = match().match_time = minute; }

    /// Scores from `z`, closely marked unless he has `room`, and runs on to the kick-off.
    static void score(Player& scorer, int z, float room = 1)
    {
        giveBall(scorer, 0, z);
        scorer.match_Var.distanceClosestOpponent = room;
        kick({0, z}, 700);
        awaitKickOff();
    }

    static void awaitKickOff()
    {
        ASSERT_TRUE(driver::waitUntil(Soccer::isAfterGoal, 5));
        // Ends the pause after the goal at once and puts the ball back, so that the next deed
        // starts from open play.
        Soccer::KickOff = Football::KickOff_State::NONE;
        ball().ballResetTimer = 0;
        ball().resetBall("", 0, 0, false);
    }

    /// A ball that dies at the receiver's feet, just ahead of him.
    static void pass(float gain)
    {
        stand(own(9), 0, 20);
        playedBy(own(6), {0, 0, 20.5f});
        own(9).match_Var.distanceFromBall = 0.5f;
        own(9).match_Var.noPossession_Timer = 0;
        Soccer::ballKickerDirection = Football::Pitch_Half::UP;
        // The ball never travels here, so the ground gained is written in by hand. A gain of 6
        // makes a through ball and 0 does not.
        Soccer::ballDistanceForward = gain;
        play::contendForBall(own(9));
        driver::step();
    }
};

TEST_P(MatchAchievements, GoalsOfEveryKind)
{
    kickOffAmongStatues();
    // Both values are captured by copy, because the returned deed runs after this call has ended.
    const auto inMinute = [](int minute, auto deed) {
        return [=] {
            setMinute(minute);
            deed();
        };
    };
    // The order of these goals matters, since they all fall in one match. The man in slot 10
    // scores in the 11th and 9th minutes and completes his three in the 20th; later scorers change
    // so that no other hat-trick comes up.
    expectEarned({}, inMinute(11, [] { score(own(10), 35); }));
    expectEarned({BRIGHT_START}, inMinute(9, [] { score(own(10), 35); }));
    expectEarned({HATTRICK}, inMinute(20, [] { score(own(10), 35); }));
    expectEarned({DEFENDER_SCORES}, inMinute(20, [] { score(own(2), 35); }));
    // Goals at 18 and 42 are 26.5 and 2.5 from the goal line at 44.5, while the usual 35 is
    // neither far nor close.
    expectEarned({FAR_OUT}, inMinute(20, [] { score(own(9), 18); }));
    expectEarned({WALK_IT_IN}, inMinute(20, [] { score(own(9), 42); }));
    expectEarned({IN_THE_OPEN}, inMinute(20, [] { score(own(8), 35, 5); }));

    // His next goal is the 10th of the tournament or the 30th of the league season.
    own(8).match_Var.member_MatchOnly->goals = GetParam() ? 9 : 29;
    expectEarned({GOLDEN_BOOT}, inMinute(20, [] { score(own(8), 35); }));
    expectEarned({JUST_LIKE_BRAZIL}, inMinute(20, [] {
                     // The passes gain no ground, so they do not count towards the through balls.
                     for (int passes = 0; passes < 5; ++passes)
                         pass(0);
                     score(own(7), 35);
                 }));
    expectEarned({BEND_IT_LIKE_KORRO}, inMinute(20, [] {
                     // He starts to the left of the middle and the swipe is bent, so the ball
                     // curves in. The marker at 1 keeps this from also being a goal in the open.
                     giveBall(own(6), -2, 26);
                     own(6).match_Var.distanceClosestOpponent = 1;
                     driver::swipe({360, 400}, {360, 800}, 0.3f, -90);
                     awaitKickOff();
                 }));

    match().match_secondHalf = true;
    expectEarned({LAST_GASP}, inMinute(80, [] { score(own(7), 35); }));
}

TEST_P(MatchAchievements, DeedsThatAreCounted)
{
    kickOffAmongStatues();
    expectEarnedAt(8, THROUGH_BALL, [] { pass(6); });
    // The eight passes above count here as well, so these two complete a run of ten.
    expectEarnedAt(2, ON_FIRE, [] { pass(0); });

    // The rest turn on a roll, so each is tried until the side's figures show that it came off.
    const auto untilItCounts = [](const int& figure, auto attempt) {
        // The figure is held by reference, so the loop sees it change, while the attempt is
        // copied. After 200 failed tries the deed gives up, and the count in `expectEarnedAt` then
        // fails instead of the test hanging.
        return [&figure, attempt] {
            for (int before = figure, tries = 0; figure == before && tries < 200; ++tries) {
                // Repeated attempts tire the players, and lower fitness would make the rolls ever
                // harder to win.
                Member::resetFitness(club());
                attempt();
            }
        };
    };
    const auto challenge = [](Player& tackler, Player& carrier) {
        giveBall(carrier, 0, 0);
        tackler.match_Var.stop_Timer_end = clocks::now() + 1;
        tackler.match_Var.velocity = 5;
        play::tackle(tackler, carrier);
    };
    const Team_Match_Var& side = club().match_Var;

    expectEarnedAt(10, SLIDER, untilItCounts(side.tackleTotal, [&] { challenge(own(3), rival(9)); }));
    // The same challenge with the sides swapped: the rival tackles and the user's man gets away.
    expectEarnedAt(10, TACKLE_AVOIDED, untilItCounts(side.tackleAvoidedTotal, [&] { challenge(rival(3), own(9)); }));
    expectEarnedAt(5, DRIBBLER, untilItCounts(side.dribbleTotal, [] {
                       giveBall(own(9), 0, 20);
                       // The last check is placed far from where he stands at z = 20, as if he had
                       // run on since then.
                       own(9).match_Var.positionLastDribbleCheck = {0, 1, 1};
                       play::playOn(own(9));
                   }));
    expectEarnedAt(5, SAVE, untilItCounts(side.saveTotal, [] {
                       playedBy(rival(10), {0, 0, -40});
                       play::handleBall(own(0));
                   }));
    giveBall(own(9), 0, 0);
    expectEarnedAt(70, SPEED, untilItCounts(side.speedTotal, [] {
                       // The timer would otherwise hold back the next sprint.
                       own(9).match_Var.sprint_Timer = 0;
                       own(9).doSprint(false);
                   }));
}

TEST_P(MatchAchievements, TheClockCountsEachFormation)
{
    using enum Football::Formation;
    kickOffAmongStatues();
    giveBall(own(6), 0, 0);
    for (const auto formation : {FOUR_FOUR_TWO, FIVE_THREE_TWO, TWO_FOUR_FOUR}) {
        EXPECT_EQ(timesEarned(DIFFERENT_FORMATIONS), 0);
        saveData.formation = formation;
        // Each formation starts just short of the time that counts, which is longer in the league,
        // and two seconds of play take it over. Only the third formation earns the award.
        Tactic::find(formation)->achievement_timeUsed = GetParam() ? 89.5f : 269.5f;
        driver::wait(2);
    }
    EXPECT_EQ(timesEarned(DIFFERENT_FORMATIONS), 1);
}

TEST_P(MatchAchievements, ResultsAndRunsOfThem)
{
    // The 1-1 breaks both runs. After it come 2-1 and 1-0, so the next 1-0 is the third win in a
    // row, but only the second clean sheet, and the goalless draw after it makes the third.
    expectEarned({}, [] {
        playWeek(1, 0);
        playWeek(1, 0);
        playWeek(1, 1);
        playWeek(2, 1);
        playWeek(1, 0);
    });
    expectEarned({WIN3ROW}, [] { playWeek(1, 0); });
    expectEarned({CLEAN_SHEETS}, [] { playWeek(0, 0); });
    expectEarned({GOALS_GALORE}, [] { playWeek(2, 2); });
    expectEarned({WIN_FROM_BEHIND}, [] {
        kickOffAmongStatues();
        // Minute 20 is neither early nor late enough for an award of its own, and two different
        // men score. The 2-1 has three goals, one fewer than the 2-2 above.
        setMinute(20);
        score(rival(10), -35);
        score(own(10), 35);
        score(own(9), 35);
        blowFinalWhistle();
        finishWeek();
    });
}

TEST_P(MatchAchievements, AShootOutScoresNoGoalsOfTheMatch)
{
    expectEarned({}, [] {
        playWeek(0, 0);
        playWeek(0, 0);
    });
    // Goalless after extra time, and 3-2 on penalties: a clean sheet, and no match of many goals.
    expectEarned({CLEAN_SHEETS}, [] {
        GUI_Manager::screen_Match();
        GUI_OnClick::OnClick_MatchProceed();
        runTo(Game_State::IN_PROGRESS);
        // The score includes the penalties, so 3-2 less 3-2 leaves a goalless match. Taken as it
        // stands, it would count as five goals and end the run of clean sheets begun by the two
        // matches above.
        match().score_teamPlayer = match().penalties_scored_Player = 3;
        match().score_teamOpponent = match().penalties_scored_Opponent = 2;
        blowFinalWhistle();
        finishWeek();
    });
}

// Each test runs twice, first for the league with false and then for the tournament with true.
INSTANTIATE_TEST_SUITE_P(, MatchAchievements, testing::Bool(),
                         [](const auto& info) { return info.param ? "Tournament" : "League"; });

TEST_F(Achievements, QualifyingAndTheTitle)
{
    startInQualifying("GHANA");
    const auto win = [] {
        playWeek(2, 1);
        // After a win the career moves on to practice before the next match, unless it is there
        // already or the tournament is over.
        if (Soccer::State != Game_State::PRACTICE && !Tournament::isOver()) {
            continueFrom(Soccer::State);
            runTo(Game_State::PRACTICE);
        }
    };
    expectEarnedAt(6, QUALIFIED, win);
    expectEarnedAt(7, CHAMPIONS, win);
}

TEST_F(Achievements, APerfectSeason)
{
    startInLeague(s_Country::GERMANY, 1);
    setAges(20);
    // The two age awards take three wins each, and the age is then set to 26 so that neither
    // interferes with the rest of the season.
    expectEarnedAt(3, CANT_WIN_ANYTHING_WITH_KIDS, [] { playWeek(3, 1); });
    setAges(30);
    expectEarnedAt(3, DADS_ARMY, [] { playWeek(3, 1); });
    setAges(26);

    while (saveData.weekNum < 34) {
        // Up to week 17, the first half of the season, no match may count for this award.
        EXPECT_TRUE(saveData.weekNum > 17 || timesEarned(SIX_POINTER) == 0);
        playWeek(3, 1);
    }
    EXPECT_GE(timesEarned(SIX_POINTER), 1);
    // With 33 wins of 3-1 the side has 99 goals and, at three a win, 99 points, and still none of
    // the three is due. The last match takes both past 100 and ends the season.
    for (const AchievementID ID : {WIN_THE_LEAGUE, INVINCIBLES, DOUBLE_CENTURY})
        EXPECT_EQ(timesEarned(ID), 0) << enumName(ID);
    playWeek(3, 1);
    for (const AchievementID ID : {WIN_THE_LEAGUE, INVINCIBLES, DOUBLE_CENTURY})
        EXPECT_EQ(timesEarned(ID), 1) << enumName(ID);
}

TEST_F(Achievements, TitlesOfFourCareersInDifferentCountries)
{
    using enum s_Country;
    startInLeague(SPAIN, 2);
    // Each round wins the title in the current country and then moves on to the one named. Spain
    // and the USA come up twice, so only the sixth title, in Italy, brings the fourth country;
    // France is merely where the next career starts.
    for (const s_Country next : {USA, SPAIN, USA, CHINA, ITALY, FRANCE}) {
        EXPECT_EQ(timesEarned(ZALDOR), 0);
        // Three points and a week past the last one end the season at once with the club on top.
        club().points = 3;
        saveData.weekNum = League::NumberOfWeeks() + 1;
        GUI_OnClick::OnClick_Match();

        Soccer::Restart("");
        runTo(Game_State::CHOOSE_COUNTRY);
        chooseClub(next, 1);
    }
    EXPECT_EQ(timesEarned(ZALDOR), 1);
    // Once the award is earned, the countries won are wiped, so the count starts afresh.
    EXPECT_FALSE(Soccer::achievements.Won_USA);
}

TEST_F(Achievements, TheMarketOffersAStarAndAWonderkid)
{
    startInLeague(s_Country::ENGLAND, 1);
    const auto buy = [](auto isWanted) {
        // The market is random, so new lists are drawn, at most 100, until one holds a suitable
        // player.
        for (int lists = 0; lists < 100 && std::ranges::none_of(Soccer::transferList, isWanted); ++lists)
            Transfers::CreateTransferList();
        const auto found = std::ranges::find_if(Soccer::transferList, isWanted);
        // This has to come before the purchase, which would otherwise read past the end of the
        // list.
        ASSERT_NE(found, Soccer::transferList.end());
        Transfers::playerPurchase(*found);
    };
    // The conditions keep the two awards apart: the first purchase is below 50,000,000 and over
    // 21, so it earns neither, and the second is dear but too old to be the young talent.
    expectEarned({}, [&] { buy([](const MemberPtr& m) { return m->value < 50'000'000 && m->ageYears > 21; }); });
    expectEarned({MARQUEE_SIGNING},
                 [&] { buy([](const MemberPtr& m) { return m->value >= 50'000'000 && m->ageYears > 21; }); });
    expectEarned({THE_NEW_VANTO},
                 [&] { buy([](const MemberPtr& m) { return m->potential >= 25 && m->ageYears <= 21; }); });
}

}
