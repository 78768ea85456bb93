/*
 * Builds a league of twenty clubs in memory and makes its first club the user's and its second the
 * opponent. SetUp writes all this into the game's global state, so each test begins with it set
 * afresh. A test that needs play under way calls kickOff, which relies on the squad and line-up
 * that SetUp left.
 */
#pragma once

#include "career/achievements.h"
#include "career/leagues/league.h"
#include "engine/core/random.h"
#include "engine/system/runtime.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <gtest/gtest.h>

/// The user's club with its squad, in a Spanish league of twenty equals, about to play at home. There is no scene.
class ClubFixture : public testing::Test {
protected:
    void SetUp() override
    {
        runtime::start();
        // Seeded ahead of the steps below, so that whatever they draw repeats from test to test.
        rng::seed(7);
        Game_GlobalVar::gameZenithMode = false;
        Soccer::saveData.gameDate = DateTime(2018, 8, 8);
        Soccer::saveData.squadID = 100'000;
        Soccer::saveData.nullID = -100'000;

        Soccer::currentLeague = std::make_shared<League>(
            League{.country = s_Country::SPAIN, .league = 1, .name = "Test", .numTeams = 20, .teams = {}});
        Soccer::allLeagues = {Soccer::currentLeague};
        for (int i = 0; i < 20; ++i) {
            Team& team = *Soccer::currentLeague->teams.emplace_back(std::make_shared<Team>());
            team.team = team.name = fmt::format("CLUB_{}", i);
            team.quality = 20;
        }
        // Both sides are clubs of the league itself, CLUB_0 and CLUB_1, so a change made through
        // these pointers shows in its table of teams too.
        Soccer::teamPlayer = Soccer::currentLeague->teams[0];
        Soccer::teamOpponent = Soccer::currentLeague->teams[1];
        Soccer::saveData.playerTeam = club().team;
        Soccer::matchCurrent = std::make_shared<Match>();

        Tactic::Init();
        // Only the user's club is given a squad here.
        club().CreateTeamSquad();
    }

    static Team& club() { return *Soccer::teamPlayer; }
    static Member& member(int place) { return *club().squad.at(place); }

    /// Starts play, with the first eleven on the pitch.
    static void kickOff()
    {
        Achievement_Manager::InitAchievementList(true);
        Soccer::positionsList_MatchOnly = Soccer::positionsList;
        club().initPlayersForMatch();
        Soccer::State = Football::Game_State::IN_PROGRESS;
        for (const Position& slot : Soccer::positionsList)
            slot.member->Match_Update();
    }

    // Reads the flag in achievementListData, not the completion counts of the saved list.
    static bool isEarned(AchievementID id)
    {
        return Achievement_Manager::achievementListData.at(Achievement_Manager::findAchievementDataIndex(id)).complete;
    }

    static Abilities ability(Football::Special which, float bonus)
    {
        Abilities made;
        made.ability = which;
        made.initAbility(1);
        // Set after initAbility, so that the caller's figure stands whatever that call puts there.
        made.bonus = bonus;
        return made;
    }
};
