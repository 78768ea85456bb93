#pragma once

#include "engine/animation/animator.h"

#include <array>
#include <deque>

class Player;

/// One recorded frame of the ball. Times are match minutes, rotations Euler degrees.
struct Replay_Ball {
    float timestamp = 0;
    Vec3 pos, rot;
};

/// One recorded frame of a footballer.
struct Replay_Player_Data {
    float timestamp = 0;
    Vec3 pos;
    Quat rot = maths::noRotation;
    anim::Moment state;
    bool IK_holdBall = false;
};

/// The frames of one footballer's slot, oldest first.
struct Replay_Player {
    std::deque<Replay_Player_Data> data;
};

// The goal replay, which serves every match, networked or not.
namespace MP_Manager {

/// The most frames that a recording holds.
inline constexpr std::size_t replay_frames = 300;

inline std::deque<::Replay_Ball> Replay_Ball;
inline std::array<Replay_Player, 11> Replay_TeamPlayer, Replay_TeamOpponent;

/// How many of the ball's frames the running replay has shown.
inline int replay_camera_countSkip = 0;

/// Empties the recordings for a new match.
void ReplayClearAndInit();
/// Appends a frame, and drops the oldest of a full recording.
void ReplayRecord(const ::Replay_Ball& frame);
/// The same for a footballer as he stands now.
void ReplayRecord(const Player& player);

/// Pauses the game and posts `REPLAY_INIT`, to show the last `gameTime` match minutes at `speed`.
void ReplayStart(float gameTime, float speed);
/// One frame of the playback; it ends the replay when the ball's frames run out.
void ReplayUpdate();
/// Undoes the replay and posts `KICK_OFF`.
void ReplayEnd();
/// Gives back the user's camera and the ball's weight, lifts the pause and hides the symbol, if a replay is running.
void ReplayUndo();

/// The camera mode that the user chose; while a replay runs, the setting holds the replay's own.
int usersCamera();

}
