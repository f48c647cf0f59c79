/*
 * Converts between XML text and a plain tree of XmlElement, with pugixml doing the parsing and
 * printing. Parse is strict and throws XmlError, while ParseWhatCan keeps what came before the
 * damage and reports the reason. Both load with the same settings and copy the result through
 * FromLibrary, so the tree does not depend on the library's document. The Write and Read overloads
 * turn single values into an element's text and back.
 */
#include "engine/storage/xml_element.h"

#include "engine/core/strings.h"
#include "engine/math/scalar.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace gm {
namespace {

// Bounds the recursion in FromLibrary. The root has depth 0, so an element at depth 64 is still
// accepted and one at 65 throws.
constexpr int kDeepestNesting = 64;
constexpr size_t kLongestQuote = 40;

XmlElement FromLibrary(pugi::xml_node node, int depth) {
    if (depth > kDeepestNesting)
        throw XmlError("elements are nested too deeply");
    // Only names, text and child elements are copied; attributes are left behind. The text is the
    // element's first piece of character data, or empty when it has none.
    XmlElement element{.Name = node.name(), .Text = node.text().get()};
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            element.Children.push_back(FromLibrary(child, depth + 1));
    }
    return element;
}

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.Name.c_str());
    if (!element.Text.empty())
        node.text().set(element.Text.c_str());
    for (const XmlElement& child : element.Children)
        AppendTo(node, child);
}

// Throws before the caller assigns, so a whole number or a date that cannot be parsed leaves its
// target as it was.
template <class T>
T Require(const std::optional<T>& parsed, const XmlElement& element, std::string_view what) {
    if (!parsed)
        element.ThrowExpected(what);
    return *parsed;
}

pugi::xml_parse_result Load(pugi::xml_document& parsed, std::string_view document) {
    // With this whitespace option, blank text is kept only where it is an element's sole content.
    // A string value of one space survives, while indentation between elements disappears.
    return parsed.load_buffer(document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                              pugi::encoding_utf8);
}

std::string Describe(const pugi::xml_parse_result& result) {
    return fmt::format("at character {}: {}", result.offset, result.description());
}

// Gives a null node when there is no child element, which ends the descent in DropCutShort.
pugi::xml_node LastElementIn(pugi::xml_node node) {
    pugi::xml_node last;
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            last = child;
    }
    return last;
}

// Where the text breaks off, the innermost element that is still open may hold a value cut short: it goes.
void DropCutShort(pugi::xml_node root, std::string_view document, std::ptrdiff_t end) {
    // The last child at each level leads to the element that was being read when the text broke
    // off.
    pugi::xml_node leaf = root;
    while (const pugi::xml_node last = LastElementIn(leaf))
        leaf = last;
    // The offsets may be negative when the library has none to give, so both are clamped before
    // they index the text.
    const std::string_view before = document.substr(0, static_cast<std::size_t>(std::max<std::ptrdiff_t>(end, 0)));
    const auto start =
        std::min(static_cast<std::size_t>(std::max<std::ptrdiff_t>(leaf.offset_debug(), 0)), before.size());
    // Say a root holds a finished B, then a C whose text stops after "12". The search starts at C,
    // finds no closing tag and C is removed, as the value may have been 123. Had the text stopped
    // right after B, its closing tag would be found and B would stay.
    const bool isClosed = before.substr(start).find(fmt::format("</{}>", leaf.name())) != std::string_view::npos;
    // The root itself is kept even when it is still open, so that the caller can see its name.
    if (leaf != root && !isClosed)
        leaf.parent().remove_child(leaf);
}

} // namespace

XmlElement XmlElement::Parse(std::string_view document, std::string_view rootName) {
    pugi::xml_document parsed;
    const auto result = Load(parsed, document);
    if (!result)
        throw XmlError(Describe(result));
    XmlElement root = FromLibrary(parsed.document_element(), 0);
    if (root.Name != rootName)
        throw XmlError(fmt::format("the root is <{}>, not <{}>", root.Name, rootName));
    return root;
}

// Sets `trouble` only when something went wrong, so pass it in empty.
XmlElement XmlElement::ParseWhatCan(std::string_view document, std::string& trouble) {
    pugi::xml_document parsed;
    const auto result = Load(parsed, document);
    if (!result) {
        trouble = Describe(result);
        if (parsed.document_element())
            DropCutShort(parsed.document_element(), document, result.offset);
    }
    try {
        return parsed.document_element() ? FromLibrary(parsed.document_element(), 0) : XmlElement{};
    } catch (const XmlError& error) {
        trouble = error.what();
        // Nesting beyond the limit gives up the whole tree, not just the deep branch.
        return {};
    }
}

std::string XmlElement::ToDocument() const {
    pugi::xml_document document;
    AppendTo(document, *this);
    std::ostringstream text;
    // The declaration is written by hand, and the library is told to leave out its own. Raw format
    // adds no indentation or line breaks.
    text << R"(<?xml version="1.0" encoding="utf-8"?>)";
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

XmlElement& XmlElement::AddChild(std::string_view name) {
    // The reference points into the vector, so adding another child to the same parent may
    // invalidate it. Finish with one child before adding the next.
    return Children.emplace_back(XmlElement{.Name = std::string(name)});
}

const XmlElement* XmlElement::FindChild(std::string_view name) const {
    // Takes the first child with exactly that name; later ones of the same name are not seen.
    const auto child = std::ranges::find(Children, name, &XmlElement::Name);
    return child == Children.end() ? nullptr : &*child;
}

void XmlElement::Write(int value) {
    Text = ToText(value);
}

void XmlElement::Write(float value) {
    // These spellings come from XML Schema, and Read(float&) looks for the same three before it
    // parses a number.
    if (std::isnan(value))
        Text = "NaN";
    else if (std::isinf(value))
        Text = value > 0 ? "INF" : "-INF";
    else
        Text = ToText(value);
}

void XmlElement::Write(bool value) {
    Text = value ? "true" : "false";
}

void XmlElement::Write(DateTime value) {
    Text = value.ToIsoText();
}

void XmlElement::Write(const std::string& value) {
    Text = value;
}

void XmlElement::Read(int& value) const {
    value = Require(ParseInt(Text), *this, "a whole number");
}

void XmlElement::Read(float& value) const {
    const std::string_view text = Trim(Text);
    if (text == "NaN")
        value = std::numeric_limits<float>::quiet_NaN();
    else if (text == "INF" || text == "-INF")
        value = text == "INF" ? kInfinity : -kInfinity;
    else
        value = Require(ParseFloat(text), *this, "a number");
}

void XmlElement::Read(bool& value) const {
    const std::string_view text = Trim(Text);
    value = text == "true" || text == "1";
    if (!value && text != "false" && text != "0")
        ThrowExpected("true or false");
}

void XmlElement::Read(DateTime& value) const {
    value = Require(DateTime::ParseIso(Trim(Text)), *this, "a date and time");
}

void XmlElement::Read(std::string& value) const {
    // Not trimmed, unlike the date and the float: spaces around a string are part of its value.
    value = Text;
}

void XmlElement::RequireNoText() const {
    // Whitespace alone is allowed, as it may be mere layout.
    if (!Trim(Text).empty())
        ThrowExpected("elements");
}

void XmlElement::ThrowExpected(std::string_view what) const {
    // Quotes at most 40 bytes, so a long text cannot swell the message. An element Lives with the
    // text "abc" read as an int is said to hold "abc", not a whole number.
    throw XmlError(fmt::format("<{}> holds \"{}\", not {}", Name, Text.substr(0, kLongestQuote), what));
}

} // namespace gm
