#include "engine/text/typeface.h"

#include "engine/system/startup_error.h"
#include "engine/text/unicode.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <algorithm>
#include <map>
#include <unordered_map>

namespace {

// Makes a deleter type out of a C release function. It holds no state, and the function is part of
// the type, so a handle cannot be paired with another's release.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class Resource, auto Release>
using Owned = std::unique_ptr<Resource, Releaser<Release>>;

struct FontFile {
    std::string path;
    int index = 0;
};

// The pointer is borrowed: the static owner keeps the configuration, so callers must not destroy
// it.
FcConfig* installedFonts()
{
    static const Owned<FcConfig, FcConfigDestroy> installed(FcInitLoadConfigAndFonts());
    return installed.get();
}

Owned<FcPattern, FcPatternDestroy> parse(const std::string& pattern)
{
    return Owned<FcPattern, FcPatternDestroy>(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
}

// Completes a pattern as `FcFontMatch` and `FcFontSort` expect: the configuration's rules come
// first, then defaults for what is still unset.
Owned<FcPattern, FcPatternDestroy> substituted(const std::string& pattern)
{
    auto wanted = parse(pattern);
    FcConfigSubstitute(installedFonts(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    return wanted;
}

// Takes the nearest font even when the family asked for is not installed, so it throws only when
// nothing with a file is found.
FontFile match(const std::string& pattern)
{
    const auto wanted = substituted(pattern);
    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(installedFonts(), wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw StartupError(fmt::format("missing font {}", pattern));

    // The path belongs to `found`, so it is copied before that goes. The index stays 0 if the
    // pattern has none.
    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

// The view points into the pattern and lasts no longer than it does.
std::string_view familyOf(const FcPattern* font)
{
    FcChar8* family = nullptr;
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    return family ? reinterpret_cast<const char*>(family) : "";
}

// A stand-in draws in outline, as the distance field needs, and in one colour. The icons have letters of their own
// behind their ligatures, and characters that mean nothing elsewhere.
bool mayStandIn(const FcPattern* font)
{
    // What a font leaves unsaid counts as false: one that does not state that it has outlines is
    // refused, one that does not mention colour is not.
    FcBool isOutline = FcFalse, isColoured = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &isOutline);
    FcPatternGetBool(font, FC_COLOR, 0, &isColoured);
    return isOutline && !isColoured && familyOf(font) != Typeface::icons;
}

bool hasCharacter(const FcPattern* font, char32_t character)
{
    FcCharSet* characters = nullptr;
    return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

// Puts the variant right after the family and keeps the rest: in Japanese "Noto Sans CJK:bold"
// becomes "Noto Sans CJK JP:bold". A language not listed gets " SC". The family must come without
// a variant, as one is always added.
std::string withHanVariant(std::string pattern)
{
    constexpr std::string_view family = "Noto Sans CJK";
    if (!pattern.starts_with(family))
        return pattern;
    const std::string& language = unicode::language();
    const char* variant = language == "ja" ? " JP" : language == "ko" ? " KR" : language == "zh_TW" ? " TC" : " SC";
    return pattern.insert(family.size(), variant);
}

}

// Members are destroyed last to first, so the face goes before the library that it belongs to;
// keep `library` above `face`. `inks` remembers the boxes that `inkOf` has worked out.
struct Typeface::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
    std::unordered_map<unsigned, Rect> inks;
};

void Typeface::require(std::string_view pattern)
{
    const std::string family = withHanVariant(std::string(pattern.substr(0, pattern.find(':'))));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FAMILY, nullptr));
    // Listing makes no substitutions, unlike `match`, so a family that is not installed gives an
    // empty set.
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(installedFonts(), parse(family).get(), fields.get()));
    if (!found || found->nfont == 0)
        throw StartupError(fmt::format("missing font {} (packages.txt lists what to install)", family));
}

const Typeface& Typeface::named(std::string_view pattern)
{
    static std::map<std::string, std::unique_ptr<Typeface>> opened;
    // The variant is part of the key, so after a change of language the same pattern opens another
    // typeface, and references to the former one stay good.
    const std::string fullPattern = withHanVariant(std::string(pattern));
    std::unique_ptr<Typeface>& typeface = opened[fullPattern];
    if (!typeface) {
        const FontFile file = match(fullPattern);
        typeface.reset(new Typeface(file.path, file.index));
    }
    return *typeface;
}

const Typeface* Typeface::covering(char32_t character, const std::vector<std::string>& patterns)
{
    // Every installed typeface, the closest to the last pattern first, but relatives of the patterns' families before
    // any other: a Georgian name beside Noto Sans looks best in Noto Sans Georgian.
    struct Candidates {
        Owned<FcFontSet, FcFontSetDestroy> sorted;
        std::vector<const FcPattern*> usable;
    };
    static std::map<std::string, Candidates> candidatesOf;
    static std::map<std::pair<std::string, char32_t>, const Typeface*> found;
    static std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> opened;
    if (patterns.empty())
        return nullptr;

    std::string key;
    std::vector<std::string> families;
    for (const std::string& pattern : patterns) {
        // The tab keeps lists apart that would otherwise join into the same key, such as "ab", "c"
        // and "a", "bc".
        key += withHanVariant(pattern) + '\t';
        families.push_back(withHanVariant(pattern.substr(0, pattern.find(':'))));
    }
    const auto known = found.find({key, character});
    if (known != found.end())
        return known->second;

    Candidates& candidates = candidatesOf[key];
    if (!candidates.sorted) {
        FcResult result;
        // `FcFalse` keeps fonts that add no characters to those before them. Trimming could drop a
        // usable font because one that `mayStandIn` refuses covers the same characters. `usable`
        // points into `sorted`, so both are kept together.
        candidates.sorted.reset(FcFontSort(installedFonts(), substituted(withHanVariant(patterns.back())).get(),
                                           FcFalse, nullptr, &result));
        for (int i = 0; candidates.sorted && i < candidates.sorted->nfont; ++i) {
            if (mayStandIn(candidates.sorted->fonts[i]))
                candidates.usable.push_back(candidates.sorted->fonts[i]);
        }
        // The partition must be stable to keep the order of closeness within the relatives and
        // within the rest.
        std::stable_partition(candidates.usable.begin(), candidates.usable.end(), [&](const FcPattern* font) {
            return std::ranges::any_of(families, [&](auto& family) { return familyOf(font).starts_with(family); });
        });
    }

    // This enters null at once; a later success overwrites it, and a failure is remembered too, so
    // the search is not repeated.
    const Typeface*& typeface = found[{key, character}];
    for (const FcPattern* font : candidates.usable) {
        FcChar8* path = nullptr;
        if (!hasCharacter(font, character) || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch)
            continue;
        FontFile file{reinterpret_cast<const char*>(path)};
        FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
        // Keyed by file and index, so that all characters and patterns that lead to the same face
        // share one typeface.
        std::unique_ptr<Typeface>& standIn = opened[{file.path, file.index}];
        try {
            if (!standIn)
                standIn.reset(new Typeface(file.path, file.index));
            return typeface = standIn.get();
        } catch (const StartupError&) {
            // A file that cannot be read stands in for nothing.
        }
    }
    return typeface = nullptr;
}

bool Typeface::anyHas(char32_t character)
{
    // Merged once, at the first call, so that each later question is a single lookup.
    static const Owned<FcCharSet, FcCharSetDestroy> all = [] {
        Owned<FcCharSet, FcCharSetDestroy> merged(FcCharSetCreate());
        // The listed patterns carry only the fields named here. `mayStandIn` reads the first
        // three: without `FC_OUTLINE`, say, it would refuse every font.
        const Owned<FcObjectSet, FcObjectSetDestroy> fields(
            FcObjectSetBuild(FC_FAMILY, FC_OUTLINE, FC_COLOR, FC_CHARSET, nullptr));
        const Owned<FcPattern, FcPatternDestroy> anything(FcPatternCreate());
        const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(installedFonts(), anything.get(), fields.get()));
        FcCharSet* characters = nullptr;
        for (int i = 0; fonts && i < fonts->nfont; ++i) {
            if (mayStandIn(fonts->fonts[i]) &&
                FcPatternGetCharSet(fonts->fonts[i], FC_CHARSET, 0, &characters) == FcResultMatch)
                FcCharSetMerge(merged.get(), characters, nullptr);
        }
        return merged;
    }();
    return FcCharSetHasChar(all.get(), character);
}

