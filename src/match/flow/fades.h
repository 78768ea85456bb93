#pragma once

// The fades that cover a cut in the match scene. Touches are blocked while they last.
namespace Soccer {

/// A short dip of the pitch, which hides footballers being moved by hand. It covers the screens too, and takes their
/// touches unless told otherwise.
void blinkPitch(bool blocksTouches = true);
/// Lifts the cover from the whole screen.
void fadeScreenIn();
/// Covers the whole screen once the full-time banner has been read.
void fadeScreenOut();
/// Covers the results before an advert.
void fadeOutForAdvert();

}
