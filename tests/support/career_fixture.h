#pragma once

#include "career/calendar/fixtures.h"
#include "career/economy.h"
#include "career/leagues/league.h"
#include "career/tournament/tournament.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "menus/actions/match_flow.h"
#include "menus/widgets/move.h"
#include "screens/career/team_choice.h"
#include "screens/dialogs.h"
#include "screens/hub/pre_match.h"
#include "screens/hud/banners.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "squad/member.h"
#include "squad/position.h"
#include "support/footballer_fixture.h"

/// The whole game with a career of the test's choice. Its weeks go through the real states, but take only a few frames
/// each: scores are given, and no banner or button is waited for.
class CareerFixture : public FootballerFixture {
protected:
    using Game_State = Football::Game_State;

    void SetUp() override {}

    static void startInQualifying(const std::string& nation)
    {
        launch(true);
        GUI_Manager::ChosenTeam_ZN = nation;
        confirmChoice(Game_State::CHOOSE_TEAM_ZN);
    }

    /// Takes the first club of that league.
    static void startInLeague(s_Country country, int tier)
    {
        launch(false);
        chooseClub(country, tier);
    }

    static void chooseClub(s_Country country, int tier)
    {
        GUI_Manager::ChosenCountry = country;
        GUI_Manager::ChosenLeague = tier;
        GUI_Manager::ChosenTeam = 1;
        confirmChoice(Game_State::CHOOSE_TEAM);
    }

    static Team& club() { return *Soccer::teamPlayer; }

    /// From the hub to the hub, or to the news that ends a stage of the tournament.
    static void playWeek(int scored, int conceded)
    {
        GUI_Manager::screen_Match();
        GUI_OnClick::OnClick_MatchProceed();
        if (Soccer::FixtureToday) {
            runTo(Game_State::IN_PROGRESS);
            match().score_teamPlayer = scored;
            match().score_teamOpponent = conceded;
            blowFinalWhistle();
        }
        finishWeek();
    }

    static void blowFinalWhistle()
    {
        for (const int minute : {0, 90}) {
            match().match_timer = match().match_time = minute;
            for (const Position& slot : Soccer::positionsList_MatchOnly)
                slot.member->Match_Update();
        }
        Soccer::post(Game_State::MATCH_OVER);
    }

    static void finishWeek()
    {
        GUI_Manager::hide(GUI_Manager::Message_Match);
        if (Soccer::FixtureToday)
            continueFrom(Game_State::SHOW_RATINGS);
        continueFrom(Game_State::SHOW_RESULTS);
        Game_GlobalFunc::Ad_DontShowVideoAd();

        const bool endsStage = Game_GlobalVar::gameZenithMode && Fixtures::NoUpcomingMatches();
        runTo(!endsStage                 ? Game_State::PRACTICE
              : Tournament::isInFinals() ? Game_State::END_FINALS_ZN
                                         : Game_State::END_QUALIFYING_ZN);
    }

    /// Waits for that state and presses its continue button.
    static void continueFrom(Game_State state)
    {
        runTo(state);
        GUI_Manager::hide(GUI_Manager::Button_Continue);
        Game_GlobalVar::gameContinue = true;
        driver::step();
    }

    /// Presses the end-of-season screen's button, and runs to the new season's screen.
    static void turnSeason()
    {
        Soccer::post(Game_State::END_SEASON_INIT);
        driver::waitUntil(
            [] {
                GUI_Manager::hide(GUI_Manager::Message_Achievement);
                return Soccer::State == Game_State::START_SEASON;
            },
            5);
        runTo(Game_State::START_SEASON);
    }

    /// Leaves that screen for the hub, and fills the places that retired starters have left.
    static void beginSeason()
    {
        Soccer::post(Game_State::PRACTICE_INIT);
        runTo(Game_State::PRACTICE);
        fillEleven();
    }

    static void fillEleven()
    {
        const auto isSpare = [](const MemberPtr& member) {
            return !member->dummy && !Position::containsMember(member.get(), false);
        };
        for (const Position& slot : std::vector(Soccer::positionsList)) {
            const auto spare = std::ranges::find_if(club().squad, isSpare);
            if (slot.member->dummy && spare != club().squad.end())
                Position::swapMembers(*spare, slot.member, false);
        }
        driver::wait(0.2f); // The squad screen saves a moment after the change.
    }

private:
    static void launch(bool isTournament)
    {
        Game_GlobalVar::gameZenithMode = isTournament;
        driver::staging::openChoice(11);
    }

    static void confirmChoice(Game_State lastStep)
    {
        Soccer::post(lastStep);
        Game_GlobalVar::gameContinue = true;
        runTo(Game_State::PRACTICE);
    }
};
