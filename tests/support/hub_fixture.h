#pragma once

#include "app/launch.h"
#include "driver/commands.h"
#include "driver/hands.h"
#include "driver/staging.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>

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

    /// Carries out commands of the driver, such as "tap Button_Help".
    static void drive(std::initializer_list<std::string> commands)
    {
        for (const std::string& command : commands) {
            std::istringstream words(command);
            try {
                driver::perform({command, {std::istream_iterator<std::string>(words), {}}});
            } catch (const driver::Failure& failure) {
                throw driver::Failure(command + ": " + failure.what());
            }
        }
    }
};
