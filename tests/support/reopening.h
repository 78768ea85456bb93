#pragma once

// For tests that run the whole game over saves they have damaged, and start it again on them.

#include "driver/hands.h"
#include "driver/staging.h"
#include "engine/storage/xml.h"
#include "match/match.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

/// Waits for the start to rest at the hub or at a nation's choice; whether the career went on.
inline bool awaitCareer()
{
    using Football::Game_State;
    driver::waitUntil([] { return Soccer::State == Game_State::PRACTICE || Soccer::isChoosingNation(); }, 5);
    return Soccer::State == Game_State::PRACTICE;
}

/// Runs the bootstrap again over the saves as they are, and says whether the career went on.
inline bool reopenCareer()
{
    Soccer::Restart("", true);
    return awaitCareer();
}

/// From the hub of a new tournament career: wins its first match, after which it is backed up in its second week.
inline void playFirstWeek()
{
    driver::staging::kickOff();
    Soccer::matchCurrent->score_teamPlayer = 1;
    Soccer::post(Football::Game_State::MATCH_OVER_INIT);
    driver::goHome();
    ASSERT_EQ(Save_Data::Load().weekNum, 2);
}

/// That entry as the career's backup holds it.
inline std::string inBackup(const std::string& entry)
{
    using Game_GlobalVar::saveFile;
    return saveFile.open(saveFile.backupPath()).extract(entry);
}

/// That entry of the career archive as a record, changed, and written out again.
template <class T>
std::string changedEntry(const std::string& entry, const std::function<void(T&)>& change)
{
    T record = xml::fromText<T>(Game_GlobalVar::saveFile.read(entry));
    change(record);
    return xml::toText(record);
}

/// Writes `damaged` in a sound entry of a career backed up in its second week, starts again, and expects the start
/// to have refused it and put the backup back, once, both whole.
inline void expectRefusedForTheBackup(const std::string& entry, const std::string& damaged)
{
    using Game_GlobalVar::saveFile;
    const std::string sound = saveFile.read(entry);
    ASSERT_TRUE(inBackup(entry) == sound);
    const LogCapture logged;
    saveFile.write(entry, damaged);

    ASSERT_TRUE(reopenCareer());
    EXPECT_EQ(logged.count("replacing with backup: "), 1);
    EXPECT_TRUE(saveFile.read(entry) == sound);
    EXPECT_TRUE(inBackup(entry) == sound);
    EXPECT_EQ(Soccer::saveData.weekNum, 2);
}
