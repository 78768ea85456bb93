#pragma once

#include "menus/tutorial/lessons.h"
#include "screens/handles.h"

#include <string>

namespace Tutorial_Manager {

/// A lesson of pages that the user reads and turns with the continue button. Its records hold all of its state.
struct MenuLesson {
    struct Page {
        const Record& record;
        /// The wording's key, or what makes the wording. With neither, the page is the one that explains the stars.
        std::string_view key;
        std::string (*text)() = nullptr;
        /// Flashes for as long as the page shows.
        const Ref<GUIButton_Script>* button = nullptr;
        /// Pictures of the overlay that only this page shows.
        std::vector<const Ref<ui::Image>*> pictures;
        /// The record's state while the page shows: pages that share a record differ in it.
        g_TutorialState part = g_TutorialState::IN_PROGRESS;
    };

    Flag flag;
    const Ref<ui::Image>& overlay;
    std::vector<Page> pages;
    /// Whether what it talks about is on the screen. A lesson that loses its subject is put away, unsaved.
    bool (*hasSubject)();
    /// What else it needs to begin by itself.
    bool (*isDue)() = nullptr;
    /// Something that a page waits for to go away, before it shows. Between pages it may hide the subject.
    bool (*isInTheWay)() = nullptr;
    /// After its last page.
    void (*onDone)() = nullptr;

    bool isUnderWay() const { return stateOf(pages.front().record) != g_TutorialState::READY; }
    void begin() const;
    void step() const;
    /// As the continue button does, if the first page is showing: for a user who has pressed what it points at.
    void turnFirstPage() const;

private:
    const Page& currentPage() const;
    void show(const Page& page) const;
    void turn(const Page& page) const;
    void clear(const Page& page) const;
    void close() const;
};

}
