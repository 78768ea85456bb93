/*
 * Builds the screen that leads to a national team, with the globe showing behind it. Its four
 * panels lie on one screen: quick start, the kind of start, the continent, and the grid of
 * nations. The first three get their buttons here, while the fourth gets just its frame, title row
 * and info bar, plus a button template handed over as Prefab_Button_TeamZN. Places come in pairs,
 * upright first and turned second, mostly cut from the two choice areas below.
 */
#include "scene/interface/career/career_screens.h"

#include "engine/ui/graphics/image.h"
#include "menus/actions/career_choice.h"
#include "menus/widgets/button.h"
#include "scene/interface/title_screen.h"
#include "screens/career/team_choice.h"
#include "shell/globals/global_vars.h"

using namespace scene::kit;
using namespace GUI_OnClick;

namespace scene::career {
namespace {

constexpr float buttonHeight = 88;
// Also part of the room kept free above the upright grid, so a taller bar pushes the grid down.
constexpr float infoHeight = 56;
/// How far a nation's button reaches into the wide gaps of its grid, on each side.
constexpr float nationOverhang = 12;

/// Upright, the globe has the top and the choices the bottom; turned, the choices stand at its right.
const Place uprightChoices = choiceRoom.inset(theme::margin, 0);
const Place turnedChoices = choiceRoom.right(520, theme::margin);

// Puts the step into both the button's name and its identifier, so that one shared action can tell
// from which step the player goes back.
void backButton(Parent panel, std::string_view step, const Placing& placing)
{
    iconButton(panel, fmt::format("Button_ChooseTeamBack_ZN_{}", step), placing,
               {.icon = "arrow_back", .color = theme::slate, .identifier = step}, OnClick_ChooseTeamBack_ZN)
        .image->cornerRadius = theme::radius;
}

/// A big button with a line that says what it leads to.
void explainedButton(Parent panel, std::string name, const Placing& placing, const Face& face,
                     std::string_view explanationKey, Action action)
{
    GUIButton_Script& widget = menuButton(panel, std::move(name), placing, face, std::move(action));
    // The 84 of height is used up exactly by the 52 of the button's text and the 32 of the
    // explanation. The icon ends at 22 + 60 = 82, so the words at 104 keep the same 22 from it.
    const Place words = Place().cutLeft(104).cutRight(theme::margin).height(84);
    widget.icon_sprite->box().setPlace(Place().left(60, 22).height(60));
    widget.textMesh->box().setPlace(words.top(52));
    widget.textMesh->style.size = theme::title.size;
    keyedLabel(widget, "Explanation", words.bottom(32), theme::body.sized(24).left(), explanationKey);
}

void authorQuickStart(Parent screen)
{
    ui::Image& panel = group(screen, "QuickStart_ZN");
    // The two buttons share 272 with a gap of 20, so each is (272 - 20) / 2 = 126 high.
    const Place upright = uprightChoices.bottom(272), turned = turnedChoices.height(272).moved(0, -124);
    const auto place = [&](int index) { return Placing(upright.cell(index, 1, 2, 20), turned.cell(index, 1, 2, 20)); };

    // The wordmark's place is derived from the buttons' area. Upright, a box 260 high at its top
    // is lifted by 268, so it stands 8 above the buttons before the scaling.
    authorWordmark(panel.object(), {upright.top(260).moved(0, 268), turned.top(260).moved(0, 256)})
        .setLocalScale(Vec3(0.8f));
    explainedButton(panel, "Button_QuickStart", place(0), {"S_QuickStart", "flash_on", theme::olive},
                    "S_QuickStart_Desc", OnClick_ChooseTeam_QuickStart_ZN);
    // Has the same action as the button above; what differs is the button, not the callback.
    explainedButton(panel, "Button_ChooseTeam", place(1), {"S_ChooseOwnTeam", "flag", theme::offWhite},
                    "S_ChooseOwnTeam_Desc", OnClick_ChooseTeam_QuickStart_ZN);
}

void authorStart(Parent screen)
{
    ui::Image& panel = group(screen, "Start_ZN");
    // Upright, the pair is lifted 304 off the bottom of the choices; turned, each button is (216 -
    // 12) / 2 = 102 high.
    const auto place = [](int index) {
        return Placing(uprightChoices.bottom(232, 304).cell(index, 1, 2, theme::margin),
                       turnedChoices.top(216).cell(index, 1, 2, 12));
    };

    // The screen tells these three apart by their order.
    backButton(panel, "Start", backButtonPlace);
    explainedButton(panel, "Button_Finals", place(0), {"S_World_Finals", "star", theme::offWhite}, "S_StartFinals_Desc",
                    OnClick_ChooseTeam_Start_ZN);
    explainedButton(panel, "Button_Qualifying", place(1), {"S_World_Qualifying", "public", theme::offWhite},
                    "S_StartQualifying_Desc", OnClick_ChooseTeam_Start_ZN);
}

void authorContinents(Parent screen)
{
    struct Continent {
        std::string_view name, key;
    };
    // The names become the buttons' object names. No identifier is set here, so name and text key
    // are what set these buttons apart. The order fills the grid of two columns and three lines.
    constexpr Continent continents[] = {
        {"Button_Europe", "S_World_Europe"},
        {"Button_America_North", "S_World_AmericaNorth"},
        {"Button_America_South", "S_World_AmericaSouth"},
        {"Button_Asia", "S_World_Asia"},
        {"Button_Africa", "S_World_Africa"},
        {"Button_Oceania", "S_World_Oceania"},
    };

    // Upright this comes to 3 * 88 + 8 = 272, the same height as the quick start's choices.
    ui::Image& panel =
        group(screen, "Continent_ZN", {uprightChoices.bottom(3 * buttonHeight + 8), turnedChoices.top(248, 240)});
    int index = 0;
    for (const auto& [name, key] : continents)
        button(panel, std::string(name), Place().cell(index++, 2, 3, 12), {.key = key, .color = theme::deepSlate},
               OnClick_ChooseTeam_Continent);
}

/// The panel whose grid of buttons, within its fixed borders, covers exactly `grid`.
Place panelAround(const Place& grid)
{
    using namespace GUI_Manager;
    // The share of the panel that its grid covers; it must stay above zero, as it divides below.
    // With a side border of 0.1 the grid covers 0.8 of the width, so the panel reaches 0.1 / 0.8 =
    // 0.125 grid widths beyond each side. It is then 1.25 grids wide, and its border of 0.1 is
    // again 0.125.
    constexpr float width = 1 - 2 * nationGridSide, height = 1 - nationGridTop - nationGridBottom;
    return grid.across(-nationGridSide / width, 1 + nationGridSide / width)
        .down(-nationGridTop / height, 1 + nationGridBottom / height);
}

void authorNations(Parent screen)
{
    using namespace GUI_Manager;
    const float titleRoom = theme::touchTarget + theme::margin;
    const float infoRoom = infoHeight + theme::margin;
    const Place room = choiceRoom.inset(nationOverhang, 0);
    // Upright, the grid starts lower to leave room for the info bar above it. Turned, the bar
    // shares the title's line, so no height is cut.
    ui::Image& panel = group(screen, "Team_ZN",
                             {panelAround(room.cutTop(infoRoom)), panelAround(room.inset(turnedNationOverhang, 0))});

    // Undoes panelAround: the same border shares find the grid within the panel, and the negative
    // inset widens it to the edges of the buttons' overhang. Title and info bar are placed from
    // here.
    const Place grid = Place()
                           .across(nationGridSide, 1 - nationGridSide)
                           .inset(-nationOverhang, 0)
                           .down(nationGridTop, 1 - nationGridBottom);
    // Negative offsets lift a place above the grid. Upright, the title comes first, then the info
    // bar, then the grid, with a margin after each of the first two.
    const Place uprightTitle = grid.top(theme::touchTarget, -titleRoom - infoRoom);
    const Place turnedTitle = grid.inset(-turnedNationOverhang, 0).top(theme::touchTarget, -titleRoom);
    backButton(panel, "Team", {uprightTitle.right(theme::touchTarget), turnedTitle.right(theme::touchTarget)});

    // Turned, the bar starts titleRoom from the right, which is the back button's width and a
    // margin.
    ui::Image& info =
        patch(panel, "Bar_Team_Info",
              {grid.top(infoHeight, -infoRoom), turnedTitle.right(440, titleRoom).height(infoHeight)}, theme::slate);
    const Place line = Place().inset(theme::margin, 0);
    keyedLabel(info, "Hint", line, theme::body.sized(24), "S_ChooseTeam_Hint");
    stars(info, "GUIBar_Star_ChooseTeam_Quality", line.left(200).height(40)).GoldSilverBronze = false;
    label(info, "Text_ChooseTeam_Formation", line.cutLeft(208), theme::heading.right());

    // A template with an empty place and face, on a holder without a parent, so it is not part of
    // the screen.
    GUIButton_Script& nation =
        flagButton(holder(nullptr, "Nations"), "Button_TeamZN", {}, {}, OnClick_ChooseTeam_Team_ZN);
    nation.image->box().sizeOffset.x = 2 * nationOverhang;
    markWhenChosen(nation);
    // Turned buttons get a smaller flag: it ends at 8 + 52 = 60 and the text starts at 68. The
    // upright places stay as flagButton set them.
    nation.icon_sprite->box().landscape = Place().inset(0, 4).left(52, 8);
    nation.textMesh->box().landscape = Place().cutLeft(68).inset(6, 0);
    Prefab_Button_TeamZN = nation.object();
}

}

void authorNationChoice(Object& canvas)
{
    ui::Image& screen = choiceScreen(canvas, "Screen_ChooseTeamEarth", "public");
    authorQuickStart(screen);
    authorStart(screen);
    authorContinents(screen);
    authorNations(screen);
}

}
