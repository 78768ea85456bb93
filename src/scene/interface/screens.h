#pragma once

#include "scene/interface/kit.h"

/// The layers of the interface. Each adds its objects to the canvas; `authorInterface` has their order. Everything is
/// made active, so that it can be found by name, and the start-up hides it.
namespace scene {

// On the pitch, beneath every menu.
void authorVignettes(Object& canvas);
void authorPitchMarks(Object& canvas);
void authorBanners(Object& canvas);
void authorHubButtons(Object& canvas);

// The screens. `filmed` is "Screen_RenderTexture", which holds the globe and the player card's figure.
void authorCareerScreens(Object& canvas, Object& filmed);
void authorSquadScreens(Object& canvas, Object& filmed);
void authorPreMatch(Object& canvas);
void authorOptions(Object& canvas);
void authorCredits(Object& canvas);
/// Last of the screens: the start of a season stays up over any other until it is answered.
void authorSeasonScreens(Object& canvas);

// Over the screens.
void authorSlidingMenus(Object& canvas);
void authorBars(Object& canvas);
void authorScoreboard(Object& canvas);
void authorContinueButtons(Object& canvas);
void authorTutorialPanels(Object& canvas);
void authorAdvertOffer(Object& canvas);
void authorNotices(Object& canvas);
/// Once every screen and question is built: the save notice learns their ways on and back, which it covers last.
void gatherNoticeWays(Object& canvas);
void authorQuestions(Object& canvas);
void authorErrorReport(Object& canvas);

/// A canvas of its own.
void authorDebugReadouts();

/// A full-screen ground with the stripes of a mown pitch.
ui::Image& backdrop(Object& canvas, std::string name);
/// At the right end of a `kit::screen`'s title: goes back to the pitch.
GUIButton_Script& closeButton(const ui::Image& screen, std::string name);
inline constexpr float closeButtonRoom = 60;

/// A veil for a sliding `panel`, which must be the last thing made in its parent.
ui::Image& veilBehind(const ui::Image& panel, float opacity = theme::veil.a);

}
