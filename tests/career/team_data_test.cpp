// The nations and clubs that the game comes with, and the folders in which their careers are kept.

#include "app/launch.h"
#include "career/tournament/tournament.h"
#include "driver/hands.h"
#include "driver/process.h"
#include "driver/staging.h"
#include "engine/core/objects/stage.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "screens/career/team_choice.h"
#include "shell/flags/flags.h"
#include "shell/save/batch.h"
#include "shell/startup/bootstrap.h"
#include "support/club_fixture.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using TeamData = ClubFixture;
using Football::Game_State;
using testing::AllOf, testing::Gt, testing::Lt;

void expectSoundTeams(const std::vector<TeamPtr>& teams)
{
    std::set<std::string> names;
    for (const TeamPtr& team : teams) {
        SCOPED_TRACE(team->team);
        const Color a = team->color_A01, b = team->color_A02;
        // The two colours of a team must be easy to tell apart. Shades that differ by 0.2 in each
        // channel are about 0.35 apart and fail.
        EXPECT_GT(distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)), 0.4f);
        EXPECT_TRUE(team->quality >= 2 && team->quality <= 30);
        // The names are compared over the whole list passed in, so a name may not return in
        // another group or league either.
        EXPECT_TRUE(names.insert(team->name).second);
    }
}

TEST_F(TeamData, EveryFlagHasItsNationAndEveryGroupItsSize)
{
    Game_GlobalVar::gameZenithMode = true;
    Game_GlobalFunc::flag_init();
    // The capture starts after the flags are set up, so the single line expected below is the one
    // with the count of teams, and a warning would make it two.
    const LogCapture log;
    Tournament::LoadTournament();
    EXPECT_EQ(log.count("number of teams = 109"), 1);
    EXPECT_EQ(log.lines.size(), 1u);

    expectSoundTeams(Soccer::tournament.teams);
    for (const TournamentFlags& flag : Soccer::flagDataList)
        EXPECT_TRUE(Tournament::findTeam(flag.ID)) << flag.ID;

    using enum s_Country;
    const std::map<s_Country, int> sizes{{AFRICA, 4}, {AMERICA_NORTH, 6}, {AMERICA_SOUTH, 10}, {ASIA, 6},
                                         {EUROPE, 6}, {OCEANIA, 3},       {FINALS, 4}};
    // The sizes hold for each group, and a region may have several. A group of a country that is
    // not in the map makes at() throw and so fails the test.
    for (const auto& group : Soccer::allLeagues)
        EXPECT_EQ(group->numTeams, sizes.at(group->country)) << group->name;
}

TEST_F(TeamData, TheClubsLoadWithoutAWarning)
{
    const LogCapture log;
    League::LoadAllLeagues();
    EXPECT_EQ(log.count("leagues loaded = 35, number of teams = 630"), 1);
    EXPECT_EQ(log.lines.size(), 1u);

    std::vector<TeamPtr> clubs;
    for (const auto& league : Soccer::allLeagues)
        clubs.insert(clubs.end(), league->teams.begin(), league->teams.end());
    // The clubs of all leagues are checked together, since a name must be unique among all 630.
    expectSoundTeams(clubs);
}

double median(std::vector<double> values)
{
    std::ranges::sort(values);
    // With an even count this is the upper of the two middle values: 1, 2, 3, 4 gives 3. An empty
    // list throws.
    return values.at(values.size() / 2);
}

