/*
 * Shows one player of the transfer market and records a tap for the screen to act on. Texts and
 * colour pass through the base row, which is never marked here, so the quality colour is what it
 * paints.
 */
#include "menus/rows/transfers_row.h"

#include "career/economy.h"
#include "engine/core/objects/stage.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/text.h"
#include "screens/squad/transfers_screen.h"
#include "shell/flags/flags.h"
#include "shell/texts/football_texts.h"
#include "squad/member.h"
#include "squad/team.h"

void Row_Transfers_Script::show(const Member& member)
{
    // If no club is found, the member's team text is shown as it stands.
    const TeamPtr club = Team::findTeam(member.team);
    fill(member, {club ? Game_GlobalFunc::getClubOrCountry(*club) : member.team, unicode::toUpper(member.getName()),
                  // The market speaks the trade's own codes in every language.
                  std::string(enumName(member.position_primary)), std::to_string(member.ageYears),
                  Game_GlobalFunc::convertToCurrency(member.value, false, false)});
    // This text has no number in its name, so the base neither collects nor fills it, and it is
    // written separately.
    stage::findIn<ui::Text>(object(), "Lumatype_Text_Week")->text = std::to_string(member.transfer_weekAdded);
    overrideColor = Football::getQualityColor(member, false);
}

void Row_Transfers_Script::OnClick_Button()
{
    GUI_Manager::RowSquadTransfersButton_Clicked = true;
    GUI_Manager::RowSquadTransfersButton_Click = this;
}