// If the file cannot be read, the library is still released, because `handles_` is complete before
// the body runs.
Typeface::Typeface(const std::string& path, int index) : handles_(std::make_unique<Handles>())
{
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    handles_->library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), index, &face) != 0)
        throw StartupError(fmt::format("cannot read the font {}", path));
    handles_->face.reset(face);

    // The shaper holds its own references to the bytes and tables, so these local ones may go at
    // the end.
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), index));
    handles_->shaper.reset(hb_font_create(tables.get()));
}

// Defined here because `Handles` must be a complete type to be destroyed.
Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const
{
    // Index 0 is the glyph for a missing character.
    return FT_Get_Char_Index(handles_->face.get(), character) != 0;
}

std::vector<Typeface::Glyph> Typeface::shape(std::u32string_view characters, bool isRightToLeft) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(characters.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(characters.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(unicode::language().c_str(), -1));
    // Fills in only what is unset, here the script, so the direction and language given above
    // stand.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* ids = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The shaper's scale is left at its default, the font's own units, so dividing by the units
    // per em gives ems: an advance of 600 in a font of 1000 is 0.6.
    const float em = handles_->face->units_per_EM;
    std::vector<Glyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({ids[i].codepoint, ids[i].cluster, places[i].x_advance / em,
                          Vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

Typeface::Picture Typeface::draw(unsigned glyphId, int pixelsPerEm) const
{
    const FT_Face face = handles_->face.get();
    // The size is state of the face, so it is set before each load; a width of 0 means the same as
    // the height.
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Without hinting the outline keeps its proportions, and without embedded bitmaps the picture
    // comes from the outline. A glyph that fails to load gives an empty picture.
    if (FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Picture picture{Size(bitmap.width, bitmap.rows), Size(face->glyph->bitmap_left, face->glyph->bitmap_top)};
    for (int row = 0; row < picture.size.y; ++row) {
        // Rows lie `pitch` bytes apart, which may exceed the width; the copy packs them. With a
        // width of 5 and a pitch of 8, the second row is read from byte 8 and written at 5.
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.size.x);
    }
    return picture;
}

Rect Typeface::inkOf(unsigned glyphId) const
{
    // A new entry starts as an empty box and stays so if the font gives no extents, so that answer
    // is kept as well.
    const auto [known, isNew] = handles_->inks.try_emplace(glyphId);
    hb_glyph_extents_t extents{};
    if (isNew && hb_font_get_glyph_extents(handles_->shaper.get(), glyphId, &extents)) {
        // From the top left, across and down, in units of the font.
        const Vec2 corner(extents.x_bearing, extents.y_bearing);
        const Vec2 opposite = corner + Vec2(extents.width, extents.height);
        const float em = handles_->face->units_per_EM;
        // The height is usually negative, as y points up, so the corners are sorted. With an em of
        // 1000, a bearing of (50, 700) and a size of (500, -700) give a box from (0.05, 0) to
        // (0.55, 0.7).
        known->second = Rect::fromCorners(min(corner, opposite) / em, max(corner, opposite) / em);
    }
    return known->second;
}
