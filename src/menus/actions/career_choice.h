#pragma once

class GUIButton_Script;

namespace GUI_OnClick {

/// The tournament's choices. The first three tell their buttons apart by object name, the last by identifier.
void OnClick_ChooseTeam_QuickStart_ZN(GUIButton_Script& button);
void OnClick_ChooseTeam_Start_ZN(GUIButton_Script& button);
void OnClick_ChooseTeam_Continent(GUIButton_Script& button);
void OnClick_ChooseTeam_Team_ZN(GUIButton_Script& button);
/// One step back.
void OnClick_ChooseTeamBack_ZN();

/// The league career's choices, by identifier; a second press drops the choice.
void OnClick_ChooseCountry(GUIButton_Script& button);
void OnClick_ChooseLeague(GUIButton_Script& button);
void OnClick_ChooseTeam(GUIButton_Script& button);
/// One step back.
void OnClick_ChooseTeamBack();

}
