#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class DateTime;

namespace pugi {
class xml_document;
struct xml_node_struct;
}

namespace xml {

/// A text that is not the record it should be.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A handle to an element of a document, or to none.
class Element {
public:
    explicit Element(pugi::xml_node_struct* node) : node_(node) {}
    explicit operator bool() const { return node_ != nullptr; }

    Element append(std::string_view name) const;
    /// The first child of that name; none when it is missing or marked as nil.
    Element child(std::string_view name) const;
    /// Every child of that name that is not marked as nil.
    std::vector<Element> children(std::string_view name) const;

    void set(bool value) const;
    void set(int value) const;
    void set(float value) const;
    void set(const std::string& value) const;
    void set(DateTime value) const;

    // Each throws `Error` for a text that is no such value.
    void get(bool& value) const;
    void get(int& value) const;
    /// Infinities and not-a-number leave the value as it is: they would spread through everything computed from it.
    void get(float& value) const;
    /// Bytes that are not UTF-8 become replacement characters.
    void get(std::string& value) const;
    void get(DateTime& value) const;

    std::string_view trimmedText() const;
    /// Throws the `Error` that says this element holds no value of that kind.
    [[noreturn]] void reject(std::string_view kind) const;

private:
    pugi::xml_node_struct* node_;
};

/// One root element and all below it.
class Document {
public:
    static Document create(std::string_view rootName);
    /// Throws `Error` unless the text is XML with that root.
    static Document parse(std::string_view text, std::string_view rootName);

    Element root() const;
    std::string text() const;

private:
    Document();

    std::shared_ptr<pugi::xml_document> document_;
};

}