// Every club finishes where its quality puts it. Match bonuses, which good play adds, are left out.
TEST_F(TeamData, ClubsOfEachTierAboutBreakEvenAndCanAffordAPlayer)
{
    League::LoadAllLeagues();
    const save::Batch keepsSavesInMemory;
    std::map<int, std::vector<double>> wagesCovered, startersAffordable;
    for (const auto& league : Soccer::allLeagues) {
        Soccer::currentLeague = league;
        int place = 0;
        // The list runs from the best club down, so counting the place up in the loop gives each
        // club the prize for its rank.
        for (const TeamPtr& team : League::sortLeagueByQuality(league, true)) {
            Soccer::matchCurrent->homeTeam = Soccer::teamPlayer = team;
            Soccer::saveData.playerTeam = team->team;
            // The income is cleared for each club, or the gates of the one before would be counted
            // again.
            Soccer::saveData.weekly_Income = 0;
            team->CreateTeamSquad();
            team->initWagesStart();
            team->WeeklyCash();

            // One week's income stands for one home match, and a club has one against each of the
            // others: 17 in a league of 18.
            const double gates = Soccer::saveData.weekly_Income * (league->numTeams - 1.0);
            const double income = gates + league->Money_TV() + league->Money_Prize(++place);
            // The season's income is set against a full year of wages, 52 weeks, so a value of 1
            // means breaking even.
            wagesCovered[league->league].push_back(income / (52.0 * Team::WeeklyWage()));
            startersAffordable[league->league].push_back(1.0 * team->cash / member(6).value);
        }
    }
    for (int tier = League::topTier; tier <= League::bottomTier; ++tier) {
        // The limits apply to the median of a tier, so a single rich or poor club does not fail
        // the test.
        EXPECT_THAT(median(wagesCovered[tier]), AllOf(Gt(0.5), Lt(2))) << "tier " << tier;
        EXPECT_THAT(median(startersAffordable[tier]), AllOf(Gt(1), Lt(3))) << "tier " << tier;
    }
}

/// Launches the game as `--career` does, and starts or resumes that career.
int visitCareer(const std::filesystem::path& folder, bool isLeague)
{
    app::configure({.dataFolder = folder.string(), .isLeagueCareer = isLeague});
    app::launch();
    // A new league career stops at the choice of country and a new cup career at the choice of
    // nation, while a resumed one already has its team. Whichever comes first ends the wait.
    driver::waitUntil(
        [] { return Soccer::State == Game_State::CHOOSE_COUNTRY || Soccer::isChoosingNation() || Soccer::teamPlayer; },
        10);
    // Only a new league career needs these choices made for it.
    if (Soccer::State == Game_State::CHOOSE_COUNTRY) {
        GUI_Manager::ChosenCountry = s_Country::ITALY;
        GUI_Manager::ChosenLeague = GUI_Manager::ChosenTeam = 2;
        Soccer::post(Game_State::CHOOSE_TEAM);
        Game_GlobalVar::gameContinue = true;
    }
    GUI_Manager::ChooseQuickStart = 0;

    const bool isAtHub = driver::staging::reaches(Game_State::PRACTICE, 10);
    stage::pause(true);
    // The process ends here and the function never returns. Its exit code is the answer to the
    // test that started it, and no destructors run, which is why the game is paused first.
    std::_Exit(isAtHub ? EXIT_SUCCESS : EXIT_FAILURE);
}

TEST(CareerFolders, PlayingOneCareerLeavesTheOthersFilesUntouched)
{
    const std::filesystem::path folder = host::dataFolder();
    const auto filesOf = [&](bool isLeague) {
        std::map<std::string, std::size_t> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
            const std::string name = file.path().lexically_relative(folder).string();
            // Files under "league/" belong to the league career and all the rest to the other one.
            // The hash stands for the content, so a file that is changed, added or removed makes
            // the maps differ.
            if (file.is_regular_file() && name.starts_with("league/") == isLeague)
                files[name] = std::hash<std::string>()(storage::read(file.path()));
        }
        return files;
    };

    // The third visit resumes the league career at a time when both have files, so starting and
    // resuming are both checked.
    for (const bool isLeague : {true, false, true}) {
        const auto others = filesOf(!isLeague);
        // Each visit gets a process of its own, so nothing in memory passes from one career to the
        // next.
        ASSERT_TRUE(driver::succeeded(driver::spawn([&] { return visitCareer(folder, isLeague); })));
        EXPECT_EQ(filesOf(!isLeague), others);
    }
    // Without files of both kinds the comparisons above would hold for empty maps.
    EXPECT_TRUE(filesOf(false).contains("SAVE_GAME.sav") && filesOf(true).contains("league/SAVE_GAME.sav"));
    EXPECT_TRUE(filesOf(true).contains("league/Keep/ACHIEVEMENTS.xml"));
}

}
