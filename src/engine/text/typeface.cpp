#include "engine/text/typeface.h"

#include "engine/system/startup_error.h"
#include "engine/text/unicode.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <map>

namespace {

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

FcConfig* installedFonts()
{
    static const Owned<FcConfig, FcConfigDestroy> installed(FcInitLoadConfigAndFonts());
    return installed.get();
}

Owned<FcPattern, FcPatternDestroy> parse(const std::string& pattern)
{
    return Owned<FcPattern, FcPatternDestroy>(FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())));
}

FontFile match(const std::string& pattern)
{
    const auto wanted = parse(pattern);
    FcConfigSubstitute(installedFonts(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result;
    const Owned<FcPattern, FcPatternDestroy> found(FcFontMatch(installedFonts(), wanted.get(), &result));
    FcChar8* path = nullptr;
    if (!found || FcPatternGetString(found.get(), FC_FILE, 0, &path) != FcResultMatch)
        throw StartupError(fmt::format("missing font {}", pattern));

    FontFile file{reinterpret_cast<const char*>(path)};
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &file.index);
    return file;
}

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

struct Typeface::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

void Typeface::require(std::string_view pattern)
{
    const std::string family = withHanVariant(std::string(pattern.substr(0, pattern.find(':'))));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FAMILY, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> found(FcFontList(installedFonts(), parse(family).get(), fields.get()));
    if (!found || found->nfont == 0)
        throw StartupError(fmt::format("missing font {} (packages.txt lists what to install)", family));
}

const Typeface& Typeface::named(std::string_view pattern)
{
    static std::map<std::string, std::unique_ptr<Typeface>> opened;
    const std::string fullPattern = withHanVariant(std::string(pattern));
    std::unique_ptr<Typeface>& typeface = opened[fullPattern];
    if (!typeface)
        typeface.reset(new Typeface(fullPattern));
    return *typeface;
}

Typeface::Typeface(const std::string& pattern) : handles_(std::make_unique<Handles>())
{
    const FontFile file = match(pattern);
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    handles_->library.reset(library);
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.path.c_str(), file.index, &face) != 0)
        throw StartupError(fmt::format("cannot read the font {}", file.path));
    handles_->face.reset(face);

    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), file.index));
    handles_->shaper.reset(hb_font_create(tables.get()));
}

Typeface::~Typeface() = default;

bool Typeface::has(char32_t character) const
{
    return FT_Get_Char_Index(handles_->face.get(), character) != 0;
}

std::vector<Typeface::Glyph> Typeface::shape(std::u32string_view characters) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const int length = static_cast<int>(characters.size());
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(characters.data()), length, 0, length);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(unicode::language().c_str(), -1));
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles_->shaper.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* ids = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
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
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, glyphId, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    Picture picture{Size(bitmap.width, bitmap.rows), Size(face->glyph->bitmap_left, face->glyph->bitmap_top)};
    for (int row = 0; row < picture.size.y; ++row) {
        const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
        picture.coverage.insert(picture.coverage.end(), first, first + picture.size.x);
    }
    return picture;
}
