#include "engine/storage/xml.h"

#include "engine/core/string_edits.h"

#include <pugixml.hpp>
#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>
#include <cmath>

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

/// The text as an XML 1.0 document may hold it: a character that the standard forbids is left out, even as a
/// reference, and bytes that are not UTF-8 become replacement characters. Every parser then reads the file.
std::string asXmlText(const std::string& text)
{
    const bool isPlain = std::ranges::all_of(text, [](char byte) {
        const auto code = static_cast<unsigned char>(byte);
        return (code >= 0x20 && code < 0x7F) || code == '\t' || code == '\n' || code == '\r';
    });
    if (isPlain)
        return text;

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
    const std::string_view name = names.substr(0, names.find(','));
    names.remove_prefix(std::min(name.size() + 1, names.size()));
    return trim(name);
}

Element Element::append(std::string_view name) const
{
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
    set(std::to_string(value));
}

void Element::set(float value) const
{
    set(fmt::format("{}", value));
}

void Element::set(const std::string& value) const
{
    if (!value.empty())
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
