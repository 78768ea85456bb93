/*
 * Turns the formation, the ball's place and the restart that is due into a `pos_target` for each
 * footballer of a side, and tells how far along the pitch the ball or a man is. A target starts as
 * a cell of the grid, is stretched, slides with the ball, is shifted by row and is finally kept in
 * bounds. `Block` works in a fixed order: the multipliers, then the formation's ends measured with
 * them, then the targets that use both. Lengthways figures are turned by `forward_`, so one set of
 * rules serves both directions of play.
 */
#include "ai/team_shape.h"

#include "ai/play.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "shell/globals/game_settings.h"
#include "squad/tactic.h"

using namespace play;
using Football::Pitch_Position;
using Soccer::ShapeParameters;

namespace {

// The formation's grid about its centre, for a side that attacks positive z; by `Pitch_Across` and `Pitch_Length`.
constexpr std::array<float, Football::pitchAcrossCount> columnX{-22.5f, -7.5f, 0, 7.5f, 22.5f, 0};
// Indexed by the enumerator's value, so the entries must keep the order of `Pitch_Length`; `at`
// throws for a value past the end.
constexpr std::array<float, Football::pitchLengthCount> rowZ{0, -17.8f, -8.9f, 0, 8.9f, 17.8f, 0};

float zOf(Pitch_Length row)
{
    return rowZ.at(static_cast<std::size_t>(row));
}

struct SetPiece {
    ShapeParameters restarting, defending;
};

// In field order, the restarting side has width 1 and length 1.25, keeps 15 from the goal lines,
// brings its forwards back by 5 and sends midfielders beyond halfway 15 further on.
constexpr SetPiece goalKick{{1, 1.25f, 0, 15, true, -5, 15, 0, 0}, {1, 1.5f, 0, 25, true, 0, -5, 0, 0}};
constexpr SetPiece corner{{1.25f, 1, 15, 10, true, 5, 10, 0, 0}, {1.75f, 0.75f, 20, 0, true, 2, 7, 0, 0}};
constexpr SetPiece throwIn{{1.25f, 1, 5, 0, true, 0, 0, 1, 3}, {1.25f, 1.25f, 10, 0, true, 0, 0, 2, 4}};

const SetPiece* setPieceFor(DeadBall deadBall)
{
    switch (deadBall) {
    case DeadBall::GOAL_KICK:
    case DeadBall::GOAL_KICK_HAND: return &goalKick;
    case DeadBall::CORNER: return &corner;
    case DeadBall::THROW_IN: return &throwIn;
    // Null gives the side the default shape, but `Block` still sees a dead ball and so does not
    // stretch with it.
    default: return nullptr;
    }
}

// Only a side that a person manages has attacking runs.
const Tactic* tacticOf(const Team& team)
{
    if (isUsers(team))
        return Tactic::currentPlayerTactic.get();
    // On the host of a networked match the other side has a person behind it too, and his tactic
    // is kept with the match.
    const bool isGuests = Soccer::isServer && Soccer::match_MP && &team == Soccer::teamOpponent.get();
    return isGuests ? Soccer::match_MP->Tactic_Client.get() : nullptr;
}

float shareOfPitch(const Team& team, float z)
{
    // For a side that attacks negative z, a z of half of `halfLength` gives (1 - 0.5) / 2 = 0.25.
    return (halfLength + attackSign(team) * z) / (2 * halfLength);
}

/// Works out one side's targets for one frame.
class Block {
public:
    Block(Team& team, const ShapeParameters& shape)
        : team_(team), side_(team.match_Var), shape_(shape), tactic_(hasPossession(team) ? tacticOf(team) : nullptr)
    {
    }

    void place()
    {
        stretch();
        measureEnds();
        for (std::size_t i = 0; i < side_.players.size(); ++i) {
            if (Player* player = side_.players[i].get())
                player->match_Var.pos_target = targetOf(*player, slotOf(i));
        }
    }

private:
    Pitch_Position slotOf(std::size_t i) const
    {
        // The tactic replaces a slot only where it names a column. The fallback dereferences the
        // entry, so callers must first make sure that there is a player at `i`.
        if (tactic_ && tactic_->formation_across_attack.at(i) != Pitch_Across::NONE)
            return {tactic_->formation_length_attack.at(i), tactic_->formation_across_attack.at(i)};
        return side_.players[i]->match_Var.pitchPosition;
    }

