/*
 * Runs the authoring of the career's screens and supplies the parts that several of them share.
 * The globe is built under the filmed object, while the others go on the canvas. The screen
 * helpers wrap a kit screen or group and adjust where it stands when the device is turned; the
 * remaining two decorate a button or a row that the caller already has.
 */
#include "scene/interface/career/career_screens.h"

#include "menus/widgets/button.h"
#include "menus/widgets/followers.h"
#include "scene/interface/screens.h"

using namespace scene::kit;

void scene::authorCareerScreens(Object& canvas, Object& filmed)
{
    using namespace career;
    authorGlobe(filmed);
    authorNationChoice(canvas);
    authorClubChoice(canvas);
    authorFixtures(canvas);
    authorTable(canvas);
    authorAchievements(canvas);
    authorFinances(canvas);
    authorHistory(canvas);
    authorStageMessage(canvas);
}

namespace scene::career {

ui::Image& narrowScreen(Object& canvas, std::string name, std::string_view titleKey, std::string_view iconName)
{
    ui::Image& root = kit::screen(canvas, std::move(name), titleKey, iconName);
    // Replaces just the turned place; the upright one stays as kit::screen made it.
    root.box().landscape = betweenBars.width(900);
    return root;
}

ui::Image& screenBesideGlobe(Object& canvas, std::string name, std::string_view iconName)
{
    ui::Image& root = kit::screen(canvas, std::move(name), "", iconName);
    root.box().landscape = betweenBars.right(800);
    return root;
}

ui::Image& choiceScreen(Object& canvas, std::string name, std::string_view iconName)
{
    ui::Image& root =
        group(canvas, std::move(name), {Place().cutBottom(144), Place().cutBottom(theme::bottomBarHeight)});
    title(root, Place().inset(theme::margin).top(theme::touchTarget), "", iconName, theme::touchTarget);
    return root;
}

void markWhenChosen(GUIButton_Script& button)
{
    // The rim lies 5 outside the button on each side, and its corner radius grows by the same 5 to
    // keep the curves parallel.
    ui::Image& rim = patch(button, "Chosen", Place().inset(-5), colors::white, theme::radius + 5);
    rim.stroke = 5;
    icon(patch(rim, "Tick", Place().top(32, -3).right(32, -3), theme::nearBlack, fullyRound), "Icon", Place().inset(4),
         "check", theme::yellow);
    // The tick is a child of the rim, so switching the rim switches both. The mark starts hidden,
    // and GUIChosenMark holds the reference to it.
    rim.object().setActive(false);
    button.object().add<GUIChosenMark>().mark = rim.object();
}

void teamBadge(Parent row, std::string name, const Place& place)
{
    ui::Image& badge = patch(row, std::move(name), place, colors::white, 5);
    badge.keepsAspect = true;
    // Covers the middle 28% of the badge's width and starts clear, so the badge looks plain until
    // this image is given a colour.
    patch(badge, "Image_Kit", Place().across(0.36f, 0.64f), colors::clear, 0);
    patch(badge, "Rim", Place().inset(-1), theme::deepSlate.withAlpha(0.3f), 4).stroke = 1.5f;
}

}
