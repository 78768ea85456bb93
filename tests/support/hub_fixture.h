#pragma once

#include "app/launch.h"
#include "driver/staging.h"
#include "support/drive.h"

#include <gtest/gtest.h>

/// The whole game at the practice hub of a new tournament career, with every lesson done.
class HubTest : public testing::Test {
protected:
    void SetUp() override
    {
        driver::staging::openHub(3);
        driver::wait(2);
    }

    /// Starts a new league career instead, at the hub of a Spanish club of the top tier; for a `SetUp` of its own.
    static void openLeagueHub()
    {
        app::configure({.isLeagueCareer = true});
        app::launch();
        drive({"skip-lessons"});
        driver::staging::chooseClub("Spain", 1);
    }
};
