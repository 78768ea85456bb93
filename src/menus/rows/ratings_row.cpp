/*
 * Shows a member of the match-day squad with goals and rating, and takes the taps on the row. Taps
 * for the card or a swap only write to variables shared through GUI_Manager, while a drink is
 * served at once. The swap button follows the substitutions left, which update checks each time it
 * runs.
 */
#include "menus/rows/ratings_row.h"

#include "career/calendar/fixtures.h"
#include "engine/core/objects/object.h"
#include "engine/text/unicode.h"
#include "match/match.h"
#include "match/match_day.h"
#include "menus/widgets/button.h"
#include "screens/squad/ratings_screen.h"
#include "shell/texts/football_texts.h"
#include "squad/member.h"
#include "squad/team.h"

using namespace GUI_Manager;

void Row_Squad_Ratings_Script::show(const Member& member)
{
    fill(member, {std::to_string(member.squadNum), unicode::toUpper(member.getName()),
                  Football::getPositionShort(member.position_primary), std::to_string(Fixtures::getGoals(member)),
                  std::to_string(member.match_Var.match_rating)});
    // Compares addresses, so `member` must be the very object the match points to; a copy would
    // never be highlighted. Without a current match nobody is.
    highlighted = Soccer::matchCurrent && Soccer::matchCurrent->manOfMatch.get() == &member;
    object().child("Image_ManOfMatch")->setActive(highlighted);
}

void Row_Squad_Ratings_Script::update()
{
    Row_LineUp_Script::update();
    if (isBarred())
        swap->state = g_ButtonState::DISABLED;
    else if (swap->state == g_ButtonState::DISABLED)
        swap->state = g_ButtonState::DEFAULT;
}

bool Row_Squad_Ratings_Script::isMarked() const
{
    return highlighted || rowNumber == RowSquadRatingsSwap_From || rowNumber == RowSquadRatingsSwap_To;
}

bool Row_Squad_Ratings_Script::isBarred() const
{
    // Rows of the first eleven are never barred, even when no substitutions remain.
    return rowNumber > Team::firstEleven && Soccer::SubsRemaining <= 0;
}

void Row_Squad_Ratings_Script::OnClick_Button()
{
    RowSquadRatingsButton_Clicked = true;
    RowSquadRatingsButton_Click = this;
}

void Row_Squad_Ratings_Script::OnClick_Swap()
{
    // Asked again here because the button's state is only as fresh as the last update.
    if (!isBarred())
        tapSwap(RowSquadRatingsSwap, RowSquadRatingsSwapDo, RowSquadRatingsSwap_From, RowSquadRatingsSwap_To);
}

void Row_Squad_Ratings_Script::OnClick_FitnessDrink()
{
    // Row 1 is entry 0 of the list. The screen is drawn again only if a drink was really served.
    if (serveDrink(gui_Screen_Squad_Ratings_PlayerSelectRow.at(rowNumber - 1).player, "Squad_Ratings_Screen"))
        screen_Squad_Ratings(false);
}
