#pragma once

#include <stdexcept>

/// Something the program cannot run without. Its text is the one line that the player is shown.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
