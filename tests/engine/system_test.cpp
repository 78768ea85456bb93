#include "engine/input/input.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "engine/system/startup_error.h"

#include <gmock/gmock.h>

namespace {

TEST(Input, ATapWithinOneFrameIsHeldThenReleased)
{
    input::feed::pointerDown({10, 20});
    input::feed::pointerUp({30, 40});

    input::sample();
    EXPECT_TRUE(input::pointer().pressed && input::pointer().held && !input::pointer().released);
    EXPECT_EQ(input::pointer().position, Vec2(10, 20));
    input::sample();
    EXPECT_TRUE(input::pointer().released && !input::pointer().held && !input::pointer().pressed);
    EXPECT_EQ(input::pointer().position, Vec2(30, 40));
    input::sample();
    EXPECT_FALSE(input::pointer().released);
}

TEST(Config, ABadFileIsRefusedWithoutQuotingIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"[saves]\nno_such_key = 1", "mine.toml: there is no setting saves.no_such_key"},
        {"\npassword = secret", "mine.toml: not valid TOML at line 2, column 12"},
    };
    for (const auto& entry : cases) {
        EXPECT_THAT([&] { config::overrideFromText(entry.first, "mine.toml"); },
                    testing::ThrowsMessage<StartupError>(testing::StrEq(entry.second)));
    }
    EXPECT_THROW(config::overrideFromFile(host::dataFolder() / "absent.toml"), StartupError);
}

TEST(Host, UnattendedRunsRecordLinksInsteadOfOpeningThem)
{
    EXPECT_FALSE(host::open(""));
    EXPECT_FALSE(host::open("--help"));
    EXPECT_TRUE(host::open("mailto:a@example.org?subject=" + host::escapeForLink("ä & b")));
    EXPECT_THAT(host::openedLinks(), testing::ElementsAre("mailto:a@example.org?subject=%C3%A4%20%26%20b"));
}

}
