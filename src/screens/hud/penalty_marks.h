#pragma once

#include "screens/handles.h"

#include <array>
#include <string_view>

namespace GUI_Manager {

/// Five marks of one kind; a mark is lit while its image is enabled.
using PenaltyMarks = std::array<Ref<ui::Image>, 5>;

/// The shoot-out's panel. The user's kicks always light the away row, the other side's the home row.
inline Ref<ui::Image> PenaltiesCounter;
inline PenaltyMarks Penalty_Home_Yes_Counter;
inline PenaltyMarks Penalty_Home_No_Counter;
inline PenaltyMarks Penalty_Away_Yes_Counter;
inline PenaltyMarks Penalty_Away_No_Counter;

/// Each side's kicks so far, true where it scored.
inline std::vector<bool> PenaltiesPlayer;
inline std::vector<bool> PenaltiesOpponent;

/// Records one kick and lights its mark; after every five kicks a side the marks start afresh.
void update_PenaltyCounter(bool PlayerTeam, bool scored, std::string_view reason);
/// Puts out the five marks of one kind, or all twenty.
void clear_PenaltyCounter(const PenaltyMarks& counter);
void clear_PenaltyCounterAll();

}
