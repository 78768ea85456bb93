// A host and a guest, each in a process of its own, that play frame for frame over loopback.

#include "ai/player.h"
#include "career/calendar/fixtures.h"
#include "driver/bot.h"
#include "driver/lockstep.h"
#include "driver/process.h"
#include "engine/core/frame.h"
#include "engine/ui/graphics/label_3d.h"
#include "match/ball/ball.h"
#include "match/match.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "presentation/footballer/player_text.h"
#include "presentation/footballer/rig.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

#include <map>

namespace {

using Football::Game_State;

// Leaves the hub's SetUp to play, which runs it inside each process. Here the ports are merely
// made private, and that has to happen before the two processes start.
class Friendly : public HubTest {
protected:
    void SetUp() override { driver::usePrivatePorts(); }

    /// Runs both from their hubs. Their expectations count as this test's.
    void play(const std::function<void()>& hosts, const std::function<void()>& guests)
    {
        // Failures recorded in another process would not reach this test by themselves, so each
        // part reports them as its exit code. The inner function holds a reference to its part,
        // which is sound because both parts outlive the call to runInLockstep.
        const auto process = [this](const std::function<void()>& part) {
            return [this, &part] {
                HubTest::SetUp();
                part();
                return HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS;
            };
        };
        EXPECT_TRUE(driver::runInLockstep({process(hosts), process(guests)}));
    }

    static void host() { drive({"tap Button_Top_Side", "tap Button_MP_HostInit", "until IN_PROGRESS"}); }
    // The guest waits for the host's state and not its own, as the match it joins is run by the
    // host.
    static void join() { drive({"tap Button_Top_Side", "tap Button_MP_JoinInit", "until host IN_PROGRESS"}); }
    static void leave() { drive({"tap Button_Top_Side", "tap Button_MP_Quit", "until PRACTICE"}); }

    // Reads the stored contents and not the objects in memory, so comparing two results shows
    // whether anything has been written in between.
    static std::vector<std::string> saved(const std::vector<std::string>& entries)
    {
        std::vector<std::string> contents;
        for (const std::string& entry : entries)
            contents.push_back(Game_GlobalVar::saveFile.read(entry));
        return contents;
    }

    static void expectFullSides()
    {
        for (const auto* eleven : {&Team::TeamPlayer_list, &Team::TeamOpponent_list}) {
            for (const Ref<Player>& player : *eleven)
                EXPECT_TRUE(player->isShown() && player->match_Var.onPitch);
        }
    }
};

/// On the host: what the guest's side has done. The computer does none of it in a two-player match.
struct GuestsDeeds {
    // The first two count footballers per frame, so one long slide adds many. They tell whether
    // something happened, not how often.
    int sprints = 0, slides = 0, kicks = 0;
    float kickedUpfield = 0; ///< The sum of its kicks' speeds towards the host's goal.
    const Player* carrier = nullptr;

    void watch()
    {
        for (const Ref<Player>& player : Team::TeamOpponent_list) {
            sprints += player->match_Var.sprint_Timer > clocks::now();
            slides += player->match_Var.slide;
        }
        // The exchange stores the present carrier and hands back the one from the frame before. A
        // kick is the frame in which the ball goes from a footballer of the other side to nobody,
        // so a ball that passes straight to another carrier is not counted.
        const Player* before = std::exchange(carrier, Soccer::matchCurrent->playerInPossession.get());
        if (!carrier && before && before->team == Soccer::teamOpponent) {
            ++kicks;
            // The first footballer in the host's list marks the host's end. If he stands at a
            // negative z, the sign is turned, so a velocity of -20 counts as 20 towards him.
            kickedUpfield +=
                Soccer::ball->rigid_body->velocity.z * (Team::TeamPlayer_list[0]->position().z < 0 ? -1 : 1);
        }
    }
};

/// On the guest: how its picture moves.
struct GuestsView {
    std::map<const Player*, Vec3> places, steps;
    std::vector<float> jolts, ballGaps;
    int slides = 0, strayLabels = 0;
    // Both limits start at standing height, and highest copies lowest, so lowest has to stay
    // declared first.
    float lowest = Player::standingHeight, highest = lowest;

    void watch()
    {
        const Player* carrier = Soccer::matchCurrent->playerInPossession.get();
        for (const auto* eleven : {&Team::TeamPlayer_list, &Team::TeamOpponent_list}) {
            for (const Ref<Player>& player : *eleven)
                follow(*player, player == carrier);
        }
        // Measured on the ground, without height, and only while play is running, as the ball may
        // be placed far from its carrier at other times.
        if (carrier && Soccer::match_MP->Game_State == Game_State::IN_PROGRESS)
            ballGaps.push_back(length((Soccer::ball->getPos() - carrier->position()) * Vec3(1, 0, 1)));
    }

