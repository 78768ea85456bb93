#pragma once

#include "career/achievements.h"

/// How often the saved record says that an achievement has been completed.
inline int timesEarned(AchievementID ID)
{
    return Soccer::achievements.achievementList->at(Achievement_Manager::findAchievementIndex(ID)).times_completed;
}
