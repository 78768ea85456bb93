/*
 * Builds the achievements screen under the canvas and a separate template for its rows. The screen
 * is laid out first: title strip, count, close button, then the list below the title. The row is
 * made outside the canvas, on a holder without a parent, and is handed over through
 * GUI_Manager::Prefab_Row_Achievement. It carries both medals at once, and nothing here chooses
 * between them.
 */
#include "scene/interface/career/career_screens.h"

#include "engine/core/objects/object.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "scene/interface/screens.h"
#include "screens/career/achievements_screen.h"

using namespace scene::kit;

namespace scene::career {
namespace {

void medal(Parent row, std::string name, Color color, std::string_view iconName)
{
    ui::Image& disc = patch(row, std::move(name), Place().left(56, 12).height(56), color, fullyRound);
    icon(disc, "Icon", Place().inset(11), iconName);
}

Object& authorRow()
{
    Object& root = holder(nullptr, "Row_Achievement");
    root.add<ui::Image>(theme::deepSlate).cornerRadius = theme::grid;
    root.add<ui::Group>();

    medal(root, "Medal_Locked", theme::sky, "lock");
    medal(root, "Medal_Earned", theme::yellow, "emoji_events");
    // The medal ends at 12 + 56 = 68, so the words begin 16 beyond it. Their 68 of height is split
    // exactly into 38 for the first text and 30 for the second.
    const Place words = Place().cutLeft(84).cutRight(72).height(68);
    label(root, "Lumatype_Text_01", words.top(38), theme::heading.left().in(colors::white));
    label(root, "Lumatype_Text_02", words.bottom(30), theme::body.sized(23).left().in(colors::white));
    label(root, "Lumatype_Text_03", Place().right(60, theme::margin), theme::heading.right().in(theme::yellow));
    return root;
}

}

void authorAchievements(Object& canvas)
{
    ui::Image& screen = narrowScreen(canvas, "Screen_Achievement", "S_Achievements", "emoji_events");
    const Place count = titleStrip.right(230, closeButtonRoom + theme::grid).height(48);
    // The title gives up the same 230 that the count takes, so a long title does not run beneath
    // it. Change both numbers together.
    screen.object().child("GUITitle/Lumatype_Text")->get<ui::Box>()->offsetMax.x -= 230;
    closeButton(screen, "Button_Achievement_Close");
    label(patch(screen, "Image_Completed", count, theme::slate, fullyRound), "Lumatype_Text_Completed",
          Place().inset(theme::margin, 0), theme::heading.sized(28));

    // Half-faded rows stay readable only on a very dark ground.
    list(screen, "Screen_Achievement_Scrollbar", belowTitle, {3400, 1700}).ground.color = theme::deepSlate.shaded(0.5f);

    GUI_Manager::Prefab_Row_Achievement = authorRow();
}

}
