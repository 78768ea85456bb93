#pragma once

#include "menus/rows/member_row.h"

/// One member of the match-day squad, during a match and after it.
class Row_Squad_Ratings_Script : public Row_LineUp_Script {
public:
    /// He is the man of the match.
    bool highlighted = false;

    void show(const Member& member);

    /// Asks for the member's card.
    void OnClick_Button();
    void OnClick_Swap();
    /// Acts at once, and draws the screen again.
    void OnClick_FitnessDrink();

    void update() override;

private:
    bool isMarked() const override;
    /// He is on the bench, and the substitutions are used up.
    bool isBarred() const;
};
