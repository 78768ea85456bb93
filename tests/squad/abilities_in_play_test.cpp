// Each special ability against the same moment of play without it, with the same random draws.

#include "ai/contests.h"
#include "match/gestures/game_controls.h"
#include "match/gestures/user_actions.h"
#include "squad/attributes.h"
#include "support/footballer_fixture.h"

using Football::Attribute;
using Football::Pitch_Length;
using enum Football::Special;

namespace {

// Measures a moment of play twice, first with no ability and then with the one under test, and
// compares the two as a ratio. It works only if both runs start alike: give resets the hero and
// the draws, and each measurement must itself put back whatever it changes on the pitch. Whatever
// a test sets outside its measurement, such as a team's quality, stays for both runs and for the
// comparisons after them.
class AbilitiesInPlay : public FootballerFixture {
protected:
    static Player& hero() { return own(6); }
    static Member& member() { return *hero().match_Var.member_MatchOnly; }

    /// Makes him an average footballer with just that ability, at a half.
    static void give(Football::Special ability)
    {
        // Clears every slot, so an ability from the measurement before cannot add to this one.
        for (auto* slot : member().specials())
            slot->reset();
        Abilities& held = member().special_01.emplace(Abilities{.ability = ability});
        held.initAbility(5);
        // Set after initAbility so that this value stands. The ratios expected below rest on it,
        // such as 1.5 for a plain gain of a half.
        held.bonus = 0.5f;
        for (const AttributeFields& attribute : memberAttributes)
            member().*attribute.real = 16;
        // Comes after the ability and the raw values are in place, and before the member is
        // assigned to his player, so that the match sees the new figures.
        member().updateAtrributes();
        member().fitness = 100;
        // What an earlier measurement may have left behind: a receiver's bonus, raised morale and
        // running timers would otherwise count towards the next ability.
        member().match_Var.specialAbility_Receiver_Bonus = 0;
        member().match_Var.abilityMorale = nullptr;
        Soccer::teamPlayer->assignMemberToPlayers(true);
        hero().match_Var.noPossession_Timer = hero().match_Var.slowed_Timer = 0;
        // Rigged anew each time, so the runs with and without the ability get the same draw.
        rigDraws({0.4});
    }

    /// What the ability multiplies a measurement by.
    static float gain(Football::Special ability, auto measure)
    {
        // The plain run comes first and its result is the divisor, so a measurement must not be
        // zero without the ability. Afterwards the hero still holds the tested ability.
        give(NONE);
        const float without = measure();
        give(ability);
        return measure() / without;
    }

    /// In how many of 200 seeded tries something comes off.
    static auto often(auto attempt)
    {
        // Returns a function for gain to call twice. Each call drops the rigged draw of give,
        // which would make all tries alike, and seeds again, so both runs meet the same 200 sets
        // of chances. The count is a float to keep the ratio from being cut to a whole number.
        return [attempt] {
            rng::setSource({});
            rng::seed(1);
            float successes = 0;
            for (int tries = 0; tries < 200; ++tries)
                successes += attempt() ? 1 : 0;
            return successes;
        };
    }

