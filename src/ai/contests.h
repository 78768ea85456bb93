#pragma once

class Player;

/// A footballer's contests for the ball, one frame at a time.
namespace play {

/// Whatever he can do about the ball now: a keeper in his area uses his hands, anyone else his feet.
void contendForBall(Player& player);
/// A catch, a save, a parry or a pick-up by a keeper who has the ball in reach.
void handleBall(Player& keeper);
/// A sliding or a standing tackle by a footballer who has the other side's carrier in reach.
void tackle(Player& tackler, Player& carrier);
/// Counts his member's minutes, and tests whether he keeps the ball he is running with.
void playOn(Player& player);

/// How a footballer comes by the ball.
enum class Gain { LooseBall, Tackle, Hands };

/// The one way in which a footballer becomes the carrier.
void takePossession(Player& player, Gain how);
/// He may not play the ball, and runs slowly, for that long.
void stumble(Player& player, float seconds);
/// Lets both sides choose their controlled footballer again at once.
void freeControl();
/// The ball leaves along his run, as his side's touch.
void knockOn(Player& player, float modifier);
/// The ball gets away from him in any direction, as his side's touch.
void spill(Player& player, float modifier);

}
