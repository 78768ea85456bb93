#pragma once

namespace Tutorial_Manager {

/// For the three buttons that a lesson points at: a press shows that the user has found the button, so it ends that
/// lesson and takes the lesson's panels away.
void onMatchPressed();
void onSettingsPressed();
/// Then also starts again the lesson that fits what is shown.
void onHelpPressed();

}
