/*
 * Checks single squad members: their value, wage, abilities, names, age and shirt number. Most
 * tests fill a fresh Member by hand and call one calculation on it, so the expected numbers follow
 * from the few fields set. Where a squad matters, as for names and free shirts, the fixture's club
 * supplies it. Abilities tie several of these together, since they change wage, value, shown
 * attributes and quality.
 */
#include "shell/texts/strings.h"
#include "support/club_fixture.h"

#include <set>

using Football::Special;
using Role = Football::Position;
using Members = ClubFixture;

TEST_F(Members, AreWorthTheirQualityPositionAndAge)
{
    const struct {
        Role position;
        float quality, potential;
        int age, value;
    } cases[] = {
        {Role::CM, 20, 20, 25, 4'782'969}, {Role::CF, 20, 20, 25, 7'174'453}, {Role::AM, 20, 20, 25, 5'739'563},
        {Role::CM, 20, 10, 25, 319'224},   {Role::CM, 10, 10, 25, 37'366},    {Role::CM, 1, 1, 25, 0},
        {Role::CM, 20, 20, 32, 2'391'484}, {Role::CM, 20, 20, 40, 1'195'742},
    };
    for (const auto& expected : cases) {
        Member man;
        man.position_primary = expected.position;
        man.quality = expected.quality;
        man.potential = expected.potential;
        man.ageYears = expected.age;
        // The ages in the table fall on either side of these limits. At 25 the value is whole, at
        // 32, past the decline, it is halved, and at 40, past retirement, it is a quarter. The
        // position counts too: a CF is worth 1.5 times a CM and an AM 1.2 times.
        man.age_decline = 30;
        man.age_retire = 34;
        EXPECT_EQ(man.qualityAsValue(), expected.value);
    }
}

