#pragma once

#include "career/leagues/league.h"
#include "engine/storage/files.h"
#include "shell/game_state.h"
#include "shell/save/save_data.h"
#include "squad/team.h"

#include <filesystem>
#include <memory>

/// A tournament career in its first week at the hub, with an empty league and club: enough for its records to be
/// saved and loaded without a scene.
inline void beginBareCareer()
{
    Soccer::State = Football::Game_State::PRACTICE;
    Soccer::currentLeague = std::make_shared<League>();
    Soccer::teamPlayer = std::make_shared<Team>();
    Save_Data::InitSaveData();
}

/// Makes `file` one that the system will not let the game read: larger than any save of ours may be. Needs no root.
inline void makeUnreadable(const std::filesystem::path& file)
{
    storage::write(file, "the player's");
    std::filesystem::resize_file(file, storage::largestRead + 1);
}
