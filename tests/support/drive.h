#pragma once

#include "driver/commands.h"
#include "driver/hands.h"

#include <iterator>
#include <sstream>
#include <string>

/// Carries out commands of the driver, such as "tap Button_Help", as a script would.
inline void drive(std::initializer_list<std::string> commands)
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