    void stretch()
    {
        // At a dead ball both multipliers are just the shape's minimum. In open play the length
        // starts from that minimum with the ball on the own goal line and grows as the ball moves
        // away from it; in the other half it runs from 1 at halfway to 1.25 at the far goal line.
        side_.widthMultiplier = shape_.minWidth;
        if (!isOpenPlay_) {
            side_.lengthMultiplier = shape_.minLength;
            return;
        }

        // Widest with the ball in the middle: at x = 0 this adds 0.5, on a touch line nothing.
        side_.widthMultiplier += std::abs(std::abs(ball_.x) - halfWidth) / (2 * halfWidth);
        // Between its own quarter line and halfway the side keeps the length it had.
        if (ballForward_ < -quarterLength)
            side_.lengthMultiplier = shape_.minLength + (halfLength - std::abs(ball_.z)) / halfLength;
        else if (ballForward_ >= 0)
            side_.lengthMultiplier = 1 + std::abs(ball_.z) / (4 * halfLength);
    }

    void measureEnds()
    {
        // Zero means not yet set. The two ends are plain z values about the formation's centre,
        // whichever way the side attacks: with D and F rows and a length multiplier of 1 they come
        // to -17.8 and 17.8.
        side_.minLength = side_.maxLength = 0;
        Pitch_Length highestRow = Pitch_Length::GK;
        for (std::size_t i = 0; i < side_.players.size(); ++i) {
            Pitch_Length row = side_.players[i] ? slotOf(i).lengthways : Pitch_Length::GK;
            if (row == Pitch_Length::GK)
                continue;

            // A formation without forwards still leaves room for them.
            highestRow = std::max(highestRow, row);
            // This can be judged only at the last entry, once the other rows are known. It alters
            // the measured ends alone; the man's own target still uses his real slot.
            if (i + 1 == side_.players.size() && highestRow <= Pitch_Length::AM)
                row = Pitch_Length::F;

            const float z = forward_ * zOf(row) * side_.lengthMultiplier;
            if (z < side_.minLength || side_.minLength == 0)
                side_.minLength = z;
            else if (z > side_.maxLength || side_.maxLength == 0)
                side_.maxLength = z;
        }
    }

    Vec3 targetOf(const Player& player, Pitch_Position slot) const
    {
        const bool isKeeper = slot.lengthways == Pitch_Length::GK;
        Vec3 target = isKeeper ? keepersTarget(slot) : outfieldTarget(player, slot);
        if (shape_.random) {
            const int jitter = isKeeper ? 2 : 10;
            target.x += drawWhole(-jitter, jitter);
            target.z += drawWhole(-jitter, jitter);
        }
        // Must come last: the row shifts and the jitter are added after the clamps in
        // `outfieldTarget` and could carry a target off the pitch.
        Football::keepInPitchBounds(target);
        return target;
    }

    float across(Pitch_Position slot) const
    {
        // Half of the ball's x is added to the column: for a side that attacks positive z, column
        // 22.5 at width 1 with the ball at x = 10 gives 27.5.
        float x = forward_ * columnX.at(static_cast<std::size_t>(slot.across)) * side_.widthMultiplier + ball_.x / 2;
        if (!isOpenPlay_)
            return x;

        // The side closes up as the ball nears its goal line: at 0.9 of `halfLength` x shrinks to
        // 0.35 of itself, on the line to 0.25.
        if (isBallNearOwnGoal_)
            x *= std::abs(std::abs(ball_.z) - halfLength) / halfLength + 0.25f;
        const bool isBack =
            slot.lengthways == Pitch_Length::D || (slot.lengthways == Pitch_Length::DM && isWide(slot.across));
        // With the ball in the own half the defenders and the wide DM men tuck in: 22.5 becomes
        // 6.75.
        return isBack && side_.ballOnPitchPercentage < 0.5f ? x * 0.3f : x;
    }

    Vec3 keepersTarget(Pitch_Position slot) const
    {
        // The keeper is on his line when the ball is there, and comes out with it, by the goal
        // area's full height at most.
        const float offHisLine = Football::pitchGoalAreaUp.height * side_.ballOnPitchPercentage;
        return {match().deadBall == DeadBall::CORNER ? 0 : across(slot) * 0.5f, 0,
                forward_ * (offHisLine - halfLength)};
    }

    Vec3 outfieldTarget(const Player& player, Pitch_Position slot) const
    {
        constexpr float farthest = halfLength - 5;
        // The block follows the ball only until one of its ends is 5 from a goal line. With ends
        // at -17.8 and 17.8 the centre stays within `halfLength` - 22.8 of halfway.
        const float centre =
            maths::clamp(ball_.z, std::abs(side_.minLength) - farthest, farthest - std::abs(side_.maxLength));
        float x = across(slot);
        float z = centre + forward_ * zOf(slot.lengthways) * side_.lengthMultiplier;

        if (shape_.offsetX > 0)
            x = maths::clamp(x, shape_.offsetX - halfWidth, halfWidth - shape_.offsetX);
        if (shape_.offsetY > 0)
            z = maths::clamp(z, shape_.offsetY - halfLength, halfLength - shape_.offsetY);
        return {x, 0, z + shiftOfRow(player, slot.lengthways, z)};
    }

