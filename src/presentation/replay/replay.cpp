/*
 * Records the ball and the footballers during play, and plays the last stretch back with camera
 * cuts. Recording fills capped queues; `ReplayStart` copies the wanted part of each into a reel,
 * and `ReplayUpdate` moves one shared timer on, from which all the reels place their objects. The
 * ball's reel leads: its frames time the cuts, and the replay ends when they run out. `ReplayUndo`
 * restores what the start changed, and `replay_camera_init` holds a value just while there is
 * something to restore.
 */
#include "presentation/replay/replay.h"

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "engine/ui/graphics/image.h"
#include "match/ball/ball.h"
#include "match/markers.h"
#include "match/match.h"
#include "presentation/camera/camera_modes.h"
#include "presentation/camera/cameras.h"
#include "presentation/footballer/rig.h"
#include "presentation/settings/sliders.h"
#include "screens/dialogs.h"
#include "screens/gui_manager.h"
#include "screens/hud/scoreboard.h"
#include "screens/visibility.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/scene_objects.h"
#include "shell/save/save_settings.h"
#include "squad/team.h"

#include <algorithm>
#include <bit>

namespace MP_Manager {

namespace {

using Football::Game_State;

// Counted in frames of the ball's recording, not in frames drawn, so slow motion holds each camera
// for longer.
constexpr int framesPerCamera = 60;
/// Two frames further apart than this are a restart's placing, not a movement.
constexpr float longestStep = 3;

/// The frames of one thing that are still to be shown.
template <class Frame>
class Reel {
public:
    // The search needs timestamps in rising order: from 10.5, a recording of 10, 11 and 12 starts
    // at 11. The frames are copied, so playback leaves the recording whole.
    void load(const std::deque<Frame>& recording, float from)
    {
        frames_.assign(std::ranges::lower_bound(recording, from, {}, &Frame::timestamp), recording.end());
        shown_.reset();
    }

    const std::deque<Frame>& frames() const { return frames_; }

    /// Moves on by one frame if that is due, and says whether it did.
    bool advance(float time)
    {
        // At most one frame is taken for each call. A timer that has passed several frames skips
        // none of them; the reel catches up over the next updates.
        if (frames_.empty() || time < frames_.front().timestamp)
            return false;
        shown_ = frames_.front();
        frames_.pop_front();
        return true;
    }

