#pragma once

#include "engine/storage/xml_record.h"
#include "shell/enums.h"

/// The player's options, and the records and lessons that outlive a career.
struct Save_Settings {
    int setting_DrawQuality = 3;
    bool setting_FPS_Check = false; ///< The draw quality has settled and is adapted no more.
    int setting_Camera = 6;
    int setting_ColorScheme = 0;
    bool set_Language = false;
    g_Localization setting_Language = g_Localization::ENGLISH;

    // Factors on a swipe's power and curl.
    float setting_FlickSensitivity = 1;
    float setting_BallCurl = 1;

    bool setting_Music = true;
    bool setting_SoundFX = true;
    bool setting_AltPlayerColors = false;

    // Factors on the match clock, on running, and on the computer's passing and shooting.
    float setting_MatchLength = 1;
    float setting_SpeedModifier = 1;
    float setting_PassLength = 1;
    float setting_AI_ShootingAccuracy = 1;
    float setting_AI_PracticeQuality = 20; ///< Of the practice opponents, from 1 to 30.

    int setting_Stadium = 1;

    // Records.
    int setting_Score = 0; ///< The best final score of a tournament.
    int setting_Goals = 0; ///< The most goals in one match.
    int setting_TournamentsWon = 0;
    int setting_LeaguesWon = 0;
    int setting_ExpensivePlayer = 0; ///< The highest value of a player bought.

    bool reset_tutorial = false; ///< All lessons are to be shown again.

    // The lessons that are done.
    bool tutorial_start = false;
    bool tutorial_swipe_kick = false;
    bool tutorial_swipe_tackle = false;
    bool tutorial_tap_sprint = false;
    bool tutorial_practice = false;
    bool tutorial_match = false;
    bool tutorial_settings = false;
    bool tutorial_tactics = false;
    bool tutorial_squad = false;
    bool tutorial_fitness = false;
    bool tutorial_transfers = false;
    bool tutorial_help = false;
    bool tutorial_controls = false;
    bool tutorial_no_flick = false;

    bool rate_Never = false;  ///< The player will not be asked to rate the game.
    int rate_buildNumber = 0; ///< The build that the player agreed to rate.
    bool debug_used = false;  ///< The debug mode has been on at least once.

    /// Backs the settings archive up, if it is sound, and writes this record into it.
    void Save() const;
    /// The saved record, or the defaults when it cannot be read.
    static Save_Settings Load();
    /// Throws `save::Refused` for a count of titles that the game could not have reached.
    static void check(const Save_Settings& settings);

    bool operator==(const Save_Settings&) const = default;

    XML_RECORD(Save_Settings, setting_DrawQuality, setting_FPS_Check, setting_Camera, setting_ColorScheme, set_Language,
               setting_Language, setting_FlickSensitivity, setting_BallCurl, setting_Music, setting_SoundFX,
               setting_AltPlayerColors, setting_MatchLength, setting_SpeedModifier, setting_PassLength,
               setting_AI_ShootingAccuracy, setting_AI_PracticeQuality, setting_Stadium, setting_Score, setting_Goals,
               setting_TournamentsWon, setting_LeaguesWon, setting_ExpensivePlayer, reset_tutorial, tutorial_start,
               tutorial_swipe_kick, tutorial_swipe_tackle, tutorial_tap_sprint, tutorial_practice, tutorial_match,
               tutorial_settings, tutorial_tactics, tutorial_squad, tutorial_fitness, tutorial_transfers, tutorial_help,
               tutorial_controls, tutorial_no_flick, rate_Never, rate_buildNumber, debug_used);
};

namespace Soccer {

/// The settings in force.
inline Save_Settings saveSettings;

}
