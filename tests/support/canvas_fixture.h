#pragma once

#include "engine/core/clocks.h"
#include "engine/core/objects/stage.h"
#include "engine/system/runtime.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

/// A fresh run on an upright 720 x 1280 screen, with an empty canvas to build the interface under test on.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture()
    {
        runtime::start();
        clocks::reset(5);
        screen::resize({720, 1280});
        canvas.add<ui::Canvas>();
    }

    Object& canvas = stage::create("Canvas");
};
