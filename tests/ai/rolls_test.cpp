/*
 * Fixes the random draw near its top, so that a roll's outcome follows from strength, fitness,
 * position and difficulty alone. The tests set up one left back through `plainMember` and then
 * look for the comparison that he just wins or just loses, or read his attribute after the side is
 * assigned.
 */
#include "network/session.h"
#include "squad/member.h"
#include "support/footballer_fixture.h"

using Football::Attribute;

namespace {

class Rolls : public FootballerFixture {
protected:
    /// The user's left back as a plain member of that strength.
    static Member& plainMember(int strength)
    {
        // Special skills, tiredness and playing out of position would each alter a roll, so all
        // are neutralised here.
        Member& member = *own(1).match_Var.member_MatchOnly;
        for (auto* special : member.specials())
            special->reset();
        member.strength = strength;
        member.fitness = 100;
        own(1).match_Var.inPositionModifier = 1;
        return member;
    }
};

TEST_F(Rolls, AComparisonIsCappedScaledByFitnessAndWonOnATie)
{
    // Fitness 50 turns 20 into 10, which loses to 11. Strength 34 is cut to 30 before the bonus of
    // -1, giving 29 against 30. The figure compared is capped too, so 30 beats 45.
    const struct {
        int strength, compare;
        float fitness, modifier;
        int bonus;
        bool wins;
    } cases[] = {{20, 20, 100, 1, 0, true}, {20, 21, 100, 1, 0, false},   {20, 21, 100, 1, 1, true},
                 {20, 11, 50, 1, 0, false}, {20, 30, 100, 1.5f, 0, true}, {34, 30, 100, 1, -1, false},
                 {30, 45, 100, 1, 0, true}, {20, 0, 0, 1, -5, true}};

    rigDraws({0.9999});
    for (const auto& one : cases) {
        plainMember(one.strength).fitness = one.fitness;
        EXPECT_EQ(own(1).rollCompare(Attribute::STRENGTH, one.compare, one.modifier, nullptr, 0, one.bonus), one.wins)
            << &one - cases;
    }

    plainMember(34);
    EXPECT_FLOAT_EQ(own(1).rollAttributeRange(Attribute::STRENGTH, 0, 30, nullptr), 34);
    EXPECT_FLOAT_EQ(own(1).rollAttributeRange(Attribute::STRENGTH, 1, 4, nullptr), 4);
}

TEST_F(Rolls, TheDifficultyHelpsOneSideByWhatItTakesFromTheOtherExceptOnAHost)
{
    ASSERT_EQ(Match::Difficulty(), 1);
    plainMember(20);
    Soccer::teamOpponent->quality = 20;
    rigDraws({0.9999});
    // Counts down from 30 to the highest figure still beaten: 18 and 22 lie 2 either side of the
    // plain 20.
    const auto bestBeaten = [](const Player& player) {
        int compare = 30;
        while (!player.rollCompare(Attribute::STRENGTH, compare, 1, &player, 0, 0))
            --compare;
        return compare;
    };

    EXPECT_EQ(bestBeaten(own(1)), 18);
    EXPECT_EQ(bestBeaten(rival(1)), 22);
    Soccer::isServer = true;
    EXPECT_EQ(bestBeaten(own(1)), 20);
}

TEST_F(Rolls, AMemberOutOfPositionIsWeakerAndAHostIsJudgedOnceHisSideHasItsFormation)
{
    Member& member = plainMember(14);
    member.position_primary = Football::Position::CF;
    member.positions_secondary = {Football::Position::RW};
    Team& team = *Soccer::teamPlayer;
    team.AssignFormation(Football::Formation::FOUR_FOUR_TWO, Football::Pitch_Half::UP);
    team.assignMemberToPlayers(true);
    EXPECT_EQ(own(1).getAttribute(Attribute::STRENGTH), 7);

    member.positions_secondary.push_back(Football::Position::LB);
    Soccer::isServer = true;
    team.initPlayers();
    // On a host the members come before the formation, so his place is judged only by the second
    // call. As a secondary left back he keeps 12 of 14, not 7.
    team.assignMemberToPlayers(true);
    team.AssignFormation(Football::Formation::FOUR_FOUR_TWO, Football::Pitch_Half::UP);
    EXPECT_EQ(own(1).getAttribute(Attribute::STRENGTH), 12);
}

}
