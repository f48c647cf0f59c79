/*
 * Lists the straight ways between successive spots of a level's arrow destinations, and measures
 * how far a point lies from such a way. ArrowWays gathers them from the level's own objects and
 * then from each stage, keeping the kinds that IsArrowDestination accepts.
 */
#include "content/levels/arrow_ways.h"
#include "content/levels/object_kinds.h"
#include "content/levels/object_placer.h"

namespace gm::levels {
namespace {

void AddWays(const LevelFile& level, const std::vector<const Json*>& entries, std::vector<ArrowWay>& ways) {
    for (const Json* entry : entries) {
        // Each entry must have a "kind", as the result of Find is used unchecked.
        const std::string& kind = entry->Find("kind")->Text;
        if (!IsArrowDestination(kind))
            continue;
        const std::vector<Vec2> spots = ObjectSpots(level, *entry, "objects");
        // The last spot leads back to the first: A, B, C give AB, BC and CA. A single spot gives a
        // way of no length, which FromWay allows for.
        for (size_t i = 0; i < spots.size(); ++i)
            ways.push_back({kind, spots[i], spots[(i + 1) % spots.size()]});
    }
}

} // namespace

// Collectibles pass without a look at the registry. Other kinds must be registered, have to be
// reachable and not be listed as moving; an unknown kind is refused.
bool IsArrowDestination(std::string_view kind) {
    if (kind == "collectible")
        return true;
    const ObjectKind* registered = FindObjectKind(kind);
    constexpr std::string_view kMoving[] = {"civil",        "enemy",         "moving_target",  "sliding_target",
                                            "secret_place", "friend_copter", "tutorial_script"};
    return registered && registered->MustBeReachable && std::ranges::find(kMoving, kind) == std::end(kMoving);
}

std::vector<ArrowWay> ArrowWays(const LevelFile& level) {
    std::vector<ArrowWay> ways;
    AddWays(level, level.Objects, ways);
    for (const auto& stage : level.Stages)
        AddWays(level, stage, ways);
    return ways;
}

float FromWay(const ArrowWay& way, Vec2 point) {
    const Vec2 along = way.To - way.From;
    const float lengthSquared = Dot(along, along);
    // Clamping keeps the nearest point between the ends: for a way from {0, 0} to {10, 0}, the
    // point {13, 4} gives t = 1 and a distance of 5. The length test avoids a division by zero.
    const float t = lengthSquared > 0 ? std::clamp(Dot(point - way.From, along) / lengthSquared, 0.f, 1.f) : 0.f;
    return Distance(point, way.From + along * t);
}

} // namespace gm::levels
