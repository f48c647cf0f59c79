/*
 * Reads parsed values into C++ types, and turns a mismatch into a StartupError that tells where it
 * stands. ReadDocument wraps the top value in a JsonReader; ForEachItem and ForEachMember make a
 * child reader for each value below, linked to its parent. The ReadJson overloads, apart from the
 * one for Json itself, check the kind before they take the value. Path follows the links back up
 * when a message needs the place.
 */
#include "engine/storage/json_record.h"

#include "engine/core/log.h"

#include <charconv>
#include <fmt/format.h>
#include <unordered_map>

namespace gm {
namespace {

std::string_view Describe(Json::Kind kind) {
    switch (kind) {
    case Json::Kind::Bool: return "true or false";
    case Json::Kind::Number: return "a number";
    case Json::Kind::Text: return "a text";
    case Json::Kind::List: return "a list";
    case Json::Kind::Object: return "an object";
    default: return "null";
    }
}

std::vector<float> ReadCoordinates(const JsonReader& reader, size_t count) {
    std::vector<float> coordinates;
    // Uses the overload for lists, so an entry that is no number fails under its own path, index
    // included. The check of the count below is what lets the callers index the result.
    ReadJson(reader, coordinates);
    if (coordinates.size() != count)
        reader.Fail(fmt::format("expected {} numbers, found {}", count, coordinates.size()));
    return coordinates;
}

} // namespace

void JsonReader::ReadDocument(std::string_view text, std::string_view fileName, const Visit& read) {
    const ParsedJson parsed = ParseJson(text);
    if (!parsed.Value)
        throw StartupError(fmt::format("{}:{}: {}", fileName, parsed.ErrorLine, parsed.Error));
    // The tree lives until this call returns, so `read` must copy what it wants to keep and hold
    // on to no reader.
    read(JsonReader(*parsed.Value, nullptr, fileName));
}

std::string JsonReader::Path() const {
    if (!_parent)
        return "";
    const std::string above = _parent->Path();
    // The index is the distance from the start of the parent's Items, so a reader must refer to
    // the entry itself, not to a copy. Packs[1].Name grows from the top: nothing, Packs, Packs[1],
    // then the member's name.
    if (_parent->_value.What == Json::Kind::List)
        return fmt::format("{}[{}]", above, &_value - _parent->_value.Items.data());
    return above.empty() ? _value.Name : above + "." + _value.Name;
}

std::string JsonReader::Place() const {
    return fmt::format("{}:{}{}{}", _fileName, _value.Line, _parent ? ": " : "", Path());
}

void JsonReader::Fail(std::string_view reason) const {
    throw StartupError(fmt::format("{}: {}", Place(), reason));
}

void JsonReader::Require(Json::Kind kind) const {
    if (_value.What != kind)
        Fail(fmt::format("expected {}, found {}", Describe(kind), Describe(_value.What)));
}

void JsonReader::ForEachItem(const Visit& read) const {
    Require(Json::Kind::List);
    for (const Json& item : _value.Items)
        read(JsonReader(item, this, _fileName));
}

void JsonReader::ForEachMember(const Visit& read) const {
    Require(Json::Kind::Object);
    // By name, so that an object of many members is read in one pass, not one search for each.
    std::unordered_map<std::string_view, int> lineOf;
    lineOf.reserve(_value.Items.size());
    for (const Json& member : _value.Items) {
        const JsonReader reader(member, this, _fileName);
        // try_emplace leaves an earlier entry as it is, so a repeat still finds the line of the
        // first. It fails before the repeat is read, though the first has been read by then.
        if (const auto [first, isNew] = lineOf.try_emplace(member.Name, member.Line); !isNew)
            reader.Fail(fmt::format("already given in line {}", first->second));
        read(reader);
    }
}

int JsonReader::ReadEnum(std::string_view typeName, std::span<const EnumMember> members) const {
    Require(Json::Kind::Text);
    std::vector<std::string_view> names;
    for (const EnumMember& member : members) {
        // The match is exact, case included. When none is found, the loop has collected all the
        // names for the message.
        if (member.Name == _value.Text)
            return member.Value;
        names.push_back(member.Name);
    }
    Fail(fmt::format("\"{}\" is no {}; choose from {}", _value.Text, typeName, fmt::join(names, ", ")));
}

void JsonReader::FailAsUnknownMember(std::span<const std::string_view> known) const {
    Fail(fmt::format("unknown member; choose from {}", fmt::join(known, ", ")));
}

void ReadJson(const JsonReader& reader, bool& value) {
    reader.Require(Json::Kind::Bool);
    value = reader.Value().Bool;
}

void ReadJson(const JsonReader& reader, double& value) {
    reader.Require(Json::Kind::Number);
    value = reader.Value().Number;
}

void ReadJson(const JsonReader& reader, int& value) {
    reader.Require(Json::Kind::Number);
    value = ToInt(reader.Value().Number);
    // Catches fractions and overflow alike: 2.5 and 3000000000 equal no int, whatever ToInt makes
    // of them. 3.0 passes, since the parse does not keep how a number was written.
    if (value != reader.Value().Number)
        reader.Fail(fmt::format("expected a whole number of 32 bits, found {}", reader.Value().Number));
}

void ReadJson(const JsonReader& reader, float& value) {
    reader.Require(Json::Kind::Number);
    // Checked while still a double, since converting a value beyond a float's range is undefined:
    // 1e39 is refused, while 0.1 is merely rounded.
    if (std::abs(reader.Value().Number) > std::numeric_limits<float>::max())
        reader.Fail("the number is too large");
    value = static_cast<float>(reader.Value().Number);
}

void ReadJson(const JsonReader& reader, std::string& value) {
    reader.Require(Json::Kind::Text);
    value = reader.Value().Text;
}

void ReadJson(const JsonReader& reader, Vec2& value) {
    const std::vector<float> xy = ReadCoordinates(reader, 2);
    value = {xy[0], xy[1]};
}

void ReadJson(const JsonReader& reader, Vec3& value) {
    const std::vector<float> xyz = ReadCoordinates(reader, 3);
    value = {xyz[0], xyz[1], xyz[2]};
}

void ReadJson(const JsonReader& reader, Color& value) {
    reader.Require(Json::Kind::Text);
    std::string text = reader.Value().Text;
    // A colour without alpha is opaque: #19C060 becomes #19C060FF, and one form is left to parse.
    if (text.size() == std::string_view("#RRGGBB").size())
        text += "FF";

    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    const bool hasForm = text.size() == std::string_view("#RRGGBBAA").size() && text[0] == '#';
    // from_chars stops at the first character that is no hex digit, so #19C0G0 does not reach the
    // end and is refused. Eight digits just fill the 32 bits, so they cannot overflow.
    if (!hasForm || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        reader.Fail("expected a colour such as \"#19C060\"");
    // The low byte is the alpha, the rest the colour: #19C06080 splits into 19C060 and 128 / 255,
    // about 0.5.
    value = Color::Hex(rgba >> 8, static_cast<float>(rgba & 0xFF) / 255);
}

void ReadJson(const JsonReader& reader, Json& value) {
    // Copies the value with all below it, so the result may outlive the document.
    value = reader.Value();
}

} // namespace gm
