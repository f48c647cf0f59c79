#pragma once

#include "engine/core/date_time.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// Text that is no XML, or does not hold what was expected. The message says where.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// As much of XML as records need: an element holds either a value's text or other elements.
struct XmlElement {
    std::string Name;
    std::string Text;
    std::vector<XmlElement> Children;

    // Throws XmlError unless the text is a document with that root.
    static XmlElement Parse(std::string_view document, std::string_view rootName);
    // The elements that can be read, under whatever root. Where the text breaks off, the element it breaks off in is
    // left out, as its value may be cut short; `trouble` then says why. No document gives an empty root.
    static XmlElement ParseWhatCan(std::string_view document, std::string& trouble);
    std::string ToDocument() const;

    XmlElement& AddChild(std::string_view name);
    const XmlElement* FindChild(std::string_view name) const;

    // Values take the forms of XML Schema. Reading throws XmlError for anything else.
    void Write(int value);
    void Write(float value);
    void Write(bool value);
    void Write(DateTime value);
    void Write(const std::string& value);
    void Read(int& value) const;
    void Read(float& value) const;
    void Read(bool& value) const;
    void Read(DateTime& value) const;
    void Read(std::string& value) const;

    void RequireNoText() const;
    [[noreturn]] void ThrowExpected(std::string_view what) const;
};

} // namespace gm