    void follow(const Player& player, bool hasBall)
    {
        const Vec3 at = player.position();
        // The exchange returns last frame's place while storing this one. A footballer met for the
        // first time has just a default entry, so his first step is not a real movement. Being so
        // few, such values drop out in the percentile.
        const Vec3 step = (at - std::exchange(places[&player], at)) * Vec3(1, 0, 1);
        // A jolt is the change from one step to the next, not the step itself. Running on at 0.1 a
        // frame gives 0, while going from 0.1 to 0.3 in the same direction gives 0.2.
        jolts.push_back(distance(step, std::exchange(steps[&player], step)));
        lowest = std::min(lowest, at.y);
        highest = std::max(highest, at.y);
        slides += player.playerRigScript->anim_Name.starts_with("TackleDive");
        strayLabels += !hasBall && player.playerText->Name->isShown();
    }
};

// Takes its own copy, since it sorts. With 200 values, rank 95 picks index 190. An empty list or a
// rank of 100 makes at throw.
float percentile(int rank, std::vector<float> values)
{
    std::ranges::sort(values);
    return values.at(values.size() * rank / 100);
}

TEST_F(Friendly, TheGuestsGesturesActOnTheHostAndItsPictureFollowsSmoothly)
{
    play(
        [] {
            host();
            // Static, because the work added to the frame goes on calling it after this function
            // has returned. Each process has its own copy.
            static GuestsDeeds deeds;
            frame::addWork(frame::Phase::Draw, [] { deeds.watch(); });
            // The host plays on for longer than the guest's 65, so the match does not end while
            // the guest is still measuring.
            driver::play(70);
            EXPECT_GT(deeds.sprints, 0);
            EXPECT_GT(deeds.slides, 0);
            EXPECT_GT(deeds.kickedUpfield, 0);
        },
        [] {
            drive({"resize 1280x720"});
            join();
            expectFullSides();
            static GuestsView view;
            frame::addWork(frame::Phase::Draw, [] { view.watch(); });
            driver::play(65);
            EXPECT_LT(percentile(95, view.jolts), 0.2f) << "on the host itself it is about 0.1";
            EXPECT_LT(percentile(50, view.ballGaps), 1.5f) << "on the host itself it is about 0.9";
            EXPECT_TRUE(view.lowest >= 0 && view.highest <= 1.5f) << "nobody sinks into the pitch, or takes off";
            EXPECT_GT(view.slides, 0);
            EXPECT_EQ(view.strayLabels, 0);
        });
}

TEST_F(Friendly, PlayedOutFromThePenaltyPracticeItLeavesTheCareersAsTheyWere)
{
    play(
        [] {
            drive({"tap Button_Practice_Choose", "tap Button_Practice_Penalties", "wait 2"});
            const std::vector<std::string> entries{"FIXTURES.xml", "LEAGUE.xml", "TOURNAMENT.xml", "HISTORY.xml"};
            const auto before = saved(entries);
            host();
            expectFullSides();
            driver::play(8);
            // Both sides came here from the penalty practice, and that must not carry over: the
            // friendly is an ordinary match with its clock running.
            EXPECT_FALSE(Soccer::matchCurrent->match_in_Penalties);
            EXPECT_GT(Soccer::matchCurrent->match_time, 0);

            // Set on the host alone. The guest looks for the text 3 on its own screen, so finding
            // it there shows that the result has crossed over.
            Soccer::matchCurrent->score_teamPlayer = 3;
            Soccer::post(Game_State::MATCH_OVER_INIT);
            drive({"until SHOW_RATINGS", "tap Button_Continue", "until SHOW_RESULTS", "tap Button_Continue",
                   "tap Button_AdvertSkip", "until PRACTICE", "expect week 1"});
            EXPECT_FALSE(Soccer::isServer);
            EXPECT_TRUE(saved(entries) == before);

            // In the next match the other side is the computer's again, and it plays the ball on.
            driver::staging::kickOff();
            static GuestsDeeds computers;
            frame::addWork(frame::Phase::Draw, [] { computers.watch(); });
            driver::play(40);
            EXPECT_GT(computers.kicks, 0);
        },
        [] {
            drive({"tap Button_Practice_Choose", "tap Button_Practice_Penalties", "wait 2"});
            // The guest compares everything in its save, while the host checks the four entries
            // listed above.
            const auto entries = Game_GlobalVar::saveFile.open(Game_GlobalVar::saveFile.path()).names();
            const auto before = saved(entries);
            join();
            expectFullSides();
            driver::play();
            drive({"until host SHOW_RATINGS", "expect text 3"});
            leave();
            for (std::size_t i = 0; i < entries.size(); ++i)
                EXPECT_EQ(saved(entries)[i], before[i]) << entries[i];
        });
}

TEST_F(Friendly, AfterAFreeWeekItIsRatedAndCountsForTheHostsSquad)
{
    play(
        [] {
            Fixture& week = *std::ranges::find_if(Soccer::fixtures.fixtureList, [](const Fixture& fixture) {
                return fixture.weekNum == 1 && fixture.involves(Soccer::teamPlayer->team);
            });
            // The fixture is a reference into the live list, so this turns the user's own match of
            // week 1 into a free week. The search must succeed, because its result is used without
            // a check.
            week.teamHome = Soccer::teamPlayer->team;
            week.teamAway = byeTeam;
            drive({"tap Button_Bottom_Match", "tap Button_MatchProceed", "until SHOW_RESULTS 10", "home"});
            host();
            // Held separately from the footballer, so that the count can still be read from the
            // squad member once the match is over.
            const MemberPtr starter = Team::TeamPlayer_list.front()->match_Var.member_MatchOnly;
            ASSERT_TRUE(starter);
            const int appearances = starter->appearances;
            driver::play(5);
            Soccer::post(Game_State::MATCH_OVER_INIT);
            drive({"until MATCH_OVER", "until SHOW_RATINGS 10"});
            EXPECT_EQ(starter->appearances, appearances + 1);
            // The friendly itself does not move the calendar. Week 2 comes from the free week that
            // was finished before it.
            drive({"tap Button_Continue", "until SHOW_RESULTS", "tap Button_Continue", "tap Button_AdvertSkip",
                   "until PRACTICE", "expect week 2"});
        },
        [] {
            join();
            drive({"until host MATCH_OVER"});
            leave();
        });
}

TEST_F(Friendly, ASecondOneFollowsAndARestartOfTheCareerEndsIt)
{
    const auto restart = [] {
        drive({"tap Button_Top_Settings", "tap Button_Restart", "tap Button_RestartYes", "tap Button_QuickStart",
               "until PRACTICE", "expect host NONE"});
        // A restart has to drop the connection as well, and the career that follows must be able
        // to play an ordinary match.
        EXPECT_FALSE(MP_Manager::isHostingOrJoining());
        driver::staging::kickOff();
        driver::play(3);
    };
    // The host leaves by the menu, and its guest is told and brought back with it. The host's restart ends the second,
    // and the guest, told again, then restarts its own career.
    const auto twice = [&](void (*begin)(), void (*end)(), bool isHost) {
        // The arguments of twice are gone by the time the returned function runs, so they are
        // captured by value. The restart function lives as long as the test and can be captured by
        // reference.
        return [&, begin, end, isHost] {
            begin();
            driver::play(3);
            // Switched on before the match ends, so the check below shows that ending it clears
            // the override. Left on, it would hold up whatever comes next.
            Game_GlobalVar::gamePaused_Override = true;
            end();
            EXPECT_EQ(Soccer::teamOpponent, Soccer::teamPractice);
            EXPECT_FALSE(Game_GlobalVar::gamePaused_Override);
            driver::wait(3);
            begin();
            expectFullSides();
            driver::play(3);
            // The guest first waits to be told that the other player has gone. The host skips this
            // step, since its restart is what ends the second match.
            if (!isHost)
                end();
            restart();
        };
    };
    const auto told = [] { drive({"until PRACTICE", "until text The other player has gone"}); };
    play(twice(host, leave, true), twice(join, told, false));
}

TEST_F(Friendly, AGuestThatJoinsAgainFindsAHostThatComesLate)
{
    play(
        [] {
            host();
            driver::play(3);
            leave();
            // The guest is already looking for a host during this wait. Its own limit of 120 is
            // longer than the 75 spent here, so it must still be trying when the host returns.
            driver::wait(75);
            host();
            expectFullSides();
        },
        [] {
            join();
            drive({"until PRACTICE", "wait 2", "tap Button_Top_Side", "tap Button_MP_JoinInit",
                   "until host IN_PROGRESS 120"});
            expectFullSides();
        });
}

}
