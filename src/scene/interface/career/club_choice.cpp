/*
 * Builds the screen on which a club is chosen in three steps: country, league, club. The three
 * panels share the content of one scrolled list, and their buttons are made ahead in fixed
 * numbers. Each button carries an identifier string and a click action for its step, which is how
 * a choice reaches the menu code. The back button stands on the screen itself, outside the
 * scrolled content.
 */
#include "scene/interface/career/career_screens.h"

#include "engine/ui/graphics/image.h"
#include "menus/actions/career_choice.h"
#include "menus/widgets/button.h"
#include "shell/flags/flags.h"

using namespace scene::kit;
using namespace GUI_OnClick;

namespace scene::career {
namespace {

constexpr int tiers = 5;
// The number of club buttons made ahead, with identifiers from "1" to "24".
constexpr int mostClubs = 24;
constexpr float gap = 12;
/// A step that needs no scroll bar leaves as much room on its left as the bar's on its right.
const Place unscrolled = Place().cutLeft(theme::margin);

/// One column upright and two when turned, with room round them for a highlight.
Placing listed(int index, float uprightHeight, float turnedHeight)
{
    const Place room = Place().inset(theme::grid);
    return {room.line(index, uprightHeight, gap), room.line(index / 2, turnedHeight, gap).cell(index % 2, 2, 1, gap)};
}

void authorCountries(Parent content)
{
    struct Country {
        std::string_view identifier, flag, key;
    };
    // The three strings are separate names for one country and can differ, as "USA" and
    // "UNITED_STATES" do: the first goes into the button's name and identifier, the second to
    // getFlag, the third is the text key.
    constexpr Country countries[] = {
        {"England", "ENGLAND", "S_C_England"}, {"Spain", "SPAIN", "S_C_Spain"},
        {"Germany", "GERMANY", "S_C_Germany"}, {"Italy", "ITALY", "S_C_Italy"},
        {"France", "FRANCE", "S_C_France"},    {"USA", "UNITED_STATES", "S_C_United_States"},
        {"China", "CHINA", "S_C_China"},
    };

    ui::Image& panel = group(content, "Country", unscrolled);
    int index = 0;
    for (const auto& [identifier, flag, key] : countries) {
        GUIButton_Script& widget =
            flagButton(panel, fmt::format("Button_ChooseCountry_{}", identifier), listed(index++, 132, 108),
                       {.key = key, .color = theme::offWhite, .identifier = identifier}, OnClick_ChooseCountry);
        widget.icon_sprite->sprite = Game_GlobalFunc::getFlag(flag);
        // The flag ends at 24 + 104 = 128, which leaves 32 before the text at 160.
        widget.icon_sprite->box().setPlace(Place().left(104, 24).height(78));
        widget.textMesh->box().setPlace(Place().cutLeft(160).cutRight(theme::margin));
        widget.textMesh->style.align = TextAlign::Left;
        widget.textMesh->style.size = 52;
    }
}

void authorLeagues(Parent content)
{
    ui::Image& panel = group(content, "League", unscrolled);
    for (int tier = 1; tier <= tiers; ++tier) {
        // Tiers count from 1 in the name, the identifier and the visible number, while lines count
        // from 0, hence tier - 1 below.
        const std::string number = std::to_string(tier);
        const Place room = Place().inset(theme::grid);
        GUIButton_Script& widget = menuButton(
            panel, "Button_ChooseLeague_" + number, {room.line(tier - 1, 188, gap), room.line(tier - 1, 84, gap)},
            {.color = theme::offWhite, .identifier = number, .labelName = "Text"}, OnClick_ChooseLeague);
        widget.textMesh->box().setPlace(Place().cutLeft(112).cutRight(theme::margin));
        widget.textMesh->style.size = theme::title.size;
        label(patch(widget, "Tier", Place().left(64, 24).height(64), theme::slate, fullyRound), "Number", {},
              theme::title, number);
    }
}

void authorClubs(Parent content)
{
    ui::Image& panel = group(content, "Team");
    for (int index = 0; index < mostClubs; ++index) {
        const std::string number = std::to_string(index + 1);
        GUIButton_Script& widget = menuButton(panel, "Button_ChooseTeam_" + number, listed(index, 84, 80),
                                              {.identifier = number, .labelName = "Text"}, OnClick_ChooseTeam);
        // The name gives up 176 on the right to stay clear of this 156 wide block and its margin.
        const Place figures = Place().right(156, theme::grid).height(68);
        widget.textMesh->box().setPlace(Place().cutLeft(20).cutRight(176));
        widget.textMesh->style.size = 38;

        ui::Image& plate = patch(widget, "Plate", figures, theme::slate, theme::grid);
        // Within the block's 68 of height the stars take 7 to 35 and the formation 36 to 66, so
        // the two do not touch.
        stars(widget, "GUIBar_Star_ChooseTeam_Quality", figures.top(28, 7).width(140)).GoldSilverBronze = false;
        label(widget, "Text_ChooseTeam_Formation", figures.bottom(30, 2).inset(6, 0), theme::body.sized(22))
            .readableOn = plate;
        markWhenChosen(widget);
    }
}

}

void authorClubChoice(Object& canvas)
{
    ui::Image& screen = choiceScreen(canvas, "Screen_ChooseTeam", "flag");
    const List steps = list(screen, "Screen_ChooseTeam_Scrollbar", choiceRoom, {400}, 0, "Panel_Mask");
    iconButton(screen, "Button_ChooseTeam_Back", backButtonPlace, {.icon = "arrow_back", .color = theme::slate},
               OnClick_ChooseTeamBack)
        .image->cornerRadius = theme::radius;

    authorCountries(steps.content);
    authorLeagues(steps.content);
    authorClubs(steps.content);
}

}
