/*
 * Keeps the object kinds that level files can name, and reads the options of a placed object for
 * the kinds' Build functions. The typed readers of Placement go through Option, which tells an
 * absent option, for which they fall back, from one of the wrong type, which throws.
 */
#include "content/levels/object_kinds.h"

#include <map>

#include "engine/core/log.h"

namespace gm::levels {

namespace {

// Made on the first call, so kinds can be registered during static initialisation in any order of
// source files. std::less<> lets a string_view be looked up without making a string of it.
std::map<std::string, ObjectKind, std::less<>>& Kinds() {
    static std::map<std::string, ObjectKind, std::less<>> kinds;
    return kinds;
}

const Json* Option(const Placement& placement, std::string_view name, Json::Kind kind, std::string_view wanted) {
    const Json* value = placement.Options.Find(name);
    if (value && value->What != kind)
        placement.Fail(fmt::format("\"{}\" must be {}", name, wanted));
    return value;
}

Vec2 ReadPair(const Placement& placement, std::string_view name, const Json& value) {
    const auto isNumber = [](const Json& item) { return item.What == Json::Kind::Number; };
    if (value.Items.size() != 2 || !std::ranges::all_of(value.Items, isNumber))
        placement.Fail(fmt::format("\"{}\" needs pairs of numbers, like [3, -4]", name));
    return {static_cast<float>(value.Items[0].Number), static_cast<float>(value.Items[1].Number)};
}

// A placement without GroundHeight puts its points at height 0.
Vec3 OnGround(const Placement& placement, Vec2 point) {
    return {point.x, placement.GroundHeight ? placement.GroundHeight(point) : 0, point.y};
}

} // namespace

float Placement::Number(std::string_view option, float fallback) const {
    const Json* value = Option(*this, option, Json::Kind::Number, "a number");
    return value ? static_cast<float>(value->Number) : fallback;
}

// Rounds rather than cuts: 2.6 gives 3.
int Placement::Int(std::string_view option, int fallback) const {
    return RoundToInt(Number(option, static_cast<float>(fallback)));
}

bool Placement::Flag(std::string_view option, bool fallback) const {
    const Json* value = Option(*this, option, Json::Kind::Bool, "true or false");
    return value ? value->Bool : fallback;
}

std::string Placement::Text(std::string_view option, std::string_view fallback) const {
    const Json* value = Option(*this, option, Json::Kind::Text, "a text");
    return value ? value->Text : std::string(fallback);
}

Vec2 Placement::Pair(std::string_view option, Vec2 fallback) const {
    const Json* value = Option(*this, option, Json::Kind::List, "two numbers");
    return value ? ReadPair(*this, option, *value) : fallback;
}

// Asks Has first, so that an absent option gives nothing rather than the point [0, 0]. [3, -4]
// becomes x 3 and z -4, with the ground's height as y.
std::optional<Vec3> Placement::Point(std::string_view option) const {
    if (!Has(option))
        return std::nullopt;
    return OnGround(*this, Pair(option, {}));
}

// An absent option gives an empty list, the same as one written empty.
std::vector<Vec3> Placement::Points(std::string_view option) const {
    std::vector<Vec3> points;
    if (const Json* list = Option(*this, option, Json::Kind::List, "a list of points")) {
        for (const Json& item : list->Items)
            points.push_back(OnGround(*this, ReadPair(*this, option, item)));
    }
    return points;
}

// Place belongs to the whole entry, so the line in the message is where the object starts, not
// that of the option.
void Placement::Fail(std::string_view reason) const {
    throw StartupError(fmt::format("{}: {}", Place, reason));
}

void RegisterObjectKind(std::string name, ObjectKind kind) {
    Kinds().insert_or_assign(std::move(name), std::move(kind));
}

// The pointer stays good while other kinds are added, as a map does not move its elements.
// Registering the same name again changes the kind it points to.
const ObjectKind* FindObjectKind(std::string_view name) {
    const auto found = Kinds().find(name);
    return found == Kinds().end() ? nullptr : &found->second;
}

// Sorted by name, as the map is.
std::vector<std::string> ObjectKindNames() {
    std::vector<std::string> names;
    for (const auto& [name, kind] : Kinds())
        names.push_back(name);
    return names;
}

} // namespace gm::levels