TEST_F(Members, AbilitiesMoveWageValueAndShownAttributes)
{
    Member man;
    man.value = 4'782'969;
    man.initWage_Start();
    // The wage is a two-hundredth of the value with the fraction dropped: 4,782,969 / 200 =
    // 23,914.8. LOW_WAGE at 0.5 then halves it.
    EXPECT_EQ(man.wage, 23'914);
    man.special_01 = ability(Special::LOW_WAGE, 0.5f);
    man.initWage_Start();
    EXPECT_EQ(man.wage, 11'957);

    man.quality = man.potential = 20;
    man.special_01 = ability(Special::LAZY, 0.6f);
    EXPECT_EQ(man.qualityAsValue(), 0);

    man.speed_real = man.skill_real = 29.5f;
    // Only speed has a bonus: 29.5 x 1.1 = 32.45 shows as 32, while skill shows 29. Fractions are
    // cut off, not rounded.
    man.special_01->speed_bonus = 0.1f;
    man.updateAtrributes();
    EXPECT_EQ(man.speed, 32);
    EXPECT_EQ(man.skill, 29);
    EXPECT_EQ(man.passing, 1);
}

TEST_F(Members, ChancesOfAbilitiesAddUpForEachRole)
{
    // The chances are weights, not percentages, so their sum may exceed 100. It is smaller in
    // zenith mode for each role listed, and a member without a position has no candidates.
    const std::tuple<Role, int, int> totals[] = {{Role::GK, 420, 280}, {Role::RB, 570, 440}, {Role::LWB, 520, 390},
                                                 {Role::CB, 610, 460}, {Role::DM, 575, 445}, {Role::LW, 605, 465},
                                                 {Role::CF, 565, 425}, {Role::NONE, 0, 0}};
    for (const auto& [position, inLeague, inZenith] : totals)
        for (const bool zenith : {false, true}) {
            // Set before the chances are asked for, since they depend on the mode.
            Game_GlobalVar::gameZenithMode = zenith;
            Member man;
            man.position_primary = position;
            int total = 0;
            for (const AbilityChance& candidate : man.abilityChances())
                total += candidate.chance;
            EXPECT_EQ(total, zenith ? inZenith : inLeague) << enumName(position);
        }
}

TEST_F(Members, NeverDrawAnAbilityTwiceOrWithItsOpposite)
{
    // The draws are random, so many members are made to give a forbidden pair the chance to turn
    // up.
    for (int i = 0; i < 500; ++i) {
        Member man;
        std::set<Special> held;
        for (int number = 1; number <= 5; ++number) {
            man.generateAbility(5);
            held.insert(man.special(number)->ability);
        }
        // The set drops repeats, so five entries mean five different abilities.
        EXPECT_EQ(held.size(), 5u);
        EXPECT_FALSE(held.contains(Special::OVERRATED) && held.contains(Special::UNDERRATED));
        EXPECT_FALSE(held.contains(Special::BIG_EARNER) && held.contains(Special::LOW_WAGE));
        if (held.contains(Special::SHOT_STOPPER)) {
            // The bonus may lie anywhere from 0.2 to 0.25; the extra 0.0001 allows for float
            // rounding.
            EXPECT_NEAR(man.getAbilityBonus(Special::SHOT_STOPPER), 0.225f, 0.0251f);
            // The comma first gives him goalkeeping worth raising, then compares his quality with
            // the bonus and without it.
            EXPECT_GT((man.goalkeeping_real = 10, man.getQuality(true)), man.getQuality(false));
        }
    }
}

TEST_F(Members, EveryAbilityHasItsTexts)
{
    for (const Special which : enumMembers<Special>()) {
        const Abilities made = ability(which, 0);
        EXPECT_NE(Strings::getString(made.stringID), "") << made.stringID;
        // The help text is missing for NONE and the morale abilities and for no others.
        EXPECT_EQ(Strings::getString(made.helpStringID).empty(), which == Special::NONE || Abilities::isMorale(which));
    }
    EXPECT_EQ(ability(Special::CURLY, 0.07f).getAbilityBonusAsPercentage(), "+7%");
    EXPECT_EQ(ability(Special::MORALE_LOW, -0.1f).getAbilityBonusAsPercentage(), "-10%");
    // An ability without a meaningful percentage gives an empty text, not +100%.
    EXPECT_EQ(ability(Special::VERSATILE, 1).getAbilityBonusAsPercentage(), "");
}

TEST_F(Members, AnEditedSurnameShowsAfterHisGivenFirstName)
{
    Member& man = member(0);
    man.nameSurnameUserEdit = "Stone";
    EXPECT_EQ(man.getName(), man.getNameFirst() + " Stone");
    EXPECT_EQ(man.getNameSurname(), "Stone");
    man.nameFirstUserEdit = "Al";
    EXPECT_EQ(man.getName(), "Al Stone");
    // Once the first name is edited, an empty surname stays empty; the generated one does not come
    // back.
    man.nameSurnameUserEdit.clear();
    EXPECT_EQ(man.getName(), "Al");
    EXPECT_EQ(man.getNameSurname(), "");
}

TEST_F(Members, ALeapDayBirthdayFallsInMarch)
{
    // 2018 has no 29 February, so he is still 17 on the 28th and turns 18 on 1 March.
    EXPECT_EQ(Game_GlobalFunc::calcAge(DateTime(2018, 2, 28), DateTime(2000, 2, 29)), 17);
    EXPECT_EQ(Game_GlobalFunc::calcAge(DateTime(2018, 3, 1), DateTime(2000, 2, 29)), 18);
}

TEST_F(Members, ANewcomerGetsHisCustomaryShirtOrOneFromTwelve)
{
    // Frees one shirt below twelve and one above. The midfielder gets 8 as customary for CM; the
    // keeper, whose own is taken, is passed over 8 and gets 14, the first free from twelve up.
    std::erase_if(club().squad, [](const MemberPtr& man) { return man->squadNum == 8 || man->squadNum == 14; });
    Member newcomer;
    newcomer.position_primary = Role::CM;
    EXPECT_EQ(newcomer.lowestSquadNumAvailable(), 8);
    newcomer.position_primary = Role::GK;
    EXPECT_EQ(newcomer.lowestSquadNumAvailable(), 14);
}
