/*
 * Draws a footballer from the state that the rules keep: kit colours, fire, animation, shadows,
 * pointer and body. The rules' own position and rotation are only read here; carryBody moves the
 * rig's object instead, so the picture can differ from what the match reckons with. Kit colours
 * all pass through paintKit, which remembers the last one in `colorPlayer`. Draw quality 0 hides
 * the bodies and leaves the pointers to stand for the men.
 */
#include "ai/play.h"
#include "engine/render/light.h"
#include "engine/render/lines.h"
#include "engine/render/particles.h"
#include "presentation/footballer/body.h"
#include "presentation/footballer/rig.h"
#include "presentation/scenery/scenery.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/colors.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"

#include <algorithm>

using namespace play;

namespace {

/// A hair above the grass.
constexpr float decalHeight = -0.48f;
/// The running speed that the rig is told is 1.
constexpr float rigSpeedUnit = 5;

Color pointerColor(const Player& player)
{
    return player.team == Soccer::teamPlayer ? Game_GlobalVar::ColorPlayer : Game_GlobalVar::ColorPlayerOpponent;
}

bool holdsBallInHands(const Player& player)
{
    if (match().deadBall == DeadBall::THROW_IN && isRestartTaker(player))
        return true;
    // A goalkeeper holds the ball only within 3 of it, and then either for a goal kick from the
    // hand or with the ball above height 1 in his own area.
    if (!player.isGoalkeeper() || player.match_Var.distanceFromBall >= 3)
        return false;
    return match().deadBall == DeadBall::GOAL_KICK_HAND || (Soccer::ball->getPos().y > 1 && player.isInOwnGoalArea());
}

void layOnGround(Object& decal, Vec3 at, Vec3 heading)
{
    // Tips the flat picture onto its back before it is turned to the heading. The heading loses
    // its y first, so the decal stays level whichever way the man or the light leans.
    static const Quat faceUp = maths::fromEuler({90, 0, 0});
    decal.setPosition({at.x, decalHeight, at.z});
    decal.setRotation(maths::lookRotation({heading.x, 0, heading.z}) * faceUp);
}

// How far beside that point, in x, the ball will pass.
float offsetOfShot(Vec3 point)
{
    const Vec3 offset = Soccer::ball->getPos() - point;
    const Vec3 velocity = Soccer::ball->rigid_body->velocity;
    // Follows the ball in a straight line to the point's z. With the ball 2 to the side and 10
    // away in z, at a velocity of 3 in x and -10 in z, it arrives after one second, 5 to the side.
    // A ball with no speed in z never arrives, so its present offset counts.
    return velocity.z == 0 ? offset.x : offset.x - velocity.x * offset.z / velocity.z;
}

FootballerBody& bodyOf(const Player& player)
{
    return *player.mesh->object().get<FootballerBody>();
}

}

void Player::paintKit(Color color)
{
    // An unchanged colour costs nothing, but this also means that a change to `drawsShortsBoots`
    // alone would not be painted; drawShortsBoots clears the remembered colour for that reason.
    if (color == colorPlayer)
        return;

    colorPlayer = color;
    mesh->setColor(color, FootballerBody::Kit);
    mesh->setColor(drawsShortsBoots ? colors::white : color, FootballerBody::ShortsAndBoots);
}

void Player::resetColor()
{
    if (Game_GlobalVar::debug)
        return;

    paintKit(isGoalkeeper() ? Game_GlobalVar::ColorGK : Game_GlobalFunc::sideColor(team == Soccer::teamPlayer));
    colorPointer = pointerColor(*this);
}

void Player::resetColor_MPClient()
{
    // Outside debug this stays null, so the first two cases drop out and only the goalkeeper's and
    // the teams' colours remain. The order matters: a good pass target is highlighted even if he
    // is also the controlled player.
    const Match* current = Game_GlobalVar::debug ? Soccer::matchCurrent.get() : nullptr;
    const Player* carrier = current ? current->playerInPossession.get() : nullptr;

    if (carrier && std::ranges::count(carrier->match_Var.teammates_PassGood, this, &Ref<Player>::get) > 0) {
        paintKit(Game_GlobalVar::ColorHighlight);
    } else if (current && current->playerControl == this) {
        paintKit(Game_GlobalVar::ColorPlayerDebug);
    } else if (match_Var.index == 0) {
        paintKit(Game_GlobalVar::ColorGK);
    } else if (team == Soccer::teamPlayer || team == Soccer::teamOpponent) {
        paintKit(Game_GlobalFunc::sideColor(team == Soccer::teamPlayer));
        colorPointer = pointerColor(*this);
    }
}

void Player::updateFire()
{
    const MemberPtr& member = match_Var.member_MatchOnly;
    const bool burns = Abilities::isOnFire(team->match_Var.abilityMorale) ||
                       (member && Abilities::isOnFire(member->match_Var.abilityMorale));
    // Only a change goes further, as clearing and restarting the particles at every call would
    // keep the fire from building up.
    if (burns == particle_fire->isPlaying())
        return;

    particle_fire->setEnabled(burns);
    particle_fire->clear();
    if (burns)
        particle_fire->play();
    else
        particle_fire->stop();
}

void Player::stopEffects()
{
    particle_fire->stop();
    particle_fire->setEnabled(false);
    trail_slide->setEnabled(false);
    trail_sprint->setEnabled(false);
}

