// The ids that a continued career gives to the members it makes at its start.

#include "app/launch.h"
#include "career/transfers.h"
#include "driver/staging.h"
#include "engine/storage/xml.h"
#include "shell/game_state.h"
#include "shell/save/archive.h"
#include "shell/save/save_data.h"
#include "shell/startup/bootstrap.h"
#include "squad/member.h"
#include "squad/team.h"
#include "support/drive.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

using Football::Game_State;
using Game_GlobalVar::saveFile;

// The career record may lag behind the squad that it was saved with; a market that the start must make anew then
// takes ids past every one that the squad holds, so that no signing can bring two members of one id into the squad.
TEST(CareerIds, AMarketMadeAnewAtTheStartTakesNoIdOfTheSquad)
{
    app::configure({.isLeagueCareer = true});
    app::launch();
    drive({"skip-lessons"});
    driver::staging::chooseClub("England", 2);
    Save_Data career = xml::fromText<Save_Data>(saveFile.read("SAVE_DATA.xml"));
    career.squadID = Save_Data::firstID;
    saveFile.write("SAVE_DATA.xml", xml::toText(career));
    saveFile.write("TRANSFERS.xml", "<broken");
    std::filesystem::remove(saveFile.backupPath());

    Soccer::Restart("", true);
    ASSERT_TRUE(driver::staging::reaches(Game_State::PRACTICE, 5));
    ASSERT_FALSE(Soccer::transferList.empty());
    std::set<int> squadIds;
    for (const MemberPtr& member : Soccer::teamPlayer->squad)
        squadIds.insert(member->ID);
    for (const MemberPtr& member : Soccer::transferList)
        EXPECT_FALSE(squadIds.contains(member->ID)) << member->ID;
    EXPECT_GE(Soccer::saveData.squadID, *squadIds.rbegin());
}

}
