#pragma once

// What the saved calendar, league, tournament, market and club moves must hold for the career's steps to rely on
// them. Each throws `save::Refused`; each record's load and the career archive's check of its entry call the same one.

#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/tournament/tournament.h"

namespace record_check {

/// Every match in a week of the year, between two named sides that differ, and no side but the bye twice a week.
void fixtures(const Fixtures& calendar);
/// Each team once.
void league(const League::Teams& teams);
/// Each team once in each list, and a finals group from 1 to 8.
void tournament(const Tournament& record);
/// Each club moved once, by name.
void clubMoves(const std::vector<Save_Changes>& moves);

}
