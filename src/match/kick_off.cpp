// Making the footballers, and standing them where play starts.

#include "ai/player.h"
#include "engine/core/objects/stage.h"
#include "match/controller.h"
#include "match/line_up.h"
#include "presentation/footballer/rig.h"
#include "shell/debug_log.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

using Football::Pitch_Half;
using Football::pitchBounds;

namespace Soccer {
namespace {

constexpr float centreCircleRadius = 7.5f;
constexpr float stepBackFromCircle = 5;
/// A footballer farther than this from the long axis is a winger.
constexpr float wingFrom = 15;

/// The x of each `Pitch_Across` for a side that plays up the pitch.
constexpr float columns[Football::pitchAcrossCount] = {-22.5f, -7.5f, 0, 7.5f, 22.5f, 0};
/// The six rows share a half of the pitch.
constexpr float rowStep = pitchBounds.height / 2 / (Football::pitchLengthCount - 1);

// The look-at rotation is set to the new one too, so that no earlier facing is left in it.
void place(Player& player, Vec3 position, float yaw)
{
    player.object().setPosition(position);
    player.playerRotation->setEuler({0, yaw, 0});
    player.playerLookAtTemp = player.playerRotation->rotation();
}

/// For a side that plays up the pitch.
Vec3 kickOffSpot(Football::Pitch_Position slot)
{
    // The half step puts each row in the middle of its band: row 0 stands half a step above
    // `yMin`, row 1 one and a half.
    const auto row = static_cast<float>(slot.lengthways);
    Vec3 spot{columns[static_cast<int>(slot.across)], Player::standingHeight,
              rowStep / 2 + rowStep * row + pitchBounds.yMin()};
    // Keeps footballers out of the centre circle until play starts. A spot at x 0 and z -3 moves
    // back to z -8, while the columns at 22.5 are always outside.
    if (length(spot) <= centreCircleRadius)
        spot.z -= stepBackFromCircle;
    return spot;
}

// Leaves `onPitch`, `index` and `pitchPosition` alone, because ResetPlayerPositions reads them
// straight afterwards.
void clearMovement(Player_Match_Var& state)
{
    state.slide_direction = state.movementVector = state.lookAtVector = {};
    state.positionLastDribbleCheck = state.deadBall_movePos = {};
    state.velocity = state.velocity_unmodified = 0;
    state.noPossession_Timer = state.slowed_Timer = state.stop_Timer_start = state.stop_Timer_end = 0;
    state.speedCheck_Timer = state.sprint_Timer = state.tackle_Timer = state.runForward_Timer = state.deadBall_Timer =
        0;
    state.runForward_X = state.runForward_Y = state.onBall_runForward_X = state.onBall_runForward_Y = 0;
    // The one value here that rests at 1 and not at zero or false.
    state.controlSpeedModifier = 1;
    state.missedBall_count = state.dribbleCheckCount = 0;
    state.slide = state.goingForBall = state.gk_Dive_AttemptMade = state.gk_Dive = false;
    state.gk_DiveBad_Offset = 0;
}

void clearLooks(Player& player)
{
    // Only a neutral start: `place` sets the real yaw later, so this has to run first. A
    // footballer whom ResetPlayerPositions then skips keeps this rotation.
    player.playerRotation->setRotation(maths::noRotation);
    player.stopEffects();
    player.playerAnimDontUpdateFrame = 0;
    if (player.isShown())
        player.playerRigScript->ResetAnims(true);
}

/// Gives the footballer the next part in the kick-off if it suits him: two stand at the ball, then a winger from each
/// side steps up to the halfway line.
bool takeKickOffPart(Player& player, int part)
{
    // Read from the spot where `place` has just put him, so this must follow it. The outer
    // columns, at 22.5 either way, pass the winger test, and those at 7.5 do not. Part 3 stays
    // closed until part 2 is taken, and from part 4 on nobody suits.
    const float x = player.position().x;
    if (part == 0)
        place(player, {1, Player::standingHeight, 0}, 270);
    else if (part == 1)
        place(player, {-2, Player::standingHeight, 0}, 90);
    else if ((part == 2 && x > wingFrom) || (part == 3 && x < -wingFrom))
        player.object().setPosition({x, Player::standingHeight, 0});
    else
        return false;

    player.match_Var.reset_pos = true;
    return true;
}

}

void SpawnPlayers(const TeamPtr& team)
{
    // The reference writes each new copy into the side's own slot, replacing whatever it held.
    for (Ref<Player>& slot : team->match_Var.players)
        slot = stage::componentOf<Player>(stage::copy(*soccer->Prefab_Player));
    team->initPlayers();
    Team::DrawShortsBoots(saveSettings.setting_DrawQuality > 2);
}

void ResetPlayerPositions(Team& team, const Team* kickingOff, bool forceReset)
{
    team.clearOffsideLine();
    Debug_Log::Out(2, Debug_Log::YELLOW, "Soccer.ResetPlayer: resetting players - team = {}", team.name);

    const bool playsUp = team.match_Var.pitchHalf == Pitch_Half::UP;
    // Half a turn about the centre spot, so one table of columns serves both sides. A spot at x
    // 22.5 and z -40 becomes x -22.5 and z 40, and the yaw turns from 0 to 180.
    const Vec3 mirror = playsUp ? Vec3(1) : Vec3(-1, 1, -1);
    int partsTaken = 0;
    // Counts down from the last slot, so the footballers with the highest slots are offered the
    // places at the ball first. The test comes before the decrement, so slot 0 is still visited
    // and the unsigned index never wraps inside the body.
    for (std::size_t slot = team.match_Var.players.size(); slot-- > 0;) {
        const Ref<Player>& player = team.match_Var.players[slot];
        if (!player)
            continue;

        // Done before the `onPitch` test, so footballers who are not moved still lose their old
        // state.
        clearMovement(player->match_Var);
        clearLooks(*player);
        // Testing index 0 alone gives one warning for the side instead of eleven.
        if (player->match_Var.index == 0 && !player->object().isActive())
            Debug_Log::Out(
                3, Debug_Log::ORANGE,
                "Soccer.ResetPlayer: Warning! Player is not visible/active - resetting position will not work!");
        if (!player->match_Var.onPitch && !forceReset)
            continue;

        place(*player, kickOffSpot(player->match_Var.pitchPosition) * mirror, playsUp ? 0 : 180);
        // The count rises only when a part is taken, so a part that does not suit one footballer
        // is offered to the next. A null `kickingOff` matches no side, and everyone keeps his
        // ordinary spot.
        if (&team == kickingOff && takeKickOffPart(*player, partsTaken))
            ++partsTaken;
    }
}

void SetPlayerCoords(Player* player, int x, int z, float yaw)
{
    if (!player)
        return;

    place(*player, {x, Player::standingHeight, z}, yaw);
    player->stopEffects();
    player->match_Var.reset_pos = true;
}

}
