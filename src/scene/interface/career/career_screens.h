#pragma once

#include "scene/interface/kit_lists.h"

/// The career's screens, one file each, and the few parts that they share.
namespace scene::career {

/// The globe behind the team choice, the fixtures and the table, and the picture that shows it.
void authorGlobe(Object& filmed);
void authorNationChoice(Object& canvas);
void authorClubChoice(Object& canvas);
void authorFixtures(Object& canvas);
void authorTable(Object& canvas);
void authorAchievements(Object& canvas);
void authorFinances(Object& canvas);
void authorHistory(Object& canvas);
void authorStageMessage(Object& canvas);

/// A `kit::screen` that keeps to a readable width when the device is turned.
ui::Image& narrowScreen(Object& canvas, std::string name, std::string_view titleKey, std::string_view iconName);
/// One that leaves the left to the globe when the device is turned. Code writes its title.
ui::Image& screenBesideGlobe(Object& canvas, std::string name, std::string_view iconName);
/// A screen of a new career's choice. It has no bars, but leaves the bottom free for the continue button.
ui::Image& choiceScreen(Object& canvas, std::string name, std::string_view iconName);
/// On a `choiceScreen`: its back button, and the room below its title.
inline const ui::Place backButtonPlace =
    ui::Place().inset(theme::margin).top(theme::touchTarget).right(theme::touchTarget);
inline const ui::Place choiceRoom = ui::Place().inset(theme::margin, 0).cutTop(theme::touchTarget + 2 * theme::margin);

/// Gives a button in a team's colours a rim and a tick while it is the choice.
void markWhenChosen(GUIButton_Script& button);
/// The place for a nation's flag or a club's two colours.
void teamBadge(kit::Parent row, std::string name, const ui::Place& place);

}