void Player::updateAnims()
{
    // Setting the counter to 0 skips the next five calls; the sixth feeds the rig again.
    if (playerAnimDontUpdateFrame < 5) {
        ++playerAnimDontUpdateFrame;
        return;
    }

    Player_Rig_script& rig = *playerRigScript;
    rig.IK_weight = isCarrier(*this) ? 0.25f : 0.5f;
    // `held` is the answer of the previous update, while the rig receives the new one. A throw-in
    // is thus noticed just after release, when the ball is in play and the thrower has become the
    // previous carrier.
    const bool held = std::exchange(rig.IK_holdBall, holdsBallInHands(*this));
    if (held && !isGoalkeeper() && match().ballInPlay && previousCarrier() == this)
        rig.Throw();
    rig.setDown(match_Var.slide, match_Var.gk_Dive_AttemptMade);
    feedRig(match_Var.velocity, match_Var.lookAtVector, match_Var.movementVector);
}

void Player::feedRig(float velocity, Vec3 facing, Vec3 movement)
{
    movement.y = 0;
    const float speed = velocity / rigSpeedUnit;
    // Up to 60 degrees counts as running forwards, up to 120 as sideways and beyond that as
    // backwards. A velocity of 4 gives a speed of 0.8: at 90 degrees it goes to VelX with the sign
    // of the side, at 150 degrees VelY becomes -0.8.
    const float angle = maths::angleBetween(facing, movement);
    const bool isSideways = angle > 60 && angle <= 120;

    playerRigScript->setSpeed(speed);
    playerRigScript->setVelX(!isSideways ? 0 : cross(facing, movement).y >= 0 ? speed : -speed);
    playerRigScript->setVelY(isSideways ? 0 : angle <= 60 ? speed : -speed);
}

void Player::lateUpdate()
{
    updateShadows();
    layOnGround(pointer->object(), position(), playerRotation->forward());
    // Under a body the pointer tells his side at a glance; without one it stands for the man.
    pointer->setColor(colorPointer.withAlpha(mesh->isEnabled() ? 0.8f : 1));

    carryBody();
}

// The rules drop a slider all at once, and roll a diver onto his left side wherever the ball is. His body goes down in
// its own time, and dives head first for the ball with its face to the pitch.
void Player::carryBody()
{
    // Cancels the sudden drop of a slide, so that the animation alone lowers the body. The
    // comparison is exact and relies on the height being set to that very constant.
    const float lift = position().y == slidingHeight ? standingHeight - slidingHeight : 0;
    Object& body = playerRigScript->object();
    if (body.localPosition().y != lift)
        body.setLocalPosition({0, lift, 0});
    if (match_Var.index != 0)
        return;

    // Taken from the half he stands in: at negative z he faces towards positive z. Multiplying by
    // it turns an offset in x into his own left or right.
    const float upfield = position().z < 0 ? 1 : -1;
    // Decided once, on the first frame of the dive, so that a deflected ball cannot flip him over
    // in mid-air. A ball passing at -2 in x is on his left at z -50 and on his right at z 50.
    if (match_Var.gk_Dive_AttemptMade && !wasDiving && Soccer::ball)
        divesToHisLeft = offsetOfShot(position()) * upfield < 0;
    wasDiving = match_Var.gk_Dive_AttemptMade;

    const float tilt = maths::angleBetween(playerRotation->up(), maths::up);
    // Upright he keeps the rules' yaw; at a tilt of 22.5 degrees he is halfway to facing upfield,
    // and at 45 he is there.
    const float yaw = maths::lerpAngle(playerRotation->euler().y, upfield > 0 ? 0 : 180, tilt / 45);
    body.setEuler({0, yaw, divesToHisLeft ? tilt : -tilt});
}

void Player::updateShadows()
{
    mesh->castsShadows = mesh->receivesShadows = Soccer::debugPlayerShadows;
    fakeShadow->setEnabled(Soccer::fakePlayerShadows);
    // The light's forward points away from the sun, so its opposite turns the shadow by where the
    // light comes from.
    if (Soccer::fakePlayerShadows && Soccer::Sun)
        layOnGround(fakeShadow->object(), mesh->object().position(), -Soccer::Sun->object().forward());
}

void Player::showPlayer(bool active)
{
    mesh->setEnabled(active && Soccer::saveSettings.setting_DrawQuality > 0);
}

void Player::useSchemeMesh()
{
    mesh->setEnabled(true);
}

void Player::stopDrawPlayerMesh(bool hide)
{
    // Hiding works only at quality 0, and showing only above it and for a man whose pointer is on;
    // all other combinations leave the mesh as it is.
    const bool drawsBodies = Soccer::saveSettings.setting_DrawQuality > 0;
    if (hide && !drawsBodies)
        mesh->setEnabled(false);
    else if (!hide && drawsBodies && pointer->isEnabled())
        useSchemeMesh();
}

void Player::drawShortsBoots(bool draw)
{
    drawsShortsBoots = draw;
    bodyOf(*this).setDetailed(draw);
    // The exchange hands over the old colour and leaves clear behind, so paintKit sees a
    // difference and repaints the shorts and boots.
    paintKit(std::exchange(colorPlayer, colors::clear));
}

void Player::assignSkinColor(int skinColor)
{
    bodyOf(*this).setSkinTone(skinColor);
}

void Player::chooseHaircut()
{
    const MemberPtr& member = match_Var.member_MatchOnly;
    // The member's ID gives a man the same haircut wherever he lines up; without a member his
    // index in the team has to do.
    bodyOf(*this).chooseVariant(member ? member->ID : match_Var.index);
}

void Player::OnCheckSkinColor()
{
    if (const MemberPtr& member = match_Var.member_MatchOnly) {
        assignSkinColor(member->skinColor);
        chooseHaircut();
    }
}
