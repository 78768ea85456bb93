/*
 * Changes the squad, the eleven and the tactics by hand and checks that sorting, saving, loading
 * and looking up teams cope with it. The eleven is held twice, as IDs and as member pointers in
 * Soccer::positionsList, and Position::findMembers brings the pointers into line with the IDs.
 * Save and Load pass the global lists through storage, so the tests compare what comes back with
 * what is still in memory. The last test replaces global teams and leagues and resets the
 * tournament state when it is done.
 */
#include "career/tournament/tournament.h"
#include "career/transfers.h"
#include "engine/storage/xml.h"
#include "support/club_fixture.h"

#include <limits>

using Football::Formation;
using LineUp = ClubFixture;

TEST_F(LineUp, SortingPutsTheBenchBeforeTheReservesAndReportsChanges)
{
    // A forward with shirt 99 sorts to the end of the bench. The eleven fill places 0 to 10 and
    // the six substitutes 11 to 16, so he ends at 16 and the reserves start at 17 with a
    // goalkeeper.
    member(11).position_primary = Football::Position::CF;
    member(11).squadNum = 99;
    const int lastSubstitute = member(11).ID;
    std::ranges::reverse(club().squad);

    EXPECT_TRUE(club().sortSquad(false));
    // The second call finds everything in order and so reports no change.
    EXPECT_FALSE(club().sortSquad(false));
    for (int slot = 0; slot < 11; ++slot)
        EXPECT_EQ(member(slot).ID, Soccer::positionsList[slot].memberID);
    EXPECT_EQ(member(16).ID, lastSubstitute);
    EXPECT_EQ(member(17).position_primary, Football::Position::GK);
}

