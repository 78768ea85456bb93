#pragma once

#include "menus/rows/member_row.h"

/// One member on the squad screen. Taps on it are only recorded: the screen manager acts on them in its next step.
class Row_Squad_Script : public Row_LineUp_Script {
public:
    void show(const Member& member);

    /// Asks for the member's card.
    void OnClick_Button();
    void OnClick_Swap();
    /// Acts at once, and draws the screen again.
    void OnClick_FitnessDrink();

    void onCreate() override;

private:
    bool isMarked() const override;

    Ref<GUIArrow_Script> progress;
};
