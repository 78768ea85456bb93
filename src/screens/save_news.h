#pragma once

#include "shell/save/news.h"

#include <string>
#include <string_view>

// What became of the player's saves, told on the plain notice that stays up across a change of screen.
namespace GUI_Manager {

/// The news in the player's language, with the week that was kept or the place that failed.
std::string saveNewsText(const save::Tidings& tidings);
/// How long a notice of that text stays up once it has slid in: long enough to be read slowly.
float readingTime(std::string_view text);

/// Once a frame: shows each piece of news about the saves in turn, from the moment the career has been chosen or
/// opened; in a match, only while the ball is out of play. A piece that the notice loses to another, or that is hidden
/// before it has been read, is shown again. It never holds the game.
void showSaveNews();

}
