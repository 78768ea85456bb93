/*
 * Shows one team of the league table and holds the field in which a club's name is edited. show
 * fills the columns and notices when the row passes to another team. Taps and submitted names both
 * go to OnClick_Table_Name, and the edit field is hidden at the start, on a change of team and
 * when the row is disabled.
 */
#include "menus/rows/table_row.h"
#include "menus/actions/management.h"

#include "engine/core/objects/stage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "screens/visibility.h"
#include "shell/flags/flags.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

void Row_Table_Script::show(const Team& team)
{
    showBadge(*badge, team.team);
    // Writes from left to right: place and name first, then eight figures, which together fill the
    // ten columns. A further figure needs a larger array, or the iterator runs past its end.
    auto column = columns.begin();
    (*column++)->text = std::to_string(rowNumber);
    (*column++)->text = Game_GlobalFunc::getClubOrCountry(team);
    for (const int figure : {team.played, team.won, team.drawn, team.lost, team.goalsScored, team.goalsConceded,
                             team.goalDifference, team.points})
        (*column++)->text = std::to_string(figure);

    // The row may now stand for another club than the one whose name was being typed; a turn of the screen
    // redraws the table without changing it.
    if (std::exchange(shownTeam_, team.team) != team.team)
        GUI_Manager::hide(editClubName, editClubName_FinishEdit);
    // Compares team ids, so the highlight stays with the user's team even after its club has been
    // renamed.
    present(team.team == Soccer::saveData.playerTeam);
}

void Row_Table_Script::onCreate()
{
    Row_Team::onCreate();
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = stage::findIn<ui::Text>(object(), fmt::format("Lumatype_Text_{:02}", i + 1));
    badge = stage::findIn<ui::Image>(object(), "Image_Badge");
    editClubName = stage::findIn<ui::InputField>(object(), "InputField_ClubName");
    editClubName_FinishEdit = stage::findIn<ui::Image>(object(), "Image_FinishEdit");
    // Hidden from the start, so that a new row does not open with an edit field over its name.
    GUI_Manager::hide(editClubName, editClubName_FinishEdit);

    // Nothing is captured: the handler climbs from the part it is given to the row above it. That
    // lets the same handler serve both the row's button and the input field.
    const auto rename = [](Object& part) { GUI_OnClick::OnClick_Table_Name(*part.getAbove<Row_Table_Script>()); };
    stage::componentOf<ui::Button>(object())->onClick.add(rename);
    editClubName->onSubmit.add(rename);
}

void Row_Table_Script::onDisable()
{
    GUI_Manager::hide(editClubName, editClubName_FinishEdit);
}
