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

/// Makes `file` one that the system will not let the game read: a link that leads to itself. Needs no root.
inline void makeUnreadable(const std::filesystem::path& file)
{
    std::filesystem::remove(file);
    std::filesystem::create_symlink(file.filename(), file);
}

/// Whether `file` is still what `makeUnreadable` left.
inline bool isStillUnreadable(const std::filesystem::path& file)
{
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)) &&
           std::filesystem::read_symlink(file, error) == file.filename() && !error;
}
