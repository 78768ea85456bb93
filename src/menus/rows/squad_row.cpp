/*
 * Shows one member on the squad screen, or a placeholder for an empty place. show chooses the
 * texts and the colour, and the base classes write and paint them. The swap variables are shared
 * by all rows of the screen, so a tap on one row can complete what another began, and isMarked
 * reads them to highlight both ends.
 */
#include "menus/rows/squad_row.h"

#include "career/economy.h"
#include "engine/core/objects/stage.h"
#include "engine/text/unicode.h"
#include "menus/widgets/bars.h"
#include "screens/squad/squad_screen.h"
#include "screens/visibility.h"
#include "shell/globals/global_colors.h"
#include "shell/helpers/formatting.h"
#include "shell/texts/football_texts.h"
#include "squad/member.h"

using namespace GUI_Manager;

void Row_Squad_Script::onCreate()
{
    Row_LineUp_Script::onCreate();
    progress = stage::findIn<GUIArrow_Script>(object(), "GUIArrow_Progress");
}

void Row_Squad_Script::show(const Member& member)
{
    setActive(progress, !member.dummy);
    if (member.dummy) {
        // The first column stays empty and the name goes into the second; fill blanks the rest.
        // The early return leaves the arrow's old values in place, which does not show because the
        // arrow is off.
        fill(member, {"", member.getName()});
        overrideColor = Game_GlobalVar::ColorDisabled;
        return;
    }

    fill(member, {std::to_string(member.squadNum), unicode::toUpper(member.getName()),
                  Football::getPositionShort(member.position_primary),
                  Game_GlobalFunc::convertToCurrency(member.value, false, false), std::to_string(member.ageYears),
                  Game_GlobalFunc::FormatDecimal(member.average_rating, 2)});
    // Both paths through show set this colour, so a row used again never keeps the tint of the
    // member before.
    overrideColor = Football::getQualityColor(member, false);
    // The arrow gets the quality now and the starting quality, to show how the member has
    // developed.
    progress->newValue = member.quality;
    progress->oldValue = member.quality_start;
}

bool Row_Squad_Script::isMarked() const
{
    return rowNumber == RowSquadSwap_From || rowNumber == RowSquadSwap_To;
}

void Row_Squad_Script::OnClick_Button()
{
    // The flag reports the tap and the pointer says which row it was, so the two are set together.
    RowSquadButton_Clicked = true;
    RowSquadButton_Click = this;
}

void Row_Squad_Script::OnClick_Swap()
{
    tapSwap(RowSquadSwap, RowSquadSwapDo, RowSquadSwap_From, RowSquadSwap_To);
}

void Row_Squad_Script::OnClick_FitnessDrink()
{
    // Entry 0 of the list belongs to row 1. A refused drink changes nothing, so the screen is not
    // drawn again.
    if (serveDrink(gui_Screen_Squad_PlayerSelectRow.at(rowNumber - 1).player, "Squad_Screen"))
        screen_Squad();
}
