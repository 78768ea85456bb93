/*
 * Turns UTF-8 into ICU's UTF-16 strings or code points and back, and puts questions of case,
 * order, breaks and direction to ICU. ICU's positions count UTF-16 units while callers count code
 * points, so functions that answer for each code point keep both counts in step. The language is
 * shared state that toUpper and toLower read at each call. The collator and the break iterators
 * are opened at first use and kept.
 */
#include "engine/text/unicode.h"

#include <unicode/brkiter.h>
#include <unicode/coll.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace unicode {
namespace {

std::string currentLanguage = "en";

icu::UnicodeString fromUtf8(std::string_view text)
{
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int>(text.size())));
}

icu::UnicodeString fromCodePoints(std::u32string_view codePoints)
{
    icu::UnicodeString text;
    for (const char32_t codePoint : codePoints)
        text.append(static_cast<UChar32>(codePoint));
    return text;
}

std::string toUtf8(const icu::UnicodeString& text)
{
    std::string result;
    return text.toUTF8String(result);
}

// Opens a service for the root locale. The pointer owns it before the status is checked, so a
// throw frees whatever was made. A static being initialised by this call then stays unset, and the
// next use tries again.
template <class Service>
std::unique_ptr<Service> open(Service* (*make)(const icu::Locale&, UErrorCode&))
{
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<Service> service(make(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("The Unicode tables are not available: ") + u_errorName(status));
    return service;
}

}

void setLanguage(std::string_view tag)
{
    currentLanguage = tag;
}

const std::string& language()
{
    return currentLanguage;
}

std::string toUpper(std::string_view text)
{
    return toUtf8(fromUtf8(text).toUpper(icu::Locale(currentLanguage.c_str())));
}

std::string toLower(std::string_view text)
{
    return toUtf8(fromUtf8(text).toLower(icu::Locale(currentLanguage.c_str())));
}

int compare(std::string_view a, std::string_view b)
{
    static const auto collator = open<icu::Collator>(&icu::Collator::createInstance);
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8({a.data(), static_cast<int>(a.size())}, {b.data(), static_cast<int>(b.size())},
                                 status);
}

std::u32string decode(std::string_view text)
{
    const icu::UnicodeString source = fromUtf8(text);
    std::u32string codePoints;
    // Steps over both halves of a surrogate pair: for "a" and U+1F600 the index goes 0, 1, 3 and
    // two code points come out.
    for (int i = 0; i < source.length(); i = source.moveIndex32(i, 1))
        codePoints.push_back(static_cast<char32_t>(source.char32At(i)));
    return codePoints;
}

std::string encode(std::u32string_view codePoints)
{
    return toUtf8(fromCodePoints(codePoints));
}

std::vector<std::string> characters(std::string_view text)
{
    static const auto boundaries = open(&icu::BreakIterator::createCharacterInstance);
    const icu::UnicodeString source = fromUtf8(text);
    // The kept iterator reads from this call's string, so its text must be set anew before each
    // walk.
    boundaries->setText(source);

    std::vector<std::string> pieces;
    // Each boundary ends one piece and starts the next. The letter "e", U+0301 and "a" have
    // boundaries 0, 2 and 3, which gives two pieces; empty text gives none.
    for (int from = boundaries->first(), to; (to = boundaries->next()) != icu::BreakIterator::DONE; from = to)
        pieces.push_back(toUtf8(source.tempSubStringBetween(from, to)));
    return pieces;
}

std::vector<bool> lineStarts(std::u32string_view codePoints)
{
    static const auto boundaries = open(&icu::BreakIterator::createLineInstance);
    const icu::UnicodeString source = fromCodePoints(codePoints);
    boundaries->setText(source);

    std::vector<bool> starts(codePoints.size());
    std::size_t index = 0;
    // Boundaries are in units, the index in code points. For "a b" they are 0, 2 and 3, which
    // marks 0 and 2; the end of the text starts no piece and so is not marked.
    for (int from = boundaries->first(), to; (to = boundaries->next()) != icu::BreakIterator::DONE; from = to) {
        starts[index] = true;
        index += source.countChar32(from, to - from);
    }
    return starts;
}