TEST_F(LineUp, ASlotWithoutItsMemberGetsAPlaceholderThatIsFoundInAnyOrder)
{
    EXPECT_FALSE(club().CheckForDummyPlayers());
    // Two ways to lose a member: slot 3 names an ID that nobody has, and slot 5 repeats the ID of
    // slot 4. Each gets a placeholder, so 20 members become 22.
    Soccer::positionsList[3].memberID = 12345;
    Soccer::positionsList[5].memberID = Soccer::positionsList[4].memberID;
    // The IDs have changed but the slots still point to their old members; this call matches them
    // up again.
    Position::findMembers();

    EXPECT_TRUE(club().CheckForDummyPlayers());
    club().sortSquad(false);
    EXPECT_EQ(club().squad.size(), 22u);
    EXPECT_EQ(member(3).ID, -100'001);
    EXPECT_TRUE(member(5).dummy);
}

TEST_F(LineUp, SquadElevenAndRunsSurviveASave)
{
    member(0).special_02 = ability(Football::Special::BIG_KICK, 0.07f);
    // An empty player, added to check that a default date of birth survives as well.
    club().squad.push_back(Team::CreatePlayerNull());
    Tactic::of(Formation::FOUR_THREE_THREE).formation_length_attack[4] = Football::Pitch_Length::AM;
    // Saved back to front, so that the order found after loading has to be restored and cannot
    // simply be left over.
    std::ranges::reverse(Soccer::tacticsList);
    club().Save();
    Position::Save();
    Tactic::Save();

    const std::vector<MemberPtr> squad = Team::Load();
    // Comparing the XML compares all that is saved of each member at once.
    ASSERT_EQ(xml::toText(squad), xml::toText(club().squad));
    EXPECT_EQ(squad.front()->special(2)->bonus, 0.07f);
    EXPECT_EQ(squad.back()->dob, DateTime());
    EXPECT_EQ(Position::Load().at(10).memberID, member(10).ID);

    // The list is loaded, indexed and completed in this order before Tactic::of is asked for a
    // formation.
    Soccer::tacticsList = Tactic::Load();
    Tactic::convertListToDict();
    Tactic::InitTactic();
    EXPECT_EQ(Soccer::tacticsList.at(0)->formation, Formation::CUSTOM_01);
    EXPECT_EQ(Tactic::of(Formation::FOUR_THREE_THREE).formation_length_attack[4], Football::Pitch_Length::AM);
}

TEST_F(LineUp, AttributesFromADamagedSaveComeBackInRangeAndAGoodSaveUnchanged)
{
    // A copy by value, taken before the save, to show that repairing one member leaves his
    // neighbour as he was.
    const Member untouched = member(4);
    member(3).speed = 2'147'483'647;
    member(3).speed_real = 1e30f;
    member(3).passing = -5;
    member(3).quality = 1e38f;
    member(3).age_decline = std::numeric_limits<int>::min();
    member(3).wage = std::numeric_limits<int>::min();
    member(3).potential = 1e38f;
    member(3).goals = std::numeric_limits<int>::max();
    // The reference is to the member, not to the list's pointer, so it stays valid if the list
    // grows.
    Member& placeholder = *club().squad.emplace_back(Team::CreatePlayerNull());
    placeholder.skill = 99'999;
    // A separate copy, alone in its list; that is why the loop below takes index 0 from a list of
    // one and index 3 from the squad.
    Soccer::transferList = {std::make_shared<Member>(member(3))};
    club().Save();
    Transfers::Save();

    for (const std::vector<MemberPtr>& loaded : {Team::Load(), Transfers::Load()}) {
        const Member& damaged = *loaded.at(loaded.size() == 1 ? 0 : 3);
        EXPECT_EQ(damaged.speed_real, Football::maxAttribute);
        // A shown attribute can include an ability's bonus, so its bound is wider than that of the
        // real one.
        EXPECT_LE(damaged.speed, 2 * Football::maxAttributeWhole);
        EXPECT_GE(damaged.passing, 1);
        EXPECT_EQ(damaged.quality, Football::maxAttribute);
        EXPECT_EQ(damaged.age_decline, 0);
        EXPECT_EQ(damaged.wage, 0);
        EXPECT_EQ(damaged.potential, Football::maxAttribute);
        EXPECT_EQ(damaged.goals, 99'999);
    }
    EXPECT_EQ(Team::Load().back()->skill, Football::maxAttributeWhole);
    EXPECT_EQ(xml::toText(*Team::Load().at(4)), xml::toText(untouched));
}

TEST_F(LineUp, MalformedListsLoadAsNothing)
{
    // One formation now appears twice, and the whole list is refused, not just the repeated entry.
    Soccer::tacticsList[3] = Soccer::tacticsList[2];
    Tactic::Save();
    EXPECT_TRUE(Tactic::Load().empty());

    // Ten slots do not make an eleven, so nothing is loaded.
    Soccer::positionsList.pop_back();
    Position::Save();
    EXPECT_TRUE(Position::Load().empty());
}

TEST_F(LineUp, ThreeWellUsedFormationsEarnTheAchievement)
{
    kickOff();
    for (const Formation formation : {Formation::FOUR_FOUR_TWO, Formation::FIVE_THREE_TWO, Formation::TWO_FOUR_FOUR}) {
        // Playing time is credited to the formation in the save data. 269 falls one short of the
        // 270 needed, so the achievement comes only with the last unit of the third formation.
        Soccer::saveData.formation = formation;
        Tactic::tactic_TimeUsed(269);
        EXPECT_FALSE(isEarned(AchievementID::DIFFERENT_FORMATIONS));
        Tactic::tactic_TimeUsed(1);
    }
    EXPECT_TRUE(isEarned(AchievementID::DIFFERENT_FORMATIONS));
    // Earning the achievement sets the counters back to zero.
    EXPECT_EQ(Tactic::of(Formation::FOUR_FOUR_TWO).achievement_timeUsed, 0);
}

TEST_F(LineUp, OnceTheFinalsBeginOnlyTheirGroupsAndTheTeamsMovingUpAreFound)
{
    const std::vector<TeamPtr> clubs = Soccer::currentLeague->teams;
    // The player's team becomes a separate object with the same name as the league's CLUB_0, so
    // the two lookups below can be told apart: by default the player's own is found, with true the
    // league's.
    Soccer::teamPlayer = std::make_shared<Team>(club());
    EXPECT_EQ(Team::findTeam("CLUB_0"), Soccer::teamPlayer);
    EXPECT_EQ(Team::findTeam("CLUB_0", true), clubs[0]);

    Game_GlobalVar::gameZenithMode = true;
    // CLUB_1 is now in two leagues, and the tournament state decides which of them findLeague
    // returns.
    const auto finals = std::make_shared<League>(
        League{.country = s_Country::FINALS, .league = 1, .name = "Finals", .numTeams = 1, .teams = {clubs[1]}});
    Soccer::allLeagues.push_back(finals);
    Soccer::saveData.TournamentState = Football::TournamentState::QUALIFY_GROUP;
    EXPECT_EQ(Team::findLeague("CLUB_1"), Soccer::currentLeague);
    EXPECT_EQ(Team::findTeam("CLUB_2"), clubs[2]);

    // From here on only the finals are searched. CLUB_2 is not in them, so it yields a null team
    // and league number 0, until it is listed among the teams moving up.
    Soccer::saveData.TournamentState = Football::TournamentState::CUP_GROUP;
    EXPECT_EQ(Team::findLeague("CLUB_1"), finals);
    EXPECT_EQ(Team::findTeam("CLUB_2"), nullptr);
    EXPECT_EQ(Team::findLeagueNumber("CLUB_2"), 0);
    Soccer::tournament.teamToBeMovedAfterQualifying = {clubs[2]};
    EXPECT_EQ(Team::findTeam("CLUB_2"), clubs[2]);

    // Both are globals, so they are put back before another test runs.
    Soccer::tournament.teamToBeMovedAfterQualifying.clear();
    Soccer::saveData.TournamentState = {};
}