    /// Calls `show(from, to, weight)` with the two frames around that time, so that slow motion stays smooth.
    template <class Show>
    void showAt(float time, Show show) const
    {
        // Until the first frame is due there is nothing to show, and the object stays where it is.
        if (!shown_)
            return;
        // At a jump, or after the last frame, both ends are the same frame, so the object holds
        // still until the next one is due. Between frames at 10.0 and 10.2, a time of 10.05 gives
        // a weight of 0.25.
        const bool glides = !frames_.empty() && distance(shown_->pos, frames_.front().pos) < longestStep;
        const Frame& next = glides ? frames_.front() : *shown_;
        show(*shown_, next, maths::inverseLerp(shown_->timestamp, next.timestamp, time));
    }

private:
    std::deque<Frame> frames_;
    std::optional<Frame> shown_;
};

using SideReels = std::array<Reel<Replay_Player_Data>, 11>;

// Inside this namespace the plain name `Replay_Ball` is the recording, so the frame type needs the
// leading colons.
Reel<::Replay_Ball> Replay_Ball_Copy;
SideReels Replay_TeamPlayer_Copy, Replay_TeamOpponent_Copy;
// In match minutes, like the timestamps that it is compared with.
float replay_timer = 0;
float replay_speed = 0;
/// The user's camera mode, for as long as a replay runs.
std::optional<int> replay_camera_init;
/// The mode that the replay cut to last.
int replay_camera_random = 0;
int replay_camera_count = 0;
rng::Stream director{0};

template <class Frame>
void append(std::deque<Frame>& recording, const Frame& frame)
{
    // Dropping before adding keeps a full recording at exactly `replay_frames`, still oldest
    // first.
    if (recording.size() >= replay_frames)
        recording.pop_front();
    recording.push_back(frame);
}

void loadReels()
{
    Replay_Ball_Copy.load(Replay_Ball, replay_timer);
    for (std::size_t slot = 0; slot < Replay_TeamPlayer.size(); ++slot) {
        Replay_TeamPlayer_Copy[slot].load(Replay_TeamPlayer[slot].data, replay_timer);
        Replay_TeamOpponent_Copy[slot].load(Replay_TeamOpponent[slot].data, replay_timer);
    }

    const auto& frames = Replay_Ball_Copy.frames();
    Debug_Log::Out(3, "MP_Manager.ReplayStart: number of frames in replay = {}{}", frames.size(),
                   frames.empty() ? ""
                                  : fmt::format(", first timestamp = {}, last timestamp = {}", frames.front().timestamp,
                                                frames.back().timestamp));
}

int anyCamera()
{
    return director.whole(0, GUI_OnSlider::lastCameraMode + 1);
}

// A setting that is not the replay's last cut is one that the user has chosen meanwhile, on the options screen.
void noteUsersChoice()
{
    // If the replay cut to mode 4 and the setting now reads 2, the user has picked 2, and that is
    // what he gets back.
    if (replay_camera_init && Soccer::saveSettings.setting_Camera != replay_camera_random)
        replay_camera_init = Soccer::saveSettings.setting_Camera;
}

void cutTo(int camera)
{
    // This must come before the setting is overwritten, or a choice made since the last cut would
    // be lost.
    noteUsersChoice();
    GUI_OnSlider::OnSlider_Setting_Camera(static_cast<float>(camera));
    // Read back from the setting rather than taken from the argument, so that the next comparison
    // is with what was really stored.
    replay_camera_random = Soccer::saveSettings.setting_Camera;
    replay_camera_count = 0;
}

void changeCameraWhenDue()
{
    const auto& frames = Replay_Ball_Copy.frames();
    // The counter is back at 0 after each cut and grows by at most one in an update, so the test
    // for equality cannot miss it. No cut is made once the timer has reached the last frame.
    if (replay_camera_count != framesPerCamera || frames.empty() || replay_timer >= frames.back().timestamp)
        return;

    // The goal itself is left to the cameras that are sure to see it.
    const float end = frames.back().timestamp;
    // The last match minute draws from modes 1 to 6: with an end at 30, that is any cut from 29
    // on.
    const int camera = replay_timer >= end - 1 ? director.whole(1, 7) : anyCamera();
    Debug_Log::Out(3,
                   "MP_Manager.ReplayUpdate: camera = {}, frames counter = {}, frames played back = {}, replay_timer = "
                   "{}, final timestamp = {}",
                   camera, replay_camera_count, replay_camera_countSkip, replay_timer, end);
    cutTo(camera);
    Soccer::Camera_Lerp = false;
}

void playBall()
{
    if (Replay_Ball_Copy.advance(replay_timer)) {
        ++replay_camera_count;
        ++replay_camera_countSkip;
    }
    Replay_Ball_Copy.showAt(replay_timer, [](const ::Replay_Ball& from, const ::Replay_Ball& to, float weight) {
        Object& ball = Soccer::ball->object();
        ball.setPosition(maths::lerp(from.pos, to.pos, weight));
        // Blended as quaternions, because halfway between Euler angles of 350 and 10 degrees plain
        // mixing would give 180 instead of 0.
        ball.setRotation(maths::slerp(maths::fromEuler(from.rot), maths::fromEuler(to.rot), weight));
    });
}

void playSide(SideReels& reels, const Team& team)
{
    for (const Ref<Player>& player : team.match_Var.players) {
        if (!player)
            continue;

        // The same index chose the slot in `ReplayRecord`, so each footballer gets his own frames
        // back.
        auto& reel = reels.at(player->match_Var.index);
        reel.advance(replay_timer);
        reel.showAt(replay_timer, [&](const Replay_Player_Data& from, const Replay_Player_Data& to, float weight) {
            const Vec3 at = maths::lerp(from.pos, to.pos, weight);
            // The height is taken from the earlier frame and not blended.
            player->object().setPosition({at.x, from.pos.y, at.z});
            player->playerRotation->setRotation(maths::slerp(from.rot, to.rot, weight));
            player->playerRigScript->anim->show(anim::between(from.state, to.state, weight));
            // A flag cannot be blended, so it holds until the next frame. The rig's `setGoals`
            // reads it to put the hands on the ball.
            player->playerRigScript->IK_holdBall = from.IK_holdBall;
        });
    }
}

}

void ReplayClearAndInit()
{
    Replay_Ball.clear();
    Replay_TeamPlayer = {};
    Replay_TeamOpponent = {};
}

void ReplayRecord(const ::Replay_Ball& frame)
{
    append(Replay_Ball, frame);
}

void ReplayRecord(const Player& player)
{
    // Footballers of other teams have no slot and are not recorded.
    if (player.team != Soccer::teamPlayer && player.team != Soccer::teamOpponent)
        return;

    auto& side = player.team == Soccer::teamPlayer ? Replay_TeamPlayer : Replay_TeamOpponent;
    const Player_Rig_script& rig = *player.playerRigScript;
    append(side.at(player.match_Var.index).data,
           {Soccer::matchCurrent->match_timer, player.position(), player.playerRotation->rotation(), rig.anim->moment(),
            rig.IK_holdBall});
}

void ReplayStart(float gameTime, float speed)
{
    if (Soccer::State != Game_State::IN_PROGRESS && Soccer::State != Game_State::KICK_OFF_WAIT)
        return;

    Soccer::post(Game_State::REPLAY_INIT);
    Game_GlobalVar::gameDebugPaused = 1;
    GUI_Manager::show(GUI_Manager::gui_Symbol_Replay);
    Soccer::HidePlayerMarkers();

    replay_speed = speed;
    // Early in a match the start is held at zero: 2 minutes played and 3 asked for give 0, not -1.
    replay_timer = std::max(Soccer::matchCurrent->match_timer - gameTime, 0.0f);
    loadReels();
    // The playback sets the ball's position itself, and gravity would pull against it.
    Soccer::ball->rigid_body->usesGravity = false;

    // The user's mode must be kept before the first cut overwrites the setting. Both values start
    // equal, so that cut sees no new choice.
    replay_camera_init = replay_camera_random = Soccer::saveSettings.setting_Camera;
    replay_camera_countSkip = 0;
    // Each goal gets cuts of its own, without a draw that would change the match.
    director = rng::Stream(std::bit_cast<std::uint32_t>(Soccer::matchCurrent->match_timer));
    cutTo(anyCamera());
}

void ReplayUpdate()
{
    changeCameraWhenDue();
    // A screen over the pitch, such as the tactics board, holds the replay; its symbol would only cover that screen.
    GUI_Manager::setActive(GUI_Manager::gui_Symbol_Replay, GUI_Manager::gui_Screen_showingPlayers);
    if (!GUI_Manager::gui_Screen_showingPlayers)
        return;

    // Turns frame time into match minutes. When the two match lengths are equal, a speed of 1
    // gives 1.5 minutes for each unit of frame time, and 0.5 gives 0.75.
    replay_timer += replay_speed * clocks::frameTime() * 90 / (Game_Settings::MatchLength * 60) *
                    Soccer::saveSettings.setting_MatchLength;
    playBall();
    playSide(Replay_TeamPlayer_Copy, *Soccer::teamPlayer);
    playSide(Replay_TeamOpponent_Copy, *Soccer::teamOpponent);
    // Tested after playing, so the last frame has been shown by then. A replay without any ball
    // frames ends here in its first update.
    if (Replay_Ball_Copy.frames().empty())
        ReplayEnd();
}

void ReplayUndo()
{
    // An empty value means that no replay is running, so a second call changes nothing.
    if (!replay_camera_init)
        return;

    noteUsersChoice();
    // The exchange empties the value before the cut, which marks the replay as over and keeps the
    // cut from noting another choice.
    cutTo(*std::exchange(replay_camera_init, std::nullopt));
    if (Soccer::ball)
        Soccer::ball->rigid_body->usesGravity = true;
    Game_GlobalFunc::SetActive(GUI_Manager::Button_Continue_Screen, false);
    Game_GlobalVar::gameDebugPaused = 2;
    GUI_Manager::hide(GUI_Manager::gui_Symbol_Replay);
}

void ReplayEnd()
{
    // The undo comes first, so the camera, the pause and the ball are restored before the kick-off
    // is posted.
    ReplayUndo();
    Soccer::post(Game_State::KICK_OFF);
}

int usersCamera()
{
    noteUsersChoice();
    return replay_camera_init.value_or(Soccer::saveSettings.setting_Camera);
}

}
