#pragma once

#include "engine/storage/xml_record.h"

/// Counters of how the game is used, over all careers.
struct Analytics {
    float timePlayed = 0;     ///< In seconds.
    int numberAppStarted = 0; ///< Counted by the bootstrap, once the record is loaded.
    int numberSessions = 0;   ///< Returns from the background.
    int gameWeeks = 0;

    // Matches alone, and against another player.
    int matches_started = 0;
    int matches_completed = 0;
    int matches_won = 0;
    int matches_lost = 0;
    int matches_draw = 0;
    int matches_MP_started = 0;
    int matches_MP_completed = 0;
    int matches_MP_won = 0;
    int matches_MP_lost = 0;
    int matches_MP_draw = 0;

    // Players made for the transfer list: how many, their summed quality, and how many had each ability slot filled.
    int transfers_gen = 0;
    float transfers_quality = 0;
    int transfers_abilities_01 = 0;
    int transfers_abilities_02 = 0;
    int transfers_abilities_03 = 0;
    int transfers_abilities_04 = 0;
    int transfers_abilities_05 = 0;

    // Play.
    int match_bonus = 0;
    int shot_Player = 0;
    int shot_AI_onTarget = 0;
    int shot_AI_offTarget = 0;
    int shot_GK_Saved = 0;
    int shot_GK_Missed = 0;

    // Rewarded videos offered, started and paid out.
    int ads_video = 0;
    int ads_video_started = 0;
    int ads_video_watched = 0;

    /// Saves `Soccer::analytics`; `reason` is a word for the log.
    static void Save(std::string_view reason);
    /// The saved counters, or their backup, or zeros.
    static Analytics Load();

    XML_RECORD(Analytics, timePlayed, numberAppStarted, numberSessions, gameWeeks, matches_started, matches_completed,
               matches_won, matches_lost, matches_draw, matches_MP_started, matches_MP_completed, matches_MP_won,
               matches_MP_lost, matches_MP_draw, transfers_gen, transfers_quality, transfers_abilities_01,
               transfers_abilities_02, transfers_abilities_03, transfers_abilities_04, transfers_abilities_05,
               match_bonus, shot_Player, shot_AI_onTarget, shot_AI_offTarget, shot_GK_Saved, shot_GK_Missed, ads_video,
               ads_video_started, ads_video_watched);
};

namespace Soccer {

inline Analytics analytics;

}
