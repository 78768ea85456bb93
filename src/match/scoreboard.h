#pragma once

#include <string>

/// What the match writes into the interface: names, score, minute, and the darkening towards a period's end.
namespace scoreboard {

/// One side's goals in this match, and over both legs.
struct Tally {
    int goals = 0;
    int aggregate = 0;
};

void showNames(const std::string& home, const std::string& away);
void showScore(Tally home, Tally away);
void showMinute(int minute);
/// Darkens the screen's edge: 0 is its look at rest, 1 its full strength.
void showUrgency(float urgency);

}
