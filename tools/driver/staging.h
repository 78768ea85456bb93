#pragma once

#include "shell/football.h"

#include <cstdint>
#include <optional>
#include <string_view>

/// Short cuts past the menus, for tests and measurements that are about the match alone. Unlike the rest of the
/// driver, these set the game's state directly.
namespace driver::staging {

/// Runs frames until the game is in that state; false if it is not within that many seconds.
bool reaches(Football::Game_State state, float seconds = 15);
/// The same, but throws.
void runTo(Football::Game_State state);

/// Starts the game, past its title screen and with every lesson done, and runs it to a new career's first choice.
void openChoice(std::uint64_t seed);
/// Starts the game with a new tournament career and every lesson done, and runs it to the practice hub.
void openHub(std::uint64_t seed);

/// From the league career's first choice, takes that tier's first club by taps and goes to its hub, with every lesson
/// done and the rate prompt declined. The country is spelt as in its button's name.
void chooseClub(std::string_view country, int tier);

/// A match of the user's team against another of its group.
struct Tie {
    bool isAtHome = true;
    bool mustBeDecided = false;
    /// The opponent's quality less the user's; without one the opponent keeps its own.
    std::optional<int> opponentsEdge;
};

/// From the hub, runs the game to the first frame of that match.
void kickOff(const Tie& tie = {});

/// Runs to the first frame of play after the next kick-off's banner.
void awaitWhistle();

/// `openHub` and `kickOff`; in a game that is already running, abandons whatever is being played for a new match.
void startFreshMatch(std::uint64_t seed);

}
