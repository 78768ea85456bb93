/*
 * Plays short scenes of a match and reads the display on top of it: shoot-out marks, score
 * pop-ups, the goal banner and the bonus counter. Some tests call the display's functions directly
 * and compare texts, while the layout tests step through frames and compare rectangles in screen
 * pixels. The pop-ups come from one shared pool and wait on one shared timer, so tests that use
 * them hide the pool and reset the timer first.
 */
#include "ai/player.h"
#include "career/calendar/fixtures.h"
#include "engine/core/clocks.h"
#include "engine/ui/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/painter.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "menus/widgets/effects.h"
#include "presentation/footballer/player_text.h"
#include "screens/hud/banners.h"
#include "screens/hud/penalty_marks.h"
#include "screens/hud/rating_popups.h"
#include "screens/hud/scoreboard.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/globals/global_colors.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/hub_fixture.h"

using namespace GUI_Manager;

namespace {

using Hud = HubTest;

/// A row of the shoot-out as "ox...": scored, missed, still to come.
std::string marks(const PenaltyMarks& yes, const PenaltyMarks& no)
{
    std::string row;
    // A scored mark wins over a missed one, and a dot means that neither is enabled.
    for (std::size_t i = 0; i < yes.size(); ++i)
        row += yes[i]->isEnabled() ? 'o' : no[i]->isEnabled() ? 'x' : '.';
    return row;
}

std::string bothRows()
{
    // The away row comes first; in the test below it is the one filled by calls with true.
    return marks(Penalty_Away_Yes_Counter, Penalty_Away_No_Counter) + " " +
           marks(Penalty_Home_Yes_Counter, Penalty_Home_No_Counter);
}

TEST_F(Hud, SuddenDeathStartsAFreshRowOnlyOnceBothSidesHaveTakenFive)
{
    for (int kick = 0; kick < 5; ++kick) {
        // The first side misses its second kick and the other side its fifth, which gives oxooo
        // and oooox.
        update_PenaltyCounter(true, kick != 1, "");
        update_PenaltyCounter(false, kick != 4, "");
    }
    EXPECT_EQ(bothRows(), "oxooo oooox");

    update_PenaltyCounter(true, false, "");
    update_PenaltyCounter(false, true, "");
    // The sixth kicks wipe both rows and stand in the first place, where the old marks would
    // otherwise still show.
    EXPECT_EQ(bothRows(), "x.... o....");
}

TEST_F(Hud, PopUpsAreTheUsersAloneAndQueueAQuarterSecondApart)
{
    driver::staging::kickOff();
    for (const Ref<Object>& popUp : Message_Score_Pool)
        hide(popUp);
    // A time left over from earlier messages would put the new ones further back in the queue.
    scoreMessageTimer = 0;

    addScoreMessage("Theirs", 5, {}, Soccer::teamOpponent.get(), true, true);
    addScoreMessage("Tackle", 3, {}, Soccer::teamPlayer.get(), true, true);
    addScoreMessage("Foul", -2, {}, nullptr, true, true);

    // Of the three messages two are taken, at a quarter of a second each. The opponent's takes up
    // neither time nor a place in the pool, while one without a team counts as the user's.
    EXPECT_FLOAT_EQ(scoreMessageTimer, clocks::now() + 0.5f);
    const auto good = Message_Score_Pool.at(0)->getBelow<ui::Text>();
    const auto bad = Message_Score_Pool.at(1)->getBelow<ui::Text>();
    // A gain is written with a space and a plus sign, a loss with just its minus.
    EXPECT_EQ(good->text, "Tackle\n +3");
    EXPECT_EQ(good->color, Game_GlobalVar::ColorYes_Dark);
    EXPECT_EQ(bad->text, "Foul\n-2");
    EXPECT_EQ(bad->color, Game_GlobalVar::ColorNo_Dark);
}

/// The pixels of a panel where it rests when slid in.
Rect restingBounds(ui::Image& panel)
{
    ui::Box& box = *panel.object().get<ui::Box>();
    // The panel rests at position zero, so it is moved there for the measurement and put back
    // right after, before a frame can show it.
    const Vec2 slid = std::exchange(box.position, {});
    const Rect bounds = ui::areaOf(panel.object()).bounds();
    box.position = slid;
    return bounds;
}

/// The pixels of a pop-up's words, which are smaller than its rectangle.
Rect wordsOf(const Object& popUp)
{
    const ui::Area area = ui::areaOf(popUp);
    // The layout works in canvas units; the scale turns its extent into pixels, and the words are
    // taken to sit in the middle of the area.
    const Vec2 extent = popUp.getBelow<ui::Text>()->layoutIn(area.size).extent * area.pixelsPerUnit();
    const Vec2 centre = area.bounds().centre();
    return Rect::fromCorners(centre - extent / 2.0f, centre + extent / 2.0f);
}

bool cross(const Rect& a, const Rect& b)
{
    // Rectangles that only touch along an edge share no area and do not count as crossing.
    const Rect shared = ui::overlapOf(a, b);
    return shared.width > 0 && shared.height > 0;
}

TEST_F(Hud, PopUpsThatComeTogetherStackAndKeepOffTheMessages)
{
    // An upright and a wide screen leave different room for the same pop-ups.
    for (const char* turn : {"resize 720x1280", "resize 1280x720"}) {
        SCOPED_TRACE(turn);
        drive({turn});
        driver::staging::kickOff();
        for (const Ref<Object>& popUp : Message_Score_Pool)
            hide(popUp);
        scoreMessageTimer = 0;

        // A burst by the centre spot, and the far corners, which lie under the bars or off the screen.
        const Rect& pitch = Football::pitchBounds;
        const Vec3 here{2, 0, -3};
        for (const auto& [text, pos, up] : {std::tuple{"Speed", here, true},
                                            {"Possession", here, false},
                                            {"Stray pass", here + Vec3(1, 0, 1), true},
                                            {"Tackle", Vec3(pitch.xMin(), 0, pitch.yMin()), false},
                                            {"Shot", Vec3(pitch.xMax(), 0, pitch.yMax()), true}})
            addScoreMessage(text, 10, pos, nullptr, up, pos.x < 0);

        // The places where the panels come to rest are kept free even while the panels are slid
        // away.
        const Rect bonus = restingBounds(*gui_Message_Top);
        const Rect message = restingBounds(*gui_Message_Bottom);
        // Five messages a quarter of a second apart are all out after about 1.25 seconds, so the
        // loop also sees them standing together and leaving.
        for (int frame = 0; frame < 75; ++frame) {
            driver::step();
            std::vector<Rect> shown;
            for (const Ref<Object>& popUp : Message_Score_Pool) {
                // Pop-ups that have barely begun to grow, or have almost shrunk away, are left
                // out.
                if (popUp->isActiveSelf() && popUp->localScale().x > 0.1f)
                    shown.push_back(wordsOf(*popUp));
            }
            for (std::size_t i = 0; i < shown.size(); ++i) {
                EXPECT_FALSE(cross(shown[i], bonus) || cross(shown[i], message)) << "frame " << frame;
                // Compares with earlier entries only, so each pair is looked at once and none with
                // itself.
                for (std::size_t j = 0; j < i; ++j)
                    EXPECT_FALSE(cross(shown[i], shown[j])) << "frame " << frame;
            }
        }
    }
}

TEST_F(Hud, APopUpStepsRoundTheNameOfTheFootballerItComesFrom)
{
    const auto isNamed = [](const Ref<Player>& player) {
        return player && player->playerText->nameOnScreen().has_value();
    };
    // A name does not show at every moment of play, so up to 600 frames may pass until one does.
    for (int frame = 0; frame < 600 && std::ranges::none_of(Team::TeamPlayer_list, isNamed); ++frame)
        driver::step();
    const auto named = std::ranges::find_if(Team::TeamPlayer_list, isNamed);
    // Must stop the test here, as the next line dereferences the result.
    ASSERT_NE(named, Team::TeamPlayer_list.end());
    const Player& carrier = **named;
    for (const Ref<Object>& popUp : Message_Score_Pool)
        hide(popUp);
    scoreMessageTimer = 0;
    // From beside him, floating across his name.
    for (const float side : {-1.0f, 1.0f})
        addScoreMessage("Tackle avoided", 0, carrier.position() + Vec3(4 * side, 0, 0), nullptr, true, side > 0);

    for (int frame = 0; frame < 45; ++frame) {
        driver::step();
        // Read anew in each frame, since the name moves with him and may vanish; a frame without
        // it checks nothing.
        const std::optional<Rect> name = carrier.playerText->nameOnScreen();
        for (const Ref<Object>& popUp : Message_Score_Pool) {
            if (name && popUp->isActiveSelf() && popUp->localScale().x > 0.1f) {
                EXPECT_FALSE(cross(wordsOf(*popUp), *name)) << "frame " << frame;
            }
        }
    }
}

TEST_F(Hud, TheGoalBannerPutsTheHomeSideFirstAndNamesNoScorerInAShootOut)
{
    // Playing away makes the user's two goals the second number: the score reads 1 - 2.
    driver::staging::kickOff({.isAtHome = false});
    const Member& scorer = *Soccer::teamPlayer->squad.at(9);
    Soccer::nextFixture.scorers.push_back({.ID_scorer = scorer.ID});
    Soccer::matchCurrent->score_teamPlayer = 2;
    Soccer::matchCurrent->score_teamOpponent = 1;
    Soccer::KickOff = Football::KickOff_State::GOAL_PLAYER;

    message_Match_Scorer();
    EXPECT_EQ(Message_Match_Text->text, "Goal!\n1 - 2");
    EXPECT_TRUE(isShown(Message_Scorer));
    // The goal was recorded with a scorer but no assister, so that text must be empty rather than
    // left over.
    EXPECT_EQ(Message_Assister_Text->text, "");
    EXPECT_TRUE(isAnyShown(Emoji_Happy, Emoji_Sunglasses, Emoji_Cheeky));
    // Exactly one of the two is shown, whichever face was picked.
    EXPECT_NE(isShown(Emoji_Happy), isShown(Emoji_Shades));

    // Cleared by hand, so that a scorer seen below could only come from the second message.
    hide(Message_Scorer);
    Soccer::matchCurrent->match_in_Penalties = true;
    Soccer::KickOff = Football::KickOff_State::GOAL_OPPPONENT;
    message_Match_Scorer();
    EXPECT_FALSE(isShown(Message_Scorer));
    EXPECT_TRUE(isShown(Emoji_Sad));
}

TEST_F(Hud, TheBonusCountsUpAndTakesInWhatIsEarnedMeanwhile)
{
    driver::staging::kickOff();
    const auto holdBonusFor = [](int bonus, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Written before each step, so the display meets this amount in every frame whatever
            // the match does to it.
            Soccer::teamPlayer->match_Var.bonus = bonus;
            driver::step();
        }
    };

    holdBonusFor(600, 15);
    // Halfway to 600 after 15 frames, give or take 60. Reading it as a number works only below a
    // thousand, as stoi would stop at the comma of 1,500.
    EXPECT_NEAR(std::stoi(gui_Message_Top_MatchBonusCash_Text->text), 300, 60);
    // The amount grows while the count is still under way, and the counter must go on to the new
    // total.
    holdBonusFor(1500, 60);
    EXPECT_EQ(gui_Message_Top_MatchBonusCash_Text->text, "1,500");
}

}
