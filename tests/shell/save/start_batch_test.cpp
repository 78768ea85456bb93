// A career's start saves its achievements with its records: a disk that refuses the start keeps neither, and the next
// save puts both on the disk, with the backups that a disk that had taken the start would hold.

#include "career/achievements.h"
#include "driver/staging.h"
#include "engine/storage/files.h"
#include "engine/system/host.h"
#include "shell/save/batch.h"
#include "shell/save/record.h"
#include "support/career_fixture.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

namespace fs = std::filesystem;

class ACareersStart : public CareerFixture {
protected:
    void TearDown() override { storage::refuseCalls({}); }
};

TEST_F(ACareersStart, RefusedByTheDiskGoesOutWithItsAchievementsAtTheNextSave)
{
    Game_GlobalVar::gameZenithMode = false;
    driver::staging::openChoice(11);
    const fs::path data = host::dataFolder();
    storage::refuseCalls([&](storage::Call call, const fs::path& file) {
        return call == storage::Call::Open && !file.lexically_relative(data).string().starts_with("..") ? EIO : 0;
    });
    chooseClub(s_Country::ENGLAND, 1);
    storage::refuseCalls({});
    ASSERT_EQ(Soccer::State, Game_State::PRACTICE);
    EXPECT_FALSE(fs::exists(save::achievements.path())) << "on the disk without the career that they belong to";

    {
        const save::Batch week;
        Achievement_Manager::Save();
    }
    EXPECT_TRUE(fs::exists(save::achievements.path()));
    EXPECT_TRUE(fs::exists(save::achievements.path_backup())) << "the start's achievements are not backed up";
}

}
