#pragma once

#include "shell/save/news.h"

#include <algorithm>

/// How many times the player has been told this news in this run.
inline long timesTold(save::News news)
{
    return std::ranges::count(save::toldThisRun(), news, &save::Tidings::news);
}