    // The timer is zeroed so that this very update works out the speed, instead of leaving the one
    // from before.
    static float speedInNextFrame()
    {
        hero().match_Var.speedCheck_Timer = 0;
        hero().update();
        return hero().match_Var.velocity;
    }
};

TEST_F(AbilitiesInPlay, AnAttributeAbilityRaisesItsOwnAttributeAlone)
{
    for (int ability = 1; ability <= 8; ++ability) {
        // The first eight abilities share their numbers with the attributes they raise. All 64
        // pairs are tried, and only the eight with equal numbers may show a gain.
        for (int attribute = 1; attribute <= 8; ++attribute) {
            const auto level = [=] { return hero().getAttribute(static_cast<Attribute>(attribute)); };
            EXPECT_EQ(gain(static_cast<Football::Special>(ability), level) > 1, ability == attribute) << ability;
        }
    }
}

TEST_F(AbilitiesInPlay, ASituationalAbilityLiftsHisRollsWhenItsMomentComes)
{
    Team& user = *Soccer::teamPlayer;
    Team& other = *Soccer::teamOpponent;
    // Equal teams, with the opponent at home, keep the abilities for stronger or weaker opponents
    // and for home games asleep until their moment is brought about.
    other.quality = user.quality;
    match().homeTeam = Soccer::teamOpponent;
    const std::pair<Football::Special, std::function<void()>> moments[] = {
        {LATE_TO_THE_PARTY, [] { member().match_Var.played_60mins = true; }},
        {SUPER_SUB, [] { member().subs = true; }},
        {GIANT_KILLER, [&] { other.quality = user.quality + 1; }},
        {FLAT_TRACK_BULLY, [&] { other.quality = user.quality - 1; }},
        {COMEBACK_KING, [] { match().score_teamOpponent = 1; }},
        {HOMER, [] { match().homeTeam = Soccer::teamPlayer; }},
    };
    const auto roll = [] { return hero().rollAttributeRange(Attribute::SKILL, 0, 30, nullptr); };
    // Moments are not undone, so the order of the list matters: the opponent is still the stronger
    // side when FLAT_TRACK_BULLY is first found to do nothing, and only then becomes the weaker.
    for (const auto& [ability, bringAbout] : moments) {
        EXPECT_EQ(gain(ability, roll), 1) << enumName(ability);
        bringAbout();
        EXPECT_GT(gain(ability, roll), 1) << enumName(ability);
    }
}

TEST_F(AbilitiesInPlay, RunnersAreFasterAtTheirMoment)
{
    const auto onTaking = [](Player& from) {
        return [&from] {
            stand(hero(), 0, 20);
            playedBy(from, {0, 0, 20.5f});
            Soccer::ballKickerDirection = Football::Pitch_Half::UP;
            Soccer::ballDistanceForward = 15;
            return speedInNextFrame();
        };
    };
    // The same ball gives double speed when it was a rival's and no gain when it was a teammate's,
    // so it is winning the ball that counts for QUICK_COUNTER.
    EXPECT_FLOAT_EQ(gain(QUICK_COUNTER, onTaking(rival(6))), 2);
    EXPECT_FLOAT_EQ(gain(QUICK_COUNTER, onTaking(own(7))), 1);
    EXPECT_FLOAT_EQ(gain(ACCELERATION, onTaking(own(7))), 2);
    EXPECT_FLOAT_EQ(gain(RECEIVER, onTaking(own(7))), 1.5f);
    EXPECT_FLOAT_EQ(gain(HEADLESS_CHICKEN, onTaking(own(7))), 1.5f);

    // From here a rival has the ball, with the hero eight behind it, since pressing needs an
    // opponent in possession.
    giveBall(rival(6), 0, 0);
    const auto pressing = [] {
        stand(hero(), 0, -8);
        match().playerControl = hero();
        return speedInNextFrame();
    };
    EXPECT_FLOAT_EQ(gain(GEGENPRESS, pressing), 1.5f);

    // Every try starts fresh and fit. The exchange reads the speed modifier and puts it back to 1,
    // so a sprint that came off is not counted again in the next try.
    const auto sprints = often([] {
        Soccer::Sprints_Player.clear();
        hero().match_Var.sprint_Timer = 0;
        hero().doSprint(true);
        member().fitness = 100;
        return std::exchange(hero().match_Var.controlSpeedModifier, 1) > 1;
    });
    EXPECT_LT(gain(LAZY, sprints), 0.7f);
}

TEST_F(AbilitiesInPlay, TacklersWinMoreAgainstTheirKind)
{
    // The line is the rival's, not the hero's. Possession and both tackle timers are put back for
    // each try, or a tackle won once would spoil those that follow.
    const auto tacklesOn = [](Pitch_Length line) {
        return often([line] {
            rival(6).match_Var.pitchPosition.lengthways = line;
            match().playerInPossession = rival(6);
            match().timeLastTackle = hero().match_Var.tackle_Timer = 0;
            play::tackle(hero(), rival(6));
            return match().playerInPossession == &hero();
        });
    };
    // A strong opponent leaves room to improve: with at most 200 successes, a gain above 1.2 needs
    // no more than 166 without the ability.
    Soccer::teamOpponent->quality = 30;
    giveBall(rival(6), 0, -30);
    hero().match_Var.playerOnPitchPercentage = 0.2f;
    Soccer::teamPlayer->match_Var.allPlayersInOwnHalf = true;

    EXPECT_GT(gain(BOSS_THE_BACK_FOUR, tacklesOn(Pitch_Length::D)), 1.2f);
    EXPECT_GT(gain(BOSS_THE_MIDFIELD, tacklesOn(Pitch_Length::M)), 1.2f);
    EXPECT_GT(gain(IN_THE_POCKET, tacklesOn(Pitch_Length::F)), 1.2f);
    // Against a man of another line the ability does nothing, and as both runs share a seed the
    // counts are exactly equal.
    EXPECT_EQ(gain(IN_THE_POCKET, tacklesOn(Pitch_Length::M)), 1);
    EXPECT_GT(gain(BODY_ON_THE_LINE, tacklesOn(Pitch_Length::F)), 1.2f);
    // Measured outright and not as a ratio: in this setting every one of the 200 tackles must
    // succeed.
    give(PARK_THE_BUS);
    EXPECT_EQ(tacklesOn(Pitch_Length::F)(), 200);

    const auto slideLength = [] {
        match().playerInPossession = rival(6);
        match().playerControl = hero();
        hero().match_Var.slide = false;
        Game_Controls::gestureSwipe.touches = {{0, 0, 0}, {0, 100, 0}};
        Soccer::OnSwipe(false);
        return hero().match_Var.stop_Timer_start - clocks::now();
    };
    // The length is taken against a clock that may move on between the two readings, hence the
    // tolerance.
    EXPECT_NEAR(gain(SLIDER, slideLength), 1.5f, 0.01f);
}

TEST_F(AbilitiesInPlay, KickersHitHarderBendMoreAndBeatTheKeeper)
{
    const auto power = [] {
        giveBall(hero(), 0, -20);
        kick({0, 1}, 400);
        return ball().power;
    };
    EXPECT_FLOAT_EQ(gain(BIG_KICK, power), 1.5f);

    const auto bend = [] {
        giveBall(hero(), 0, -20);
        driver::swipe({360, 400}, {360, 680}, 0.3f, 20);
        driver::wait(1);
        return Ball::curl_bend_force;
    };
    EXPECT_GT(gain(CURLY, bend), 1.2f);

    // Counts the keeper's saves, so here a ratio below 1 is the shooter's gain. The opponent's
    // quality, set further down, still applies, since nothing runs until gain calls it.
    const auto longShotsSaved = often([] {
        playedBy(hero(), {0, 0.5f, 43}, {0, 0, 20});
        Soccer::ballDistance = 20;
        play::handleBall(rival(0));
        return match().playerInPossession == &rival(0);
    });
    Soccer::teamOpponent->quality = 30;
    EXPECT_LT(gain(LONGSHOTS, longShotsSaved), 0.9f);
}

TEST_F(AbilitiesInPlay, PassesAreSurerForOneAndShakierNearAnother)
{
    Soccer::teamOpponent->quality = Soccer::teamPlayer->quality = 30;
    // The hero is placed first and the ball given afterwards, so he may be the passer himself or a
    // rival four away from him. The mate's angle and distance are set after the update, to offer
    // the pass a man straight ahead at 10.
    const auto accuratePassesOf = [](Player& passer, Player& mate) {
        return [&] {
            stand(hero(), 0, 4);
            giveBall(passer, 0, 0);
            passer.update();
            mate.match_Var.angleFromBall = 0;
            mate.match_Var.distanceFromBall = 10;
            return often([&] {
                match().playerInPossession = passer;
                // The total of stray passes grows over the tries, so each try compares it with its
                // own start. A pass counts if it was made and the total did not move.
                const int astray = passer.team->match_Var.MisPassTotal;
                return ball().autoPass(0, 400) && passer.team->match_Var.MisPassTotal == astray;
            })();
        };
    };
    EXPECT_GT(gain(TIKI_TAKA, accuratePassesOf(hero(), own(9))), 1.1f);
    EXPECT_LT(gain(INTIMIDATE, accuratePassesOf(rival(6), rival(9))), 0.5f);
}

TEST_F(AbilitiesInPlay, AWideManBlocksABallThatWouldPassHim)
{
    // The ball runs up the pitch 0.8 to the side of the hero, and its sideways position is
    // measured after half a second. If it went by untouched at 0.8, a block would have to push it
    // out beyond 0.96 to pass.
    const auto travel = [] {
        stand(hero(), 0, 5);
        hero().colliderComponent->setEnabled(true);
        playedBy(rival(6), {0.8f, 0.5f, 3}, {0, 0, 15});
        driver::wait(0.5f);
        return ball().getPos().x;
    };
    EXPECT_GT(gain(WIDE_BOY, travel), 1.2f);
}

TEST_F(AbilitiesInPlay, AGoodMomentSetsABigTimePlayerOnFire)
{
    give(BIG_TIME);
    // The poor moment has to come first: once morale is raised, nothing here would clear it before
    // the check.
    hero().add_MatchRating(Football::Match_Rating::MIS_PASS);
    EXPECT_FALSE(member().match_Var.abilityMorale);
    hero().add_MatchRating(Football::Match_Rating::TACKLE);
    EXPECT_TRUE(member().match_Var.abilityMorale);
}

}
