#pragma once

// For the few steps that concern every screen.

#include "screens/bars.h"
#include "screens/career/achievements_screen.h"
#include "screens/career/club_screen.h"
#include "screens/career/fixtures_screen.h"
#include "screens/career/stage_screens.h"
#include "screens/career/table_screen.h"
#include "screens/career/team_choice.h"
#include "screens/dialogs.h"
#include "screens/gui_manager.h"
#include "screens/hub/options.h"
#include "screens/hub/practice.h"
#include "screens/hub/pre_match.h"
#include "screens/squad/player_card.h"
#include "screens/squad/ratings_screen.h"
#include "screens/squad/squad_screen.h"
#include "screens/squad/tactics_screen.h"
#include "screens/squad/transfers_screen.h"
#include "screens/tutorial_panels.h"
