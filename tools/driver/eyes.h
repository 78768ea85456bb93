#pragma once

#include "engine/render/picture.h"
#include "engine/ui/inspect.h"

#include <filesystem>
#include <optional>

/// What a player would see. An object is named by a pattern: "Name", or "Ancestor/Name" with any number of ancestors
/// in order; "Name[2]" is the second shown match, and "text:Words" whatever shows exactly those words.
namespace driver {

/// The shown objects that match, in the order of drawing.
std::vector<ui::ShownObject> findShown(std::string_view pattern);
/// Whether a touch at the object's centre would reach it, or the control that it is part of.
bool isWithinReach(const ui::ShownObject& shown);
/// The first match that is within reach now.
std::optional<ui::ShownObject> findReachable(std::string_view pattern);
/// Waits for a match to be shown, at rest and within reach; empty when none is after `seconds`.
std::optional<ui::ShownObject> tryAwait(std::string_view pattern, float seconds);
/// The same for up to 15 s, but failing with what is in the way.
ui::ShownObject await(std::string_view pattern);
/// Waits for the object as `await` does, and taps its centre.
void tap(std::string_view pattern);

/// Whether `part` is part of a shown text, whatever its case.
bool showsText(std::string_view part);
/// A line for each shown text that overflows its rectangle or is cut short.
std::vector<std::string> textsThatDoNotFit();

/// How many pixels of the two pictures differ clearly outside `inside`, grown by a pixel all round for soft edges.
int pixelsChangedOutside(const gfx::Picture& one, const gfx::Picture& other, const Rect& inside);
/// How many pixels a shown text draws outside its rectangle, by what the screen shows with it, as in `drawn`, and
/// without it: its ink as the painter draws it, rather than as the fit check measures it.
int pixelsInkedOutside(const ui::ShownObject& shown, const gfx::Picture& drawn);

void saveScreenshot(const std::filesystem::path& file);
/// Writes the state, the open screen, every shown interface object and the match as JSON.
void saveDump(const std::filesystem::path& file);

}
