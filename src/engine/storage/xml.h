#pragma once

// Records as XML text. A record lists its fields with `XML_RECORD`; a field may be
//   - `bool`, `int`, `float`, `std::string`, a `NAMED_ENUM`, a `DateTime`, a `Color` or another record;
//   - a `std::vector` or `std::array` of those, with an element for each item, named after the item's type;
//   - a `std::optional`, `std::shared_ptr` or `std::unique_ptr` of any of them.
// An empty optional or pointer is left out, and so is an empty `std::string` field. On reading, a missing element
// leaves what the constructor gave, an unknown one is ignored, and a list never gets a null item. A record with a
// member `afterReading()` has it called once its fields are read, to hold what it read to the rules of its fields.
//
// Whatever a text field holds, the document written is XML 1.0: a character that the standard forbids is left out.

#include "engine/core/color.h"
#include "engine/core/date_time.h"
#include "engine/core/enum_names.h"
#include "engine/storage/xml_document.h"
#include "engine/storage/xml_record.h"

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <vector>

namespace xml {
namespace detail {

/// An optional or a pointer: left out of the file while it is empty.
template <class T>
concept Nullable = requires(T holder)
{
    holder.reset();
    *holder;
};

/// A vector or an array: one child element for each item.
template <class T>
concept List = !std::same_as<T, std::string> && requires(T list)
{
    list.begin();
};

template <class T>
using Held = std::remove_cvref_t<decltype(*std::declval<T>())>;

template <class T>
std::string typeName()
{
    if constexpr (std::same_as<T, bool>)
        return "boolean";
    else if constexpr (std::same_as<T, int>)
        return "int";
    else if constexpr (std::same_as<T, float>)
        return "float";
    else if constexpr (std::same_as<T, std::string>)
        return "string";
    else if constexpr (NamedEnum<T>)
        return std::string(enumTypeName(T{}));
    else if constexpr (Nullable<T>)
        return typeName<Held<T>>();
    else if constexpr (List<T>)
        return "ArrayOf" + typeName<typename T::value_type>();
    else
        return std::string(T::xmlName);
}

/// Takes the first name off a list such as "a, b, c".
std::string_view takeName(std::string_view& names);

template <class T>
void write(Element element, const T& value);
template <class T>
void read(Element element, T& value);

template <class T>
void writeChild(Element parent, std::string_view name, const T& value)
{
    if constexpr (!Nullable<T>)
        write(parent.append(name), value);
    else if (value)
        write(parent.append(name), *value);
}

struct FieldWriter {
    Element record;

    void operator()(std::string_view name, const std::string& text) const
    {
        if (!text.empty())
            record.append(name).set(text);
    }
    void operator()(std::string_view name, const auto& value) const { writeChild(record, name, value); }
    void each(std::string_view names, const auto&... values) const { ((*this)(takeName(names), values), ...); }
};

struct FieldReader {
    Element record;

    void operator()(std::string_view name, auto& value) const
    {
        if (const Element element = record.child(name))
            read(element, value);
    }
    void each(std::string_view names, auto&... values) const { ((*this)(takeName(names), values), ...); }
};

template <class T>
void write(Element element, const T& value)
{
    if constexpr (NamedEnum<T>) {
        // A value that is no member would make the whole record unreadable.
        const std::string_view name = enumName(value);
        element.set(std::string(name.empty() ? enumName(enumMembers<T>().front()) : name));
    } else if constexpr (std::same_as<T, Color>) {
        FieldWriter{element}.each("r, g, b, a", value.r, value.g, value.b, value.a);
    } else if constexpr (List<T>) {
        const std::string itemName = typeName<typename T::value_type>();
        for (const auto& item : value)
            writeChild(element, itemName, item);
    } else if constexpr (requires { T::xmlName; }) {
        // One list of fields serves both ways; the writer only reads them.
        FieldWriter writer{element};
        const_cast<T&>(value).xmlFields(writer);
    } else {
        element.set(value);
    }
}

template <class T>
void readItems(Element element, std::vector<T>& list)
{
    list.clear();
    for (const Element child : element.children(typeName<T>())) {
        T item{};
        read(child, item);
        list.push_back(std::move(item));
    }
}

template <class T, std::size_t Count>
void readItems(Element element, std::array<T, Count>& array)
{
    const std::vector<Element> children = element.children(typeName<T>());
    for (std::size_t i = 0; i < Count && i < children.size(); ++i)
        read(children[i], array[i]);
}

template <class T>
void read(Element element, T& value)
{
    if constexpr (NamedEnum<T>) {
        const std::optional<T> member = parseEnum<T>(element.trimmedText());
        if (!member)
            element.reject(enumTypeName(T{}));
        value = *member;
    } else if constexpr (std::same_as<T, Color>) {
        FieldReader{element}.each("r, g, b, a", value.r, value.g, value.b, value.a);
    } else if constexpr (requires {
                             value.emplace();
                             *value;
                         }) {
        value = Held<T>();
        read(element, *value);
    } else if constexpr (Nullable<T>) {
        value = T(new Held<T>());
        read(element, *value);
    } else if constexpr (List<T>) {
        readItems(element, value);
    } else if constexpr (requires { T::xmlName; }) {
        FieldReader reader{element};
        value.xmlFields(reader);
        if constexpr (requires { value.afterReading(); })
            value.afterReading();
    } else {
        element.get(value);
    }
}

}

/// The whole document of a record, or of a list of them ("ArrayOfMember"): UTF-8 with a byte-order mark, indented.
template <class T>
std::string toText(const T& record)
{
    const Document document = Document::create(detail::typeName<T>());
    detail::write(document.root(), record);
    return document.text();
}

/// Reads a document back. Throws `xml::Error` for broken XML, the wrong root or a value that does not fit its field.
template <class T>
T fromText(std::string_view text)
{
    const Document document = Document::parse(text, detail::typeName<T>());
    T record{};
    detail::read(document.root(), record);
    return record;
}

}
