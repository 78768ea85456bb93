#pragma once

#include "app/options.h"

#include <functional>

namespace app {

/// Applies the options and checks the settings, the assets, the fonts and the data folder. Throws `StartupError`.
void configure(const Options& options);

/// Starts the engine and opens the loading scene; frames take it from there.
void launch();

/// Runs a program's body. Whatever it throws becomes one line on the console and a failing exit status.
int runProgram(std::string_view program, const std::function<int()>& body);

}