Directions directions(std::u32string_view codePoints)
{
    Directions found;
    const auto turnsRight = [](char32_t codePoint) {
        constexpr char32_t firstRightToLeft = 0x590;
        if (codePoint < firstRightToLeft)
            return false;
        const UCharDirection direction = u_charDirection(static_cast<UChar32>(codePoint));
        // Embeddings, overrides and isolates count too, as they raise levels without any
        // right-to-left letter.
        return direction == U_RIGHT_TO_LEFT || direction == U_RIGHT_TO_LEFT_ARABIC ||
               direction == U_RIGHT_TO_LEFT_EMBEDDING || direction == U_RIGHT_TO_LEFT_OVERRIDE ||
               direction == U_RIGHT_TO_LEFT_ISOLATE;
    };
    // Text with nothing that runs right to left is all of one level, and most text is so.
    if (std::ranges::none_of(codePoints, turnsRight))
        return found;

    // Both lists get their full length in zeros first, so a failure below leaves every code point
    // at level 0.
    found.levels.resize(codePoints.size());
    found.paragraphLevels.resize(codePoints.size());
    const icu::UnicodeString source = fromCodePoints(codePoints);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi(ubidi_open(), &ubidi_close);
    ubidi_setPara(bidi.get(), source.getBuffer(), source.length(), UBIDI_DEFAULT_LTR, nullptr, &status);
    const UBiDiLevel* levels = ubidi_getLevels(bidi.get(), &status);
    if (U_FAILURE(status))
        return found;

    int paragraphEnd = 0;
    UBiDiLevel paragraphLevel = 0;
    // ICU's levels are stored by unit: after U+1F600 the next code point has i = 1 but unit = 2.
    // The paragraph is looked up only when a unit reaches the end of the last one, and an end of 0
    // forces the first lookup.
    for (std::size_t i = 0, unit = 0; i < codePoints.size(); unit += U16_LENGTH(codePoints[i]), ++i) {
        const int at = static_cast<int>(unit);
        if (at >= paragraphEnd)
            ubidi_getParagraph(bidi.get(), at, nullptr, &paragraphEnd, &paragraphLevel, &status);
        found.levels[i] = levels[at];
        found.paragraphLevels[i] = paragraphLevel;
    }
    return found;
}

std::vector<int> visualOrder(std::span<const std::uint8_t> levels)
{
    std::vector<int> order(levels.size());
    // Levels 0, 1, 1, 1, 0 give 0, 3, 2, 1, 4: the run at the odd level is reversed.
    ubidi_reorderVisual(levels.data(), static_cast<int>(levels.size()), order.data());
    return order;
}

bool extendsPrevious(char32_t codePoint)
{
    constexpr char32_t firstMark = 0x300;
    if (codePoint < firstMark)
        return false;
    const auto kind = u_getIntPropertyValue(static_cast<UChar32>(codePoint), UCHAR_GRAPHEME_CLUSTER_BREAK);
    return kind == U_GCB_EXTEND || kind == U_GCB_ZWJ || kind == U_GCB_SPACING_MARK;
}

bool isIgnorable(char32_t codePoint)
{
    return u_hasBinaryProperty(static_cast<UChar32>(codePoint), UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool isPrintable(char32_t codePoint)
{
    constexpr char32_t nonJoiner = 0x200C, joiner = 0x200D;
    // A space reaches the default and passes, while a soft hyphen is a format character and is
    // refused.
    switch (u_charType(static_cast<UChar32>(codePoint))) {
    case U_CONTROL_CHAR:
    case U_UNASSIGNED:
    case U_PRIVATE_USE_CHAR:
    case U_SURROGATE: return false;
    case U_FORMAT_CHAR: return codePoint == nonJoiner || codePoint == joiner;
    default: return codePoint <= 0x10FFFF;
    }
}

}
