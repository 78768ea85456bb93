#pragma once

#include "menus/rows/team_row.h"

struct Fixture;

/// One match of a week: the home side, the score or "v", and the away side.
class Row_Fixture_Script : public Row_Team {
public:
    Ref<ui::Image> column_01, column_07;           ///< The two badges.
    Ref<ui::Text> column_02, column_06;            ///< The two names.
    Ref<ui::Text> column_03, column_04, column_05; ///< Home goals, the sign between, away goals.
    /// The totals of a two-leg tie.
    Ref<ui::Image> aggregate;
    Ref<ui::Text> aggregate_home, aggregate_away;

    /// Fills the row and presents it.
    void show(const Fixture& fixture, bool isPlayed);

    void onCreate() override;
};
