#include "driver/process.h"
#include "engine/text/font.h"
#include "engine/text/text_layout.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

// The machine's list of fonts outlives a font file that is damaged after it was made: the list still says that the
// typeface has the character, but the file no longer opens. Typing must then refuse what drawing cannot show.
TEST(DamagedFont, ACharacterOnlyAnUnreadableTypefaceHasIsNeitherTakenNorDrawn)
{
    const fs::path installed = "/usr/share/fonts/truetype/noto/NotoSansCherokee-Regular.ttf";
    if (!fs::exists(installed))
        GTEST_SKIP() << "needs the Cherokee typeface of the Noto fonts";
    const fs::path folder = fs::temp_directory_path() / fmt::format("damaged-font-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder / "fonts");
    fs::copy_file(installed, folder / "fonts/Cherokee.ttf");
    // The installed fonts, the copy in place of the installed Cherokee ones, and a list of fonts of our own.
    std::ofstream(folder / "fonts.conf") << fmt::format(
        R"(<?xml version="1.0"?><fontconfig><dir>/usr/share/fonts</dir><dir>{0}/fonts</dir><cachedir>{0}/cache</cachedir>
<selectfont><rejectfont><glob>/usr/share/fonts/*Cherokee*</glob></rejectfont></selectfont></fontconfig>)",
        folder.string());
    setenv("FONTCONFIG_FILE", (folder / "fonts.conf").c_str(), 1);

    constexpr char32_t letter = U'Ꭰ';
    const auto drawsLetter = [] {
        const TextLayout layout = layOutText("Ꭰ", {.font = fonts::standard()}, {1000, 100});
        return !layout.glyphs.empty() && layout.glyphs.front().id != 0;
    };
    // Whole, the copy lists and draws the letter, and the list is kept.
    ASSERT_TRUE(driver::succeeded(driver::spawn([&] { return fonts::anyDraws(letter) && drawsLetter() ? 0 : 1; })));

    // Emptied where it stands, the file leaves its folder and the kept list as they were.
    std::ofstream(folder / "fonts/Cherokee.ttf", std::ios::trunc).close();
    EXPECT_FALSE(drawsLetter());
    EXPECT_FALSE(fonts::anyDraws(letter));
    EXPECT_TRUE(fonts::anyDraws(U'a'));
    fs::remove_all(folder);
}

}
