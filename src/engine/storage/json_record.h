#pragma once

#include <functional>
#include <map>

#include "engine/core/assets.h"
#include "engine/core/record.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/storage/json.h"

namespace gm {

// Strict reading of records (see engine/core/record.h) from JSON. A member left out keeps its default; anything
// unknown, repeated or of the wrong kind throws StartupError with the file, the line, the path and the reason.
// Include this in a .cpp file only.
//
// To give a type a notation of its own, declare `void ReadJson(const JsonReader&, Type&)` beside it.

// One value of a file, and the way to it.
class JsonReader {
public:
    using Visit = std::function<void(const JsonReader&)>;

    // Parses the text and hands its top value to `read`.
    static void ReadDocument(std::string_view text, std::string_view fileName, const Visit& read);

    const Json& Value() const { return _value; }
    // "file:line: Packs[1].Name"
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view reason) const;
    void Require(Json::Kind kind) const;

    void ForEachItem(const Visit& read) const;
    void ForEachMember(const Visit& read) const;
    int ReadEnum(std::string_view typeName, std::span<const EnumMember> members) const;
    [[noreturn]] void FailAsUnknownMember(std::span<const std::string_view> known) const;

private:
    JsonReader(const Json& value, const JsonReader* parent, std::string_view fileName)
        : _value(value), _parent(parent), _fileName(fileName) {}

    std::string Path() const;

    const Json& _value;
    const JsonReader* _parent;
    std::string_view _fileName;
};

void ReadJson(const JsonReader& reader, bool& value);
void ReadJson(const JsonReader& reader, int& value);
void ReadJson(const JsonReader& reader, float& value);
void ReadJson(const JsonReader& reader, double& value);
void ReadJson(const JsonReader& reader, std::string& value);
void ReadJson(const JsonReader& reader, Vec2& value);  // [x, y]
void ReadJson(const JsonReader& reader, Vec3& value);  // [x, y, z]
void ReadJson(const JsonReader& reader, Color& value); // "#RRGGBB" or "#RRGGBBAA"
void ReadJson(const JsonReader& reader, Json& value);  // anything

template <DescribedEnum E>
void ReadJson(const JsonReader& reader, E& value) {
    value = static_cast<E>(reader.ReadEnum(EnumTypeName<E>(), EnumMembers<E>()));
}

template <class T>
void ReadJson(const JsonReader& reader, std::optional<T>& value) {
    if (reader.Value().What == Json::Kind::Null)
        value.reset();
    else
        ReadJson(reader, value.emplace());
}

// A list replaces the default one, and so does a map.
template <class T>
void ReadJson(const JsonReader& reader, std::vector<T>& list) {
    list.clear();
    reader.ForEachItem([&](const JsonReader& item) { ReadJson(item, list.emplace_back()); });
}

template <class T, class Order>
void ReadJson(const JsonReader& reader, std::map<std::string, T, Order>& map) {
    map.clear();
    reader.ForEachMember([&](const JsonReader& member) { ReadJson(member, map[member.Value().Name]); });
}

template <Record T>
void ReadJson(const JsonReader& reader, T& record) {
    reader.ForEachMember([&](const JsonReader& written) {
        std::vector<std::string_view> others;
        bool isKnown = false;
        ForEachMember(record, [&](std::string_view name, auto& member) {
            if (name != written.Value().Name)
                return others.push_back(name);
            isKnown = true;
            ReadJson(written, member);
        });
        if (!isKnown)
            written.FailAsUnknownMember(others);
    });
}

// `fileName` is for the messages.
template <class T>
T ReadJsonText(std::string_view text, std::string_view fileName) {
    T value{};
    JsonReader::ReadDocument(text, fileName, [&](const JsonReader& reader) { ReadJson(reader, value); });
    return value;
}

// A file of the assets folder. It is parsed again only when its text has changed, however many engines read it.
template <class T>
T ReadJsonAsset(const std::string& name) {
    struct Parsed {
        std::string Text;
        T Value;
    };
    static std::map<std::string, Parsed> cache;

    const std::string text = Assets::ReadText(name);
    const auto found = cache.find(name);
    if (found != cache.end() && found->second.Text == text)
        return found->second.Value;
    T value = ReadJsonText<T>(text, Assets::PathOf(name));
    cache.insert_or_assign(name, Parsed{text, value});
    return value;
}

} // namespace gm
