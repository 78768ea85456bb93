/*
 * Puts footballers into chosen situations and reads what their rigs, kits and meshes make of them.
 * Movement and the held ball go in through the player's animation feed, while pauses, poses and
 * kicks are given to the rig directly. Several cases sit right at a border, such as 60 and 61
 * degrees or 599.9 and 600, because that is where a changed comparison would show. Game state,
 * pause flag and settings are global, so the order in which a test changes them matters.
 */
#include "engine/render/renderer.h"
#include "presentation/footballer/body.h"
#include "presentation/footballer/rig.h"
#include "screens/dialogs.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_settings.h"
#include "support/footballer_fixture.h"

namespace {

using Rig = Player_Rig_script;

class FootballerLook : public FootballerFixture {
protected:
    static Rig& rigOf(Player& player) { return *player.playerRigScript; }

    /// Has the feed run for a footballer who moves at `velocity` along `movement` while facing `facing`.
    static Rig& feed(Player& player, float velocity, Vec3 facing, Vec3 movement)
    {
        player.match_Var.velocity = velocity;
        player.match_Var.lookAtVector = facing;
        player.match_Var.movementVector = movement;
        player.playerAnimDontUpdateFrame = 5;
        player.updateAnims();
        return rigOf(player);
    }

    static Color kitOf(const Player& player) { return player.mesh->color(FootballerBody::Kit); }
    // The alpha is forced to 1 so that a faded pointer still compares equal in colour.
    static Color pointerOf(const Player& player) { return player.pointer->color().withAlpha(1); }
};

TEST_F(FootballerLook, TheFeedTellsForwardsSidewaysAndBackwardsByTheAngleOfHisRun)
{
    struct Case {
        float degrees;
        float velX, velY;
    };
    // At 10 a second he runs at 2 in the rig's units; the borders belong to the straighter run.
    const Case cases[] = {{0, 0, 2}, {60, 0, 2}, {61, 2, 0}, {90, 2, 0}, {120, 2, 0}, {121, 0, -2}, {180, 0, -2}};
    Player& runner = own(5);
    for (const auto& [degrees, velX, velY] : cases) {
        SCOPED_TRACE(degrees);
        // Turned to his left of the facing, that is towards +x when he faces +z.
        const Vec3 movement = maths::aboutAxis(degrees, maths::up) * maths::forward;
        // The upward 3 must not count. Included in the angle, it would turn a straight run into
        // one of about 72 degrees and so into a sideways one. The speed of 10 becomes 2, a fifth
        // of it.
        const Rig& rig = feed(runner, 10, maths::forward, movement + Vec3{0, 3, 0});
        EXPECT_FLOAT_EQ(rig.speed, 2);
        // The side he runs to decides the sign, and this test leaves that open.
        EXPECT_NEAR(std::abs(rig.Vel_x), velX, 1e-4f);
        EXPECT_NEAR(rig.Vel_y, velY, 1e-4f);
    }
}

TEST_F(FootballerLook, HandsHoldTheBallForAThrowInAndOnlyTheTakersDo)
{
    Player& taker = own(7);
    match().deadBall = Football::DeadBall::THROW_IN;
    match().restartPlayer = taker;
    EXPECT_TRUE(feed(taker, 0, maths::forward, {}).IK_holdBall);
    // The same dead ball is on, but he is not the one who restarts play.
    EXPECT_FALSE(feed(own(8), 0, maths::forward, {}).IK_holdBall);

    // With the ball nobody's, the rig lets go by itself.
    match().deadBall = Football::DeadBall::NONE;
    match().playerInPossession = nullptr;
    // This calls the rig's own update and not the feed, so the release cannot come from the feed.
    rigOf(taker).update();
    EXPECT_FALSE(rigOf(taker).IK_holdBall);
}

TEST_F(FootballerLook, TheColourBlindPaletteChangesKitsButNotPointers)
{
    using namespace Game_GlobalVar;
    for (const bool isAlternative : {false, true}) {
        SCOPED_TRACE(isAlternative);
        Soccer::saveSettings.setting_AltPlayerColors = isAlternative;
        // Two outfield players and both goalkeepers, as keepers wear their own colour in either
        // palette.
        for (Player* player : {&own(4), &rival(4), &own(0), &rival(0)})
            player->resetColor();
        // The colours are read after a step of the game, not straight after the reset.
        driver::step();
        EXPECT_EQ(kitOf(own(4)), isAlternative ? ColorPlayer_ColorBlind : ColorPlayer);
        EXPECT_EQ(kitOf(rival(4)), isAlternative ? ColorPlayerOpponent_ColorBlind : ColorPlayerOpponent);
        EXPECT_EQ(kitOf(own(0)), ColorGK);
        EXPECT_EQ(pointerOf(own(4)), ColorPlayer.withAlpha(1));
        EXPECT_EQ(pointerOf(rival(0)), ColorPlayerOpponent.withAlpha(1));
    }
}

TEST_F(FootballerLook, AKickOfSixHundredIsTheStrongOne)
{
    Rig& strong = rigOf(own(9));
    strong.Kick(600);
    EXPECT_TRUE(strong.anim->getBool(Rig::OnKick));
    EXPECT_FALSE(strong.anim->getBool(Rig::OnKick_Low));

    // A second footballer takes the weak kick, so flags left over from the strong one cannot
    // affect the result.
    Rig& low = rigOf(own(10));
    low.Kick(599.9f);
    EXPECT_FALSE(low.anim->getBool(Rig::OnKick));
    EXPECT_TRUE(low.anim->getBool(Rig::OnKick_Low));
}

TEST_F(FootballerLook, AMenuFreezesTheBodiesButAPauseOnThePitchLeavesThemMoving)
{
    Rig& rig = rigOf(own(3));
    Game_GlobalVar::gamePaused = true;
    rig.update();
    EXPECT_EQ(rig.anim->speed, 1) << "paused on the game screen, as in a replay";

    // Being paused is not enough to freeze the body; a screen other than the game's has to be open
    // as well. Ending the pause below sets it moving again, although the squad screen stays.
    Game_GlobalVar::currentGameState = g_GameState::SQUAD;
    rig.update();
    EXPECT_EQ(rig.anim->speed, 0);

    Game_GlobalVar::gamePaused = false;
    rig.update();
    EXPECT_EQ(rig.anim->speed, 1);
}

TEST_F(FootballerLook, AFigureHoldsANewlyDrawnPoseUntilItIsLetGo)
{
    Rig& rig = rigOf(own(2));
    rig.Pose = true;
    // The pose is drawn when the flag changes from off to on, so the previous value is set to off
    // to make this update such a change.
    rig.Pose_prev = false;
    rig.update();
    EXPECT_EQ(rig.anim->speed, 0);
    // The draw is random, so the test accepts any of the four names.
    EXPECT_TRUE(std::ranges::any_of(std::array{"KickLow_Idle", "Kick_Idle", "Jog", "Idle"},
                                    [&](std::string_view name) { return rig.Pose_Anim.name == name; }));

    rig.Pose = false;
    rig.update();
    EXPECT_EQ(rig.anim->speed, 1);
    EXPECT_TRUE(rig.anim->currentState().isNamed("Idle"));
}

TEST_F(FootballerLook, RandomVariantsAreEvenlySpacedFromZeroToOne)
{
    // With one variant there is no spacing to divide by, and the result is 0. Three variants give
    // 0, 0.5 and 1, that is the index divided by the count less one.
    EXPECT_EQ(Rig::getAnimRandom(1), 0);
    for (int draw = 0; draw < 50; ++draw) {
        const float twoWay = Rig::getAnimRandom(2), threeWay = Rig::getAnimRandom(3);
        EXPECT_TRUE(twoWay == 0 || twoWay == 1);
        EXPECT_TRUE(threeWay == 0 || threeWay == 0.5f || threeWay == 1);
    }
}

TEST_F(FootballerLook, AToneOutsideTheFiveIsTheFirstAndLevelZeroDrawsNoBodies)
{
    Player& player = own(6);
    player.assignSkinColor(1);
    const gfx::MaterialRef lightest = player.mesh->materials.at(FootballerBody::Skin);
    // Tone 4 is put on in between, so that tone 0 has to bring the first material back and cannot
    // pass by changing nothing.
    player.assignSkinColor(4);
    EXPECT_NE(player.mesh->materials.at(FootballerBody::Skin), lightest);
    for (const int tone : {0, 7}) {
        player.assignSkinColor(tone);
        EXPECT_EQ(player.mesh->materials.at(FootballerBody::Skin), lightest) << tone;
    }

    Soccer::saveSettings.setting_DrawQuality = 0;
    // Asking for the player to be shown does not overrule level 0; the mesh appears once the level
    // allows it and the request is repeated.
    player.showPlayer(true);
    EXPECT_FALSE(player.mesh->isEnabled());
    Soccer::saveSettings.setting_DrawQuality = 3;
    player.showPlayer(true);
    EXPECT_TRUE(player.mesh->isEnabled());
}

}
