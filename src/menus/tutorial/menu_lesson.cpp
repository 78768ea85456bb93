/*
 * Steps a lesson of pages frame by frame, with its progress kept in the states of the pages'
 * records. step() begins a lesson that is due, finds the current page from those states, shows it,
 * and turns it when the user continues. A lesson that loses its subject is closed without saving
 * its flag; turning the last page closes it and saves the flag.
 */
#include "menus/tutorial/menu_lesson.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/actions/continue_buttons.h"
#include "menus/tutorial/hand.h"
#include "menus/widgets/button.h"
#include "menus/widgets/move.h"
#include "screens/tutorial_panels.h"
#include "screens/visibility.h"

namespace Tutorial_Manager {
namespace {

using namespace GUI_Manager;
using enum g_TutorialState;

constexpr float readingSeconds = 1; // Before the continue button comes.

bool isStarsPage(const MenuLesson::Page& page)
{
    return page.key.empty() && !page.text;
}

void showTextAndContinue(std::string text)
{
    gui_Screen_Tutorial_Text->text = std::move(text);
    gui_Screen_Tutorial_ScreenText_Move->Move(true);
    Button_Continue_Tutorial_Move->Move(true, readingSeconds);
}

void showStarsAndContinue()
{
    gui_Screen_Tutorial_Stars_Move->Move(true);
    Button_Continue_Tutorial_Move->Move(true, readingSeconds);
}

void hidePanels()
{
    hide(gui_Screen_Tutorial_ScreenText, gui_Screen_Tutorial_Stars, Button_Continue_Tutorial);
}

}

void MenuLesson::begin() const
{
    // The first swipe's lesson gives way; tutorial_Start() starts it again from PAUSED once
    // practice goes on.
    if (stateOf(start) == IN_PROGRESS)
        setState(start, PAUSED);
    setState(pages.front().record, START);
}

void MenuLesson::step() const
{
    if (!isUnderWay()) {
        if (Soccer::saveSettings.*flag || !hasSubject() || (isDue && !isDue()))
            return;
        begin();
    }
    const Page& page = currentPage();
    const g_TutorialState state = page.record->state;
    const bool isHeldUp = isInTheWay && isInTheWay();
    // This comes before the test of hasSubject(), because what is in the way may hide the subject:
    // in the other order the lesson would close between two pages.
    if (state == READY && isHeldUp)
        return;
    if (!hasSubject()) {
        clear(page);
        hidePanels();
        return close();
    }

    const bool isAnyPanelUp = isAnyShown(gui_Screen_Tutorial_ScreenText, gui_Screen_Tutorial_Stars);
    if (state == READY || state == START) {
        // A new page waits until the panel of the page before it has left.
        if ((state == READY && isAnyPanelUp) || isHeldUp)
            return;
        page.record->state = START;
        return show(page);
    }

    // Turning the device clears the screens, and the page with them.
    if (!isAnyPanelUp || !isShown(overlay))
        show(page);
    if (GUI_OnClick::checkGameContinue(false, true))
        turn(page);
}

void MenuLesson::turnFirstPage() const
{
    if (!isTutorialRunning(pages.front().record))
        return;
    hidePanels();
    turn(pages.front());
}

const MenuLesson::Page& MenuLesson::currentPage() const
{
    const auto isCurrent = [](const Page& page) {
        const g_TutorialState state = page.record->state;
        // READY or START marks a page that has yet to show. With the first record at END and the
        // second at READY, the second page is found; IN_PROGRESS_PART02 leads to the page with
        // that part.
        return state == page.part || state == READY || state == START;
    };
    const auto found = std::ranges::find_if(pages, isCurrent);
    return found == pages.end() ? pages.back() : *found;
}

void MenuLesson::show(const Page& page) const
{
    GUI_Manager::show(overlay, page.record);
    for (const Ref<ui::Image>* picture : page.pictures)
        GUI_Manager::show(*picture);
    if (page.button) {
        GUI_Manager::show(*page.button);
        (*page.button)->state = g_ButtonState::FLASHING;
    }

    if (isStarsPage(page))
        showStarsAndContinue();
    else
        showTextAndContinue(page.text ? page.text() : wording(page.key));
}

void MenuLesson::turn(const Page& page) const
{
    clear(page);
    if (isStarsPage(page))
        gui_Screen_Tutorial_Stars_Move->Move(false);

    // Pages are told apart by address, and the next one is reached from it, so the argument must
    // be an element of pages and not a copy.
    if (&page == &pages.back()) {
        close();
        saveFlag(flag);
        if (onDone)
            onDone();
    } else if (const Page& next = *(&page + 1); next.record == page.record) {
        page.record->state = next.part;
        show(next);
    } else {
        page.record->state = END;
    }
}

void MenuLesson::clear(const Page& page) const
{
    hide(page.record);
    for (const Ref<ui::Image>* picture : page.pictures)
        hide(*picture);
    // Only a button that still flashes is reset, so another state that it has taken meanwhile
    // stays.
    if (page.button && (*page.button)->state == g_ButtonState::FLASHING)
        (*page.button)->state = g_ButtonState::DEFAULT;
}

void MenuLesson::close() const
{
    hide(overlay);
    for (const Page& page : pages)
        page.record->state = READY;
}

}
