#pragma once

#include "engine/core/objects/component.h"

/// Sharing the game with a screenshot or a post.
namespace Social_Manager {

/// Writes a screenshot at the end of this frame and hands it to the system; ignored while one is under way.
void shareAndroidImage();
/// Open a prepared post on the micro-blogging service, or on the social network, if its address is set.
void ShareToTwitter();
void ShareToFacebook();

/// Runs the screenshot's routine.
class Controller : public Component {
public:
    void start() override;
};

}
