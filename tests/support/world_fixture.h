#pragma once

#include "engine/core/frame.h"
#include "engine/core/objects/stage.h"
#include "engine/system/runtime.h"
#include "presentation/camera/cameras.h"
#include "presentation/scenery/scenery.h"
#include "scene/world/world.h"

#include <gtest/gtest.h>

/// The cameras, the pitch, the stadium and the island, found and started, without footballers or an interface.
class WorldTest : public testing::Test {
protected:
    WorldTest()
    {
        runtime::start();
        stage::build([] { scene::authorWorld(); });
        Soccer::FindScenery();
        Soccer::FindCameras();
        frame::run();
    }
};
