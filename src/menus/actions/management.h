#pragma once

class GUIButton_Script;
class Row_Table_Script;

namespace GUI_OnClick {

/// Each opens its screen, or closes it when it is open. In a match the squad is the match-day one.
void OnClick_Squad();
void OnClick_Tactics();
void OnClick_Transfers();
void OnClick_Club();
void OnClick_History();

/// Leaves the player card as the back key does.
void OnClick_PlayerBack();
/// Opens the edit of the player's name, or commits it.
void OnClick_Player_Name();
/// Explain the ability ("1" to "5") or the attribute ("1" to "8") of the button's identifier.
void OnClick_Player_Ability(GUIButton_Script& button);
void OnClick_Player_Attribute(GUIButton_Script& button);

/// Opens or closes the choice of formation; closes it; picks the formation of the button's identifier.
void OnClick_Tactics_Formation();
void OnClick_Tactics_Formation_Back();
void OnClick_Tactics_Formation_Pick(GUIButton_Script& button);

/// Sorts the market by the order that the button's identifier names.
void OnClick_TransfersSortBy(GUIButton_Script& button);
/// Asks whether to buy or sell the player on the card, and the two answers.
void OnClick_TransferButton();
void OnClick_TransferYes();
void OnClick_TransferNo();

/// Opens the edit of a club's name on the league table, or commits it.
void OnClick_Table_Name(Row_Table_Script& row);

}
