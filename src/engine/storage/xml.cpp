#include "engine/storage/xml.h"

#include "engine/core/string_edits.h"

#include <pugixml.hpp>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace xml {
namespace {

bool holds(pugi::xml_node node, std::string_view name)
{
    return node.name() == name && !node.attribute("xsi:nil").as_bool();
}

template <class Number>
Number numberIn(Element element, std::string_view kind)
{
    const std::string_view text = element.trimmedText();
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        element.reject(kind);
    return number;
}

bool isXmlCharacter(UChar32 character)
{
    return character == 0x9 || character == 0xA || character == 0xD || (character >= 0x20 && character < 0xD800) ||
           (character >= 0xE000 && character <= 0xFFFD) || (character >= 0x10000 && character <= 0x10FFFF);
}

/// Whether the text is printable ASCII, which an XML 1.0 document holds as it is. Any other is written as such a
/// document may hold it: a character that the standard forbids is left out, even as a reference, and bytes that are
/// not UTF-8 become replacement characters. Every parser then reads the file.
bool isPlainText(std::string_view text)
{
    // Every text field of every record saved is tested, so eight bytes are taken at once. A byte is printable ASCII
    // where, with its top bit cleared, it is at least a space and below the delete, and its top bit was clear. The
    // few others, in a word that has any, are looked at one by one: only a tab and a line's end pass.
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    const auto isPlainControl = [](unsigned char code) { return code == '\t' || code == '\n' || code == '\r'; };
    // The lowest byte of a word read from the text is its first only on a little-endian machine.
    static_assert(std::endian::native == std::endian::little);
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= text.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        const std::uint64_t printable = ((word | highs) - ones * 0x20) & ~((word & ~highs) + ones) & ~word & highs;
        for (std::uint64_t others = printable ^ highs; others != 0; others &= others - 1) {
            const auto code =
                static_cast<unsigned char>(text[at + static_cast<std::size_t>(std::countr_zero(others)) / 8]);
            if (!isPlainControl(code))
                return false;
        }
    }
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(at), text.end(), [&](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return (code >= 0x20 && code < 0x7F) || isPlainControl(code);
    });
}

/// The text of a field that `isPlainText` refused.
std::string asXmlText(const std::string& text)
{
    const icu::UnicodeString source = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString kept;
    for (int i = 0; i < source.length(); i = source.moveIndex32(i, 1)) {
        if (const UChar32 character = source.char32At(i); isXmlCharacter(character))
            kept.append(character);
    }
    std::string written;
    kept.toUTF8String(written);
    return written;
}

struct StringWriter : pugi::xml_writer {
    std::string text;

    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}

std::string_view detail::takeName(std::string_view& names)
{
    // Taken once for every field of every record written or read, so its blanks are skipped by hand.
    const auto isBlank = [](char c) {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
    };
    std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    while (!name.empty() && isBlank(name.front()))
        name.remove_prefix(1);
    while (!name.empty() && isBlank(name.back()))
        name.remove_suffix(1);
    return name;
}

Element Element::append(std::string_view name) const
{
    // Every field of every record saved comes through here: a name that fits is ended on the stack, not the heap.
    std::array<char, 64> shortName;
    if (name.size() < shortName.size()) {
        *std::ranges::copy(name, shortName.begin()).out = '\0';
        return Element(pugi::xml_node(node_).append_child(shortName.data()).internal_object());
    }
    return Element(pugi::xml_node(node_).append_child(std::string(name).c_str()).internal_object());
}

Element Element::child(std::string_view name) const
{
    const auto isWanted = [name](pugi::xml_node node) { return holds(node, name); };
    return Element(pugi::xml_node(node_).find_child(isWanted).internal_object());
}

std::vector<Element> Element::children(std::string_view name) const
{
    std::vector<Element> found;
    for (const pugi::xml_node node : pugi::xml_node(node_).children()) {
        if (holds(node, name))
            found.emplace_back(node.internal_object());
    }
    return found;
}

void Element::set(bool value) const
{
    pugi::xml_node(node_).text().set(value);
}

void Element::set(int value) const
{
    // Digits are plain text, written as they are.
    std::array<char, 16> digits;
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    pugi::xml_node(node_).text().set(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void Element::set(float value) const
{
    std::array<char, 32> shortest;
    if (const auto written = fmt::format_to_n(shortest.data(), shortest.size(), "{}", value);
        written.size <= shortest.size())
        pugi::xml_node(node_).text().set(shortest.data(), written.size);
    else
        pugi::xml_node(node_).text().set(fmt::format("{}", value).c_str());
}

void Element::set(const std::string& value) const
{
    if (value.empty())
        return;
    if (isPlainText(value))
        pugi::xml_node(node_).text().set(value.data(), value.size());
    else
        pugi::xml_node(node_).text().set(asXmlText(value).c_str());
}

void Element::set(DateTime value) const
{
    set(value.iso());
}

void Element::get(bool& value) const
{
    const std::string_view text = trimmedText();
    value = text == "true" || text == "1";
    if (!value && text != "false" && text != "0")
        reject("boolean");
}

void Element::get(int& value) const
{
    value = numberIn<int>(*this, "whole number");
}

void Element::get(float& value) const
{
    if (const float number = numberIn<float>(*this, "number"); std::isfinite(number))
        value = number;
}

void Element::get(std::string& value) const
{
    value.clear();
    icu::UnicodeString::fromUTF8(pugi::xml_node(node_).text().get()).toUTF8String(value);
}

void Element::get(DateTime& value) const
{
    const std::optional<DateTime> moment = DateTime::fromIso(trimmedText());
    if (!moment)
        reject("date and time");
    value = *moment;
}

std::string_view Element::trimmedText() const
{
    return trim(pugi::xml_node(node_).text().get());
}

void Element::reject(std::string_view kind) const
{
    throw Error(fmt::format("<{}> holds no {}", pugi::xml_node(node_).name(), kind));
}

Document::Document() : document_(std::make_shared<pugi::xml_document>()) {}

Document Document::create(std::string_view rootName)
{
    Document made;
    pugi::xml_node declaration = made.document_->append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";

    pugi::xml_node root = made.document_->append_child(std::string(rootName).c_str());
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
    return made;
}

Document Document::parse(std::string_view text, std::string_view rootName)
{
    Document parsed;
    const pugi::xml_parse_result result =
        parsed.document_->load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    if (!result)
        throw Error(fmt::format("{} at byte {}", result.description(), result.offset));
    if (!holds(parsed.document_->document_element(), rootName))
        throw Error(fmt::format("the document is no <{}>", rootName));
    return parsed;
}

Element Document::root() const
{
    return Element(document_->document_element().internal_object());
}

std::string Document::text() const
{
    StringWriter writer;
    document_->save(writer, "  ", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    return std::move(writer.text);
}

}
