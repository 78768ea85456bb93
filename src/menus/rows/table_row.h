#pragma once

#include "menus/rows/team_row.h"
#include "squad/fwd.h"

#include <array>
#include <string>

/// One team of the table; its `rowNumber` is the team's place. In the league career a tap renames the club.
class Row_Table_Script : public Row_Team {
public:
    /// Place, name, played, won, drawn, lost, goals for, goals against, difference and points.
    std::array<Ref<ui::Text>, 10> columns;
    Ref<ui::Image> badge;
    /// Both are off unless the name is being edited.
    Ref<ui::InputField> editClubName;
    Ref<ui::Image> editClubName_FinishEdit;

    /// Fills the row and presents it. A name being typed stays, as long as the row still shows the same club.
    void show(const Team& team);

    void onCreate() override;
    /// Closing the table, or the row leaving it, closes the field without taking what was half typed: the table
    /// opens afresh.
    void onDisable() override;

private:
    std::string shownTeam_;
};
