#pragma once

#include "menus/tutorial/hand.h"
#include "scene/interface/kit.h"

/// The lessons' records and what they point with.
namespace scene::hands {

/// A record that shows nothing yet; its parts go under its `visuals`.
Tutorial_Hand_Script& record(kit::Parent overlay, std::string name);

/// Shows a mouse in place of the record's hand to a user who has one. Every swipe does.
void offerMouse(Tutorial_Hand_Script& record);
/// A hand that swipes between two points, each given as the centre of a place, and leaves a trail.
void swipe(Tutorial_Hand_Script& record, const kit::Placing& from, const kit::Placing& to, float seconds = 1);
/// Another swipe for the cameras that show the pitch lying on its side.
void sidewaysSwipe(Tutorial_Hand_Script& record, const kit::Placing& from, const kit::Placing& to);
/// A hand that taps on `spot`, or on the point `at` of it (in shares of its size, from its lower left). At a turn of
/// 0 degrees it comes from below, at 90 from the right.
void tap(Tutorial_Hand_Script& record, kit::Parent spot, float turn, std::optional<Vec2> at = {});

/// Follows the first visible object of that name.
ui::Image& follower(kit::Parent parent, std::string name, std::string target);
/// A follower that rings its target and dims all the rest of the screen.
ui::Image& spotlight(kit::Parent parent, std::string name, std::string target);

}