    float shiftOfRow(const Player& player, Pitch_Length row, float z) const
    {
        const float bySide = ball_.x >= 0 ? -1 : 1;
        switch (row) {
        case Pitch_Length::D: return player.isShown() ? forward_ * stepOfBackLine(player) : 0;
        case Pitch_Length::DM:
        case Pitch_Length::M:
            return (forward_ * z > 0 ? forward_ * shape_.midfieldPushForwards : 0) +
                   bySide * shape_.midfieldPushSideways;
        case Pitch_Length::AM:
        case Pitch_Length::F: return forward_ * shape_.forwardsPushForwards + bySide * shape_.forwardsPushSideways;
        default: return 0;
        }
    }

    // Deep defenders step up to a ball in their own half, and drop off when it is in the other.
    float stepOfBackLine(const Player& defender) const
    {
        if (ballForward_ > 0)
            return -5;

        const float standsAt = forward_ * defender.position().z;
        // Judged by where the man stands now, not by his target. His side must be without the
        // ball, the ball between halfway and the own quarter line and ahead of him, and he himself
        // well behind halfway.
        const bool stepsUp = !hasPossession(team_) && ballForward_ < 0 && ballForward_ > -quarterLength &&
                             ballForward_ > standsAt && standsAt < -quarterLength / 2;
        return stepsUp ? 10 : 0;
    }

    Team& team_;
    Team_Match_Var& side_;
    // A reference, so the caller's shape must outlive the `Block`; the copy in `playerPos_target`
    // lasts until `place` is done.
    const ShapeParameters& shape_;
    const Tactic* tactic_;
    const Vec3 ball_ = Soccer::ball->getPos();
    const float forward_ = attackSign(team_);
    const float ballForward_ = forward_ * ball_.z;
    const bool isOpenPlay_ = match().deadBall == DeadBall::NONE;
    const bool isBallNearOwnGoal_ = Soccer::ballNearGoalArea(Soccer::GoalArea::Own, &team_);
};

}

void Soccer::set_playerPos_target(Team& team)
{
    const SetPiece* setPiece = setPieceFor(match().deadBall);
    if (!setPiece) {
        playerPos_target(team, {});
    } else if (isUsers(team) || &team == teamOpponent.get()) {
        // True when both answers agree: for the opponents' own restart both are false, which makes
        // them the restarting side.
        const bool restarts = isUsers(team) == (match().restartTeam == teamPlayer);
        playerPos_target(team, restarts ? setPiece->restarting : setPiece->defending);
    }
}

void Soccer::playerPos_target(Team& team, ShapeParameters shape)
{
    // Zero in these two fields asks for the default, which is why an empty shape is enough for
    // open play.
    if (shape.minWidth == 0)
        shape.minWidth = Game_Settings::PitchWidthCompress;
    if (shape.minLength == 0)
        shape.minLength = Game_Settings::PitchLengthCompress;
    Block(team, shape).place();
}

float Soccer::ballOnPitchPercentage(const Team& team)
{
    return shareOfPitch(team, ball->getPos().z);
}

float Soccer::playerOnPitchPercentage(const Team& team, const Player& player)
{
    return shareOfPitch(team, player.position().z);
}

float Soccer::playerWidthPercentage(const Team&, const Player& player)
{
    const float x = player.position().x;
    return x == 0 ? 0 : 1 - std::abs(x) / halfLength;
}

bool Soccer::ballNearGoalArea(GoalArea area, const Team* team)
{
    const Vec3 at = ball->getPos();
    if (std::abs(at.x) > halfWidth / 2 || std::abs(at.z) < quarterLength)
        return false;
    if (area == GoalArea::Either)
        return true;
    // Without a half there is no direction of attack, so own and attacked goal cannot be told
    // apart.
    if (!team || team->match_Var.pitchHalf == Pitch_Half::NONE)
        return false;
    return (attackSign(*team) * at.z > 0) == (area == GoalArea::Attacked);
}

TeamPtr Soccer::teamNotInPossession()
{
    if (!matchCurrent || !matchCurrent->teamInPossession)
        return nullptr;
    return matchCurrent->teamInPossession->getOpposingTeam();
}
