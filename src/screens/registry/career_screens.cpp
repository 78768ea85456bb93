/*
 * Fills the handles of the career screens from the objects of the scene, one function for each
 * group of screens. Each line pairs a handle with a path, and the overloads of `attach` decide by
 * the handle's type what is taken from the object there. The screens' code relies on these
 * handles, so the binding has to come before they are used. The paths must match the scene's names
 * exactly, since nothing else ties the two together.
 */
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/move.h"
#include "menus/widgets/scroll_list.h"
#include "screens/career/achievements_screen.h"
#include "screens/career/club_screen.h"
#include "screens/career/fixtures_screen.h"
#include "screens/career/stage_screens.h"
#include "screens/career/table_screen.h"
#include "screens/career/team_choice.h"
#include "screens/registry/binding.h"

namespace registry {
namespace {

using namespace GUI_Manager;

// Binds both forms of the team choice, the lists under "Screen_ChooseTeam" and the steps under
// "Screen_ChooseTeamEarth". Several handles of the second form lack "Earth" in their names, so go
// by the path to tell which form a handle belongs to.
void bindTeamChoice()
{
    attach(gui_Screen_ChooseTeam, "Screen_ChooseTeam");
    // The same path as the line above is intended: one object can fill several handles, each
    // taking the component of its own type.
    attach(gui_Screen_ChooseTeam_scrollRect, "Screen_ChooseTeam");
    // The scroll bar is looked up by a name of its own, not below the screen, so it has to be
    // active itself when this runs.
    attach(gui_Screen_ChooseTeam_scrollBar, "Screen_ChooseTeam_Scrollbar");
    attach(gui_Screen_ChooseTeam_Title, "Screen_ChooseTeam/GUITitle/Lumatype_Text");
    attach(gui_Screen_ChooseTeam_Back, "Screen_ChooseTeam/Button_ChooseTeam_Back");
    attach(gui_Screen_ChooseTeam_Country, "Screen_ChooseTeam/Panel_Mask/Content/Country");
    // A button group is gathered from everything below the path, and only from buttons active at
    // this moment. Changing what is active in the scene before binding therefore changes what the
    // group holds.
    attach(gui_Screen_ChooseTeam_Country_Buttons, "Screen_ChooseTeam/Panel_Mask/Content/Country");
    attach(gui_Screen_ChooseTeam_League, "Screen_ChooseTeam/Panel_Mask/Content/League");
    attach(gui_Screen_ChooseTeam_League_Buttons, "Screen_ChooseTeam/Panel_Mask/Content/League");
    attach(gui_Screen_ChooseTeam_Team, "Screen_ChooseTeam/Panel_Mask/Content/Team");
    attach(gui_Screen_ChooseTeam_Team_Buttons, "Screen_ChooseTeam/Panel_Mask/Content/Team");
    attach(gui_Screen_ChooseTeamEarth, "Screen_ChooseTeamEarth");
    attach(gui_Screen_ChooseTeamEarth_Title, "Screen_ChooseTeamEarth/GUITitle/Lumatype_Text");
    attach(gui_Screen_ChooseTeam_QuickStart_ZN, "Screen_ChooseTeamEarth/QuickStart_ZN");
    attach(gui_Screen_ChooseTeam_QuickStart_ZN_Buttons, "Screen_ChooseTeamEarth/QuickStart_ZN");
    attach(gui_Screen_ChooseTeam_Start_ZN, "Screen_ChooseTeamEarth/Start_ZN");
    attach(gui_Screen_ChooseTeam_Start_ZN_Buttons, "Screen_ChooseTeamEarth/Start_ZN");
    attach(gui_Screen_ChooseTeam_Continent_ZN, "Screen_ChooseTeamEarth/Continent_ZN");
    attach(gui_Screen_ChooseTeam_Continent_ZN_Buttons, "Screen_ChooseTeamEarth/Continent_ZN");
    attach(gui_Screen_ChooseTeam_Team_ZN, "Screen_ChooseTeamEarth/Team_ZN");
    // The path passes through the information bar, so moving or renaming that bar breaks this
    // handle and the next one, while the team step itself is still found.
    attach(gui_Screen_ChooseTeam_Team_ZN_BarStar,
           "Screen_ChooseTeamEarth/Team_ZN/Bar_Team_Info/GUIBar_Star_ChooseTeam_Quality");
    attach(gui_Screen_ChooseTeam_Team_ZN_Text,
           "Screen_ChooseTeamEarth/Team_ZN/Bar_Team_Info/Text_ChooseTeam_Formation");
}

// Besides finding its handles, this connects the fixtures' scroll bar to its listener, the only
// such connection made among the career screens here.
void bindFixtures()
{
    attach(gui_Screen_Fixtures, "Screen_Fixture");
    attach(gui_Screen_Fixtures_ScrollRect, "Screen_Fixture");
    attach(gui_Screen_Fixtures_Content, "Screen_Fixture/Viewport_Mask/Content");
    attach(gui_Screen_Fixtures_scrollBar, "Screen_Fixture_Scrollbar");
    attach(gui_Screen_Fixtures_Title, "Screen_Fixture/GUITitle/Lumatype_Text");
    // The handle is empty when the scene has no such bar; without this check, adding the listener
    // would go through an empty handle.
    if (gui_Screen_Fixtures_scrollBar)
        gui_Screen_Fixtures_scrollBar->onChange.add(screen_Fixtures_scrollBar_Listener);
}

// The content sits under "Viewport_Mask" here, as in the fixtures and achievements, whereas the
// team choice uses "Panel_Mask"; a path copied between them needs that part changed.
void bindTable()
{
    attach(gui_Screen_Table, "Screen_Table");
    attach(gui_Screen_Table_ScrollRect, "Screen_Table");
    attach(gui_Screen_Table_Content, "Screen_Table/Viewport_Mask/Content");
    attach(gui_Screen_Table_scrollBar, "Screen_Table_Scrollbar");
    attach(gui_Screen_Table_Title, "Screen_Table/GUITitle/Lumatype_Text");
    attach(gui_Screen_Table_PanelButtons, "Screen_Table/Panel_Buttons");
}

// The text for completed achievements lies beside the viewport, not in its content, so it is not
// among the objects below the content handle.
void bindAchievements()
{
    attach(gui_Screen_Achievement, "Screen_Achievement");
    attach(gui_Screen_Achievement_ScrollRect, "Screen_Achievement");
    attach(gui_Screen_Achievement_Content, "Screen_Achievement/Viewport_Mask/Content");
    attach(gui_Screen_Achievement_scrollBar, "Screen_Achievement_Scrollbar");
    attach(gui_Screen_Achievement_Text_Completed, "Screen_Achievement/Image_Completed/Lumatype_Text_Completed");
}

// Each amount on the money page takes two handles: the mover is on the "Text_..._Value" object and
// the figure is on its child "Text". Adding an amount means binding both, with the longer path for
// the figure.
void bindClub()
{
    attach(gui_Screen_Club, "Screen_Club");
    attach(gui_Screen_Club_Page01, "Screen_Club/Page_1_Money");
    attach(gui_Screen_Club_CostsValue, "Screen_Club/Page_1_Money/Text_Costs_Value/Text");
    attach(gui_Screen_Club_Costs_Move, "Screen_Club/Page_1_Money/Text_Costs_Value");
    attach(gui_Screen_Club_FeesOutValue, "Screen_Club/Page_1_Money/Text_FeesOut_Value/Text");
    attach(gui_Screen_Club_FeesOut_Move, "Screen_Club/Page_1_Money/Text_FeesOut_Value");
    attach(gui_Screen_Club_IncomeValue, "Screen_Club/Page_1_Money/Text_Income_Value/Text");
    attach(gui_Screen_Club_Income_Move, "Screen_Club/Page_1_Money/Text_Income_Value");
    attach(gui_Screen_Club_MatchBonusValue, "Screen_Club/Page_1_Money/Text_MatchBonus_Value/Text");
    attach(gui_Screen_Club_MatchBonus_Move, "Screen_Club/Page_1_Money/Text_MatchBonus_Value");
    attach(gui_Screen_Club_AdBonusValue, "Screen_Club/Page_1_Money/Text_AdBonus_Value/Text");
    attach(gui_Screen_Club_AdBonus_Move, "Screen_Club/Page_1_Money/Text_AdBonus_Value");
    attach(gui_Screen_Club_FeesInValue, "Screen_Club/Page_1_Money/Text_FeesIn_Value/Text");
    attach(gui_Screen_Club_FeesIn_Move, "Screen_Club/Page_1_Money/Text_FeesIn_Value");
    attach(gui_Screen_Club_Profit_Value, "Screen_Club/Page_1_Money/Text_Profit_Value/Text");
    attach(gui_Screen_Club_Profit_Move, "Screen_Club/Page_1_Money/Text_Profit_Value");
    attach(gui_Screen_Club_Total_Value, "Screen_Club/Page_1_Money/Text_Total_Value/Text");
    attach(gui_Screen_Club_Total_Move, "Screen_Club/Page_1_Money/Text_Total_Value");
    // The history screen is bound here too, though it is a separate object in the scene and not a
    // page below "Screen_Club".
    attach(gui_Screen_History, "Screen_History");
    attach(gui_Screen_History_scrollBar, "Screen_History_Scrollbar");
    // The model row is found by name like the rest, so it has to be present and active in the
    // scene when this runs.
    attach(gui_Screen_History_RowPrefab, "Row_History_Script_Prefab");
}

// Binds the tournament message and the screens that end and start a season. The two season buttons
// are looked up by their own names, outside their screens, so hiding a screen's object does not by
// itself reach a button that is not below it.
void bindStages()
{
    attach(gui_Screen_Tournament_Message, "Screen_Tournament_Message");
    attach(gui_Screen_Tournament_Message_Text, "Screen_Tournament_Message/Lumatype_Text_Tournament_Message");
    attach(gui_Screen_Tournament_Score_Text, "Screen_Tournament_Message/Lumatype_Text_Tournament_Score");
    attach(gui_Screen_Match_EndSeason, "Screen_Match_EndSeason");
    attach(gui_Screen_Match_EndSeason_MessageScrollList, "Screen_Match_EndSeason/ScrollList_EndSeason");
    attach(gui_Screen_Match_EndSeason_Button_Move, "Button_EndSeason");
    attach(gui_Screen_Match_StartSeason, "Screen_Match_StartSeason");
    attach(gui_Screen_Match_StartSeason_MessageScrollList, "Screen_Match_StartSeason/ScrollList_StartSeason");
    attach(gui_Screen_Match_StartSeason_Button_Move, "Button_StartSeason");
}

}

// The six calls can stand in any order, as each fills its own handles and reads none that another
// sets.
void bindCareerScreens()
{
    bindTeamChoice();
    bindFixtures();
    bindTable();
    bindAchievements();
    bindClub();
    bindStages();
}

}
