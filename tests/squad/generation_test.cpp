/*
 * Generates squads for the fixture's club and checks their size, keepers, bench, strength, names
 * and growth. The tests work on shared globals (the club, its squad, the slots of
 * Soccer::positionsList, the zenith flag and the save data), so each sets what it depends on
 * before it calls a generator. CreateTeamSquad and CreateTeamSquadTournament both build a whole
 * squad, and the results are read back through club() and member().
 */
#include "shell/texts/strings.h"
#include "squad/attributes.h"
#include "squad/name_pools.h"
#include "support/club_fixture.h"

using Role = Football::Position;
using Generation = ClubFixture;

TEST_F(Generation, SquadsHaveTheirSizeKeepersAndBench)
{
    // Looks at club() anew on each call, so the same lambda serves the league squad and the
    // tournament squad. The numbers come in squad order, which the comparisons therefore check
    // too.
    const auto keepers = [] {
        std::vector<int> numbers;
        for (const MemberPtr& man : club().squad)
            if (man->position_primary == Role::GK)
                numbers.push_back(man->squadNum);
        return numbers;
    };
    EXPECT_EQ(club().squad.size(), 20u);
    EXPECT_EQ(keepers(), (std::vector{1, 12, 18}));
    EXPECT_EQ(club().NumberSubs(), 6);

    Game_GlobalVar::gameZenithMode = true;
    Soccer::saveData.squadID = 100'000;
    club().CreateTeamSquadTournament();
    ASSERT_EQ(club().squad.size(), 23u);
    // Member IDs count on from saveData.squadID: set to 100'000, it gives the first man 100'001.
    EXPECT_EQ(member(0).ID, 100'001);
    EXPECT_EQ(keepers(), (std::vector{1, 12, 23}));
    EXPECT_EQ(club().NumberSubs(), 6);
    // Eleven starters, six substitutes and six reserves account for all 23.
    EXPECT_EQ(club().NumberReserves(), 6);
}

TEST_F(Generation, TheFirstElevenHasTheTeamsQualityInEveryFormation)
{
    // The zenith flag flips before every build, so neighbouring tactics in the list go through
    // different generators.
    for (int quality = 1; quality <= 30; ++quality)
        for (const TacticPtr& tactic : Soccer::tacticsList) {
            club().quality = quality;
            club().formation = tactic->formation;
            Game_GlobalVar::gameZenithMode = !Game_GlobalVar::gameZenithMode;
            Game_GlobalVar::gameZenithMode ? club().CreateTeamSquadTournament() : club().CreateTeamSquad();

            float sum = 0;
            for (const Position& slot : Soccer::positionsList)
                sum += slot.member->quality;
            ASSERT_NEAR(sum / 11, quality, 0.01f) << tactic->name;
            // A mean a hair below the quality rounds down to one less.
            club().getQuality(false);
            // getQuality is called for its effect on club().quality, which the loop sets afresh
            // before the next build.
            ASSERT_GE(club().quality, quality - 1) << tactic->name;
            ASSERT_LE(club().quality, quality) << tactic->name;
            for (const MemberPtr& man : club().squad)
                for (const AttributeFields& attribute : memberAttributes) {
                    ASSERT_GE((*man).*attribute.real, 1);
                    ASSERT_LE((*man).*attribute.real, Football::maxAttribute);
                }
        }
}

TEST_F(Generation, NamesFollowTheLeagueOrTheNationalTeam)
{
    // In a country's league the country decides, so even a team called BRAZIL draws Spanish names
    // in SPAIN. With EUROPE or FINALS the team's name decides, and KOSOVO keeps its own
    // nationality while its names come from the ALB pool.
    const std::tuple<const char*, s_Country, g_Nationality, const char*> cases[] = {
        {"BRAZIL", s_Country::SPAIN, g_Nationality::ESP, "S_NameSurname_ESP_1000"},
        {"CLUB_3", s_Country::ENGLAND, g_Nationality::ENG, "S_NameSurname_ENG_1000"},
        {"KOSOVO", s_Country::EUROPE, g_Nationality::KVX, "S_NameSurname_ALB_1000"},
        {"JAPAN", s_Country::FINALS, g_Nationality::JPN, "S_NameSurname_JPN_1000"},
    };
    for (const auto& [team, country, nationality, keyStart] : cases) {
        Member man;
        man.team = team;
        drawNationalityAndName(man, country);
        EXPECT_EQ(man.nationality, nationality);
        // Only the start of the key is fixed; the rest depends on which name was drawn.
        EXPECT_TRUE(man.nameSurnameID.starts_with(keyStart)) << man.nameSurnameID;
    }
}

TEST_F(Generation, TheNameListCoversEveryPool)
{
    for (const NamePool& pool : namePools()) {
        // Keys count from 1'000'000, so a pool of 50 names would end at 1000050. Looking up the
        // last key shows that the pool's count does not run past the list.
        EXPECT_NE(Strings_Name::getString(fmt::format("S_NameFirst_{}_{}", pool.code, 1'000'000 + pool.firstNames)),
                  "");
        EXPECT_NE(Strings_Name::getString(fmt::format("S_NameSurname_{}_{}", pool.code, 1'000'000 + pool.surnames)),
                  "");
    }
}

TEST_F(Generation, TheMarketOffersOtherClubsPlayersAndYouthStopsAtAFullSquad)
{
    Soccer::saveData.weekNum = 9;
    // A hundred rounds are far more than the five places left above a squad of 20, so promotion
    // must stop by itself at 25.
    for (int i = 0; i < 100; ++i) {
        const MemberPtr offered = Team::CreatePlayer(-1);
        EXPECT_NE(offered->team, club().team);
        EXPECT_TRUE(offered->transfer_Listed);
        EXPECT_EQ(offered->transfer_weekAdded, 9);
        Team::PromoteYouth();
    }
    EXPECT_EQ(club().squad.size(), 25u);
    EXPECT_EQ(member(24).squadNum, 25);
}
