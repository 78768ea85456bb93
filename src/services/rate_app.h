#pragma once

#include "engine/core/objects/component.h"

/// The prompt that asks the user to rate the game.
namespace Rate_App {

/// Ask at the next practice set-up, which clears it.
inline bool showRateAppDialogBox = false;

/// Slides the dialog in when forced, or when the user has neither declined for good nor rated this build.
void AskForRating(bool force);
/// Opens the store's review page.
void Open();

/// Builds the review page's address from the settings.
class Controller : public Component {
public:
    void start() override;
};

}
