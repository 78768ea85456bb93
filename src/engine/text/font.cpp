#include "engine/text/font.h"

#include "engine/core/string_edits.h"
#include "engine/system/assets.h"
#include "engine/text/text_layout.h"
#include "engine/text/typeface.h"
#include "engine/text/unicode.h"

#include <algorithm>
#include <set>

namespace {

// A line is a resource name, "capitals" or "mixed", and the typefaces. A line of one name is another name for the
// font above it.
std::vector<Font> readFonts()
{
    std::vector<Font> all;
    const std::string table = assets::read("fonts.tsv");
    for (const std::string_view line : split(table, '\n')) {
        if (line.empty() || line.starts_with('#'))
            continue;
        const std::vector<std::string_view> cells = split(line, '\t');
        Font font = cells.size() > 2 ? Font{{}, {cells.begin() + 2, cells.end()}, cells[1] == "capitals"}
                                     : all.at(all.size() - 1);
        font.name = cells[0];
        all.push_back(std::move(font));
    }
    return all;
}

const std::vector<Font>& allFonts()
{
    static const std::vector<Font> all = readFonts();
    return all;
}

}

bool Font::hasGlyph(char32_t character) const
{
    return Typeface::named(faces.front()).has(character);
}

Vec2 Font::measure(std::string_view text, float size) const
{
    return layOutText(text, {.font = this, .size = size, .fit = TextFit::Overflow}, {}).extent;
}

const Font* fonts::find(std::string_view resourceName)
{
    const auto found = std::ranges::find(allFonts(), resourceName, &Font::name);
    return found == allFonts().end() ? nullptr : &*found;
}

const Font* fonts::standard()
{
    return &allFonts().at(0);
}

void fonts::checkAll()
{
    std::set<std::string_view> patterns{Typeface::icons};
    for (const Font& font : allFonts())
        patterns.insert(font.faces.begin(), font.faces.end());
    std::ranges::for_each(patterns, Typeface::require);
}

bool fonts::anyDraws(char32_t character)
{
    constexpr char32_t nonJoiner = 0x200C, joiner = 0x200D;
    if (!unicode::isPrintable(character))
        return false;
    if (character == nonJoiner || character == joiner)
        return true;
    // The list of installed typefaces answers at once, but it may name a file that no longer reads, and only a
    // typeface that opens draws: one of the font's own, or the stand-in that its text would take.
    const std::vector<std::string>& faces = standard()->faces;
    return Typeface::anyHas(character) &&
           (std::ranges::any_of(faces, [&](const std::string& face) { return Typeface::named(face).has(character); }) ||
            Typeface::covering(character, faces) != nullptr);
}
