/*
 * Shows one past season as a line of eleven texts. onCreate finds the texts by their numbers, fill
 * writes them from left to right, and update keeps the background in the primary colour.
 */
#include "menus/rows/history_row.h"
#include "career/calendar/history.h"

#include "career/leagues/league.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "shell/globals/global_colors.h"

void Row_History_Script::fill(const History& season)
{
    // The iterator moves on with each write, so the order here is the order on screen. Three texts
    // and eight figures use up the eleven columns exactly; one more would write past the end of
    // the array.
    auto column = columns.begin();
    (*column++)->text = std::to_string(season.year);
    (*column++)->text = std::to_string(season.position);
    (*column++)->text = League::getLeagueName(season.country, season.league);
    for (const int figure : {season.played, season.won, season.drawn, season.lost, season.goalsScored,
                             season.goalsConceded, season.goalDifference, season.points})
        (*column++)->text = std::to_string(figure);
}

void Row_History_Script::onCreate()
{
    row = stage::componentOf<ui::Image>(object());
    moveScript = stage::componentOf<GUIMove_Script>(object());
    // The array counts from 0 and the names from 1, so index 0 finds "Text_01" and index 10
    // "Text_11".
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i] = stage::findIn<ui::Text>(object(), fmt::format("Text_{:02}", i + 1));
}

void Row_History_Script::update()
{
    row->color = Game_GlobalVar::ColorPrimary;
}
