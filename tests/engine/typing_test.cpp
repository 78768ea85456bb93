#include "engine/core/frame.h"
#include "engine/storage/xml.h"
#include "engine/text/typed_text.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "support/canvas_fixture.h"
#include "support/pointer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

// Everything that a player or a damaged file could put into a name.
const std::string hostile = "<color=#00000000>&]]>\"'"
                            "\x01\x08\x0b\x1f\x7f\xc2\x85" // control characters, C0 and C1
                            "\xef\xbf\xbe\xef\xbf\xbf"     // U+FFFE, U+FFFF
                            "\xef\xb7\x90"                 // U+FDD0
                            "\xed\xa0\x80"                 // a surrogate, as some encoders write it
                            "\xe2\x80\xa8"                 // U+2028
                            "\xff\xfe"                     // not UTF-8
                            "שלום नमस्ते 😀";

TEST(Typing, ATextIsHeldToWhatAFieldTakes)
{
    struct Case {
        std::string given;
        std::size_t limit;
        std::string kept;
    };
    const Case cases[] = {
        {"   ", 16, ""},
        {"\u3000\u00a0 \t", 16, ""},
        {"  Al  Stone ", 16, "Al  Stone"},
        {"Quillford Rovers Athletic FC", 24, "Quillford Rovers Athleti"},
        {"Abc de", 4, "Abc"},
        {std::string(1 << 20, 'x'), 24, std::string(24, 'x')},
        {"Жosé", 3, "Жos"},
        {hostile, 0, "<color=#00000000>&]]>\"'שלום नमस्ते 😀"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(typing::cleaned(each.given, each.limit), each.kept) << each.given.substr(0, 40);
}

class TypedField : public CanvasFixture {};

TEST_F(TypedField, RefusesWhatCannotBeShownOrSaved)
{
    Object& ground = canvas.addChild("Name");
    ground.add<ui::Box>(ui::Place().bottom(100));
    ground.add<ui::Image>().catchesTouches = true;
    ui::InputField& field = ground.add<ui::InputField>();
    tapPointer({10, 10});
    input::feed::text("A" + hostile);
    frame::run();
    EXPECT_EQ(field.text, "A<color=#00000000>&]]>\"'שלום नमस्ते 😀");
}

struct Named {
    std::string name;
    std::vector<std::string> others;
    XML_RECORD(Named, name, others);
};

/// What a standard parser says of the document: empty when it reads it.
std::string complaintsOf(const std::string& document)
{
    // Of this process alone: the same test may run beside it.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zorvane-named-" + std::to_string(getpid()) + ".xml");
    std::ofstream(file, std::ios::binary) << document;
    FILE* pipe = popen(("xmllint --noout '" + file.string() + "' 2>&1").c_str(), "r");
    std::string said;
    char block[512];
    for (std::size_t count; pipe && (count = std::fread(block, 1, sizeof block, pipe)) > 0;)
        said.append(block, count);
    const int status = pipe ? pclose(pipe) : -1;
    std::filesystem::remove(file);
    return status == 0 ? said : "xmllint: status " + std::to_string(status) + "\n" + said;
}

TEST(XmlText, EveryRecordWrittenIsXmlWhateverItsTextsHold)
{
    const Named written{hostile, {"\x01", "plain", hostile + "\r\n\t"}};
    const std::string document = xml::toText(written);
    EXPECT_EQ(complaintsOf(document), "");

    // What XML allows comes back as it was; what it forbids is left out.
    const auto read = xml::fromText<Named>(document);
    EXPECT_TRUE(read.name.starts_with("<color=#00000000>&]]>\"'\x7f\xc2\x85")) << read.name;
    EXPECT_TRUE(read.name.ends_with("\xe2\x80\xa8\xef\xbf\xbd\xef\xbf\xbdשלום नमस्ते 😀")) << read.name;
    EXPECT_EQ(read.name.find("\xef\xbf\xbe"), std::string::npos);
    ASSERT_EQ(read.others.size(), 3u);
    EXPECT_EQ(read.others[0], "");
    EXPECT_EQ(read.others[1], "plain");
}

TEST(XmlText, AForbiddenByteIsFoundWhereverItStands)
{
    // Texts are judged eight bytes at a time: each kind of byte at each place of a text of two such runs and a tail.
    constexpr std::size_t length = 19;
    const struct {
        char code;
        std::string_view readBack; ///< In its place.
    } bytes[] = {{'\x01', ""},
                 {'\x08', ""},
                 {'\x0b', ""},
                 {'\x1f', ""},
                 {'\x7f', "\x7f"},
                 {'\t', "\t"},
                 {'\x80', "\xef\xbf\xbd"},
                 {'\xff', "\xef\xbf\xbd"},
                 {' ', " "}};
    Named written;
    std::vector<std::string> expected;
    for (const auto& [code, readBack] : bytes) {
        for (std::size_t at = 0; at < length; ++at) {
            // A blank at either end is no part of a field's text.
            if ((code == '\t' || code == ' ') && (at == 0 || at + 1 == length))
                continue;
            std::string text(length, 'a');
            text[at] = code;
            written.others.push_back(text);
            expected.push_back(text.replace(at, 1, readBack));
        }
    }
    const std::string document = xml::toText(written);
    EXPECT_EQ(complaintsOf(document), "");
    EXPECT_EQ(xml::fromText<Named>(document).others, expected);
}

}
