/*
 * Turns the object entries of a level into nodes. PlaceAll hands each entry to PlaceEntry, which
 * finds its kind, reads its spots, yaw and options, and makes a Placement for each spot; PlaceOne
 * then sets up the node and runs the kind's Build. A "with" list comes back into PlaceEntry when
 * Build calls BuildContents, so nested objects follow the same rules. Keepouts and skipped kinds
 * gather in the placer over all calls, so the objects outside the stages and in them share one
 * placer.
 */
#include "content/levels/object_placer.h"

#include <algorithm>

#include "engine/core/log.h"

namespace gm::levels {
namespace {

// Members of an entry that the loader reads itself; the rest are the kind's options.
constexpr std::string_view kReserved[] = {"kind", "at", "yaw", "with"};

bool IsReserved(std::string_view name) {
    return std::ranges::find(kReserved, name) != std::end(kReserved);
}

// A sized object (a pond, a zone) keeps scenery off the whole of its rectangle, not only a circle round its middle:
// circles as wide as its short side run down its long side, close enough that they cover its corners too.
void KeepClear(std::vector<Keepout>& keepouts, const Placement& placement, Vec2 at, float radius) {
    if (!placement.Has("size")) {
        keepouts.push_back({at, radius});
        return;
    }
    const Vec2 size = placement.Pair("size", {});
    const bool wide = size.x >= size.y;
    // For a size of [20, 6], half is 3 and run is 10 - 3 = 7: how far the outermost circles'
    // centres lie from the middle, so that they end near the short sides.
    const float half = std::min(size.x, size.y) * 0.5f, run = std::max(size.x, size.y) * 0.5f - half;
    const float turn = placement.Yaw * kDegToRad;
    // The rectangle's own axes in the world, as [x, z]. At yaw 90 its x side points to [0, -1] and
    // its z side to [1, 0].
    const Vec2 east{std::cos(turn), -std::sin(turn)}, north{std::sin(turn), std::cos(turn)};
    const Vec2 along = wide ? east : north;
    // Rounded up so that neighbouring centres are at most `half` apart. A run of 7 with half 3
    // gives 3 steps, so 7 circles, 2.33 apart.
    const int steps = CeilToInt(run / half);
    for (int i = -steps; i <= steps; ++i) {
        // A square has no run and no steps: it gets one circle in the middle, and the test avoids
        // dividing by zero.
        const float offset = steps ? run * i / steps : 0;
        // 1.42 is just over the square root of 2, so the end circles reach the corners: with half
        // 3 a corner is 4.24 from the centre and the circle's radius is 4.26. A larger radius of
        // the kind wins.
        keepouts.push_back({at + along * offset, std::max(radius, half * 1.42f)});
    }
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined.empty() ? "none" : joined;
}

bool IsPair(const Json& value) {
    return value.What == Json::Kind::List && value.Items.size() == 2 && value.Items[0].What == Json::Kind::Number &&
           value.Items[1].What == Json::Kind::Number;
}

// Only for values that IsPair has accepted, as it indexes without a check.
Vec2 PairOf(const Json& value) {
    return {static_cast<float>(value.Items[0].Number), static_cast<float>(value.Items[1].Number)};
}

} // namespace

ObjectPlacer::ObjectPlacer(const LevelFile& level, std::shared_ptr<const Terrain> terrain, bool strict)
    : _level(level), _terrain(std::move(terrain)), _strict(strict) {}

void ObjectPlacer::PlaceAll(Node& parent, const std::vector<const Json*>& entries, int stage, std::string_view path) {
    for (size_t i = 0; i < entries.size(); ++i)
        PlaceEntry(parent, *entries[i], stage, fmt::format("{}[{}]", path, i));
}

float ObjectPlacer::RoadHeading(Vec2 spot) const {
    Vec2 nearest, ahead;
    _terrain->NearestOnRoad(spot, nearest, ahead);
    // x comes first because yaw is measured from the z axis: a road that runs along [0, 1] gives
    // 0, and one along [1, 0] gives 90.
    return std::atan2(ahead.x, ahead.y) * kRadToDeg;
}

void ObjectPlacer::WarnOfSkipped() const {
    // One warning for each unknown kind, however many entries use it, with the place of the first.
    for (const Skip& skip : _skips) {
        Log::Warning("{}: there is no object kind \"{}\" yet; {} entries of it are left out", skip.FirstPlace,
                     skip.Kind, skip.Count);
    }
}

void ObjectPlacer::PlaceEntry(Node& parent, const Json& entry, int stage, const std::string& path) {
    // "kind" is known to be a text here: ReadObjects checks it for listed entries, and
    // BuildContents for nested ones.
    const std::string& name = entry.Find("kind")->Text;
    const ObjectKind* kind = FindObjectKind(name);
    if (!kind) {
        if (_strict) {
            throw StartupError(fmt::format("{}: there is no object kind \"{}\" (there are: {})",
                                           _level.Where(entry, path), name, JoinNames(ObjectKindNames())));
        }
        // Counted by entry, not by spot: an entry with five points adds 1. Its options and its
        // "with" list are not looked at.
        const auto same = std::ranges::find(_skips, name, &Skip::Kind);
        if (same == _skips.end())
            _skips.push_back({name, _level.Where(entry, path), 1});
        else
            ++same->Count;
        ++_skipped;
        return;
    }
    const std::vector<Vec2> spots = ObjectSpots(_level, entry, path);
    // Either a number of degrees or the word "road". The heading is then taken at each spot, so a
    // row along a bend turns with it.
    const Json* yaw = entry.Find("yaw");
    const bool alongRoad = yaw && yaw->What == Json::Kind::Text && yaw->Text == "road";
    if (yaw && yaw->What != Json::Kind::Number && !alongRoad)
        throw StartupError(fmt::format("{}: \"yaw\" must be a number, or \"road\" to follow the nearest road",
                                       _level.Where(*yaw, path)));
    const Json* contents = entry.Find("with");
    if (contents && contents->What != Json::Kind::List)
        throw StartupError(fmt::format("{}: \"with\" must be a list of objects", _level.Where(*contents, path)));

    for (int i = 0; i < std::ssize(spots); ++i) {
        Placement placement{.Kind = name,
                            .Position = _terrain->OnGround(spots[i]),
                            .Yaw = alongRoad ? RoadHeading(spots[i]) : (yaw ? static_cast<float>(yaw->Number) : 0),
                            .Index = i,
                            .Count = static_cast<int>(spots.size()),
                            .Stage = stage,
                            .Place = _level.Where(entry, path),
                            .Options = OptionsOf(entry, *kind, path)};
        // The function holds its own share of the terrain and not the placer, so it still works if
        // a component keeps it after the build.
        const std::shared_ptr<const Terrain> terrain = _terrain;
        placement.GroundHeight = [terrain](Vec2 point) { return terrain->Height(point); };
        // Has to come before the placement is moved from on the next line. Nested objects pass
        // through here as well, so they get keepouts of their own.
        KeepClear(_keepouts, placement, spots[i], kind->Radius);
        PlaceOne(parent, *kind, std::move(placement), contents);
    }
}

void ObjectPlacer::PlaceOne(Node& parent, const ObjectKind& kind, Placement placement, const Json* contents) {
    // Without "with", BuildContents stays the default that does nothing, so a Build can call it
    // either way.
    if (contents) {
        const int stage = placement.Stage;
        const std::string path = placement.Place;
        // Holds the placer and a pointer into the document, so it must be called while both exist,
        // as during Build. Stage and path are copied, since the placement is gone once PlaceOne
        // returns.
        placement.BuildContents = [this, contents, stage, path](Node& below) {
            for (size_t i = 0; i < contents->Items.size(); ++i) {
                const Json& item = contents->Items[i];
                // The level reader does not look inside "with", so the check it makes on listed
                // entries is made here for nested ones.
                if (!item.Find("kind") || item.Find("kind")->What != Json::Kind::Text)
                    throw StartupError(fmt::format("{}.with[{}]: needs \"kind\"", path, i));
                PlaceEntry(below, item, stage, fmt::format("with[{}]", i));
            }
        };
    }
    // The child count, taken before the node is added, numbers the siblings: the first child of a
    // group may be "press_0".
    Node& node = parent.AddChild(fmt::format("{}_{}", placement.Kind, parent.ChildCount()));
    // Set in the world and not relative to the parent, so that nested objects land at their own
    // "at" wherever their holder stands.
    node.SetPosition(placement.Position);
    const Quat upright = Quat::Euler(0, placement.Yaw, 0);
    // Only a kind with a plate tilts with the ground; the rest stand upright on a slope.
    node.SetRotation(kind.Plate > 0 ? _terrain->Turn(placement.Position.XZ(), placement.Yaw) : upright);
    kind.Build(node, placement);
}

Json ObjectPlacer::OptionsOf(const Json& entry, const ObjectKind& kind, const std::string& path) const {
    Json options{.What = Json::Kind::Object, .Line = entry.Line};
    for (const Json& member : entry.Items) {
        if (IsReserved(member.Name))
            continue;
        // An unknown option throws whether or not the build is strict, so a misspelt name is not
        // quietly ignored.
        if (std::ranges::find(kind.Options, member.Name) == kind.Options.end()) {
            throw StartupError(fmt::format("{}: \"{}\" takes no option \"{}\" (it takes: {})",
                                           _level.Where(member, path), entry.Find("kind")->Text, member.Name,
                                           JoinNames(kind.Options)));
        }
        options.Items.push_back(member);
    }
    return options;
}

std::vector<Vec2> ObjectSpots(const LevelFile& level, const Json& entry, std::string_view path) {
    const Json* at = entry.Find("at");
    if (!at)
        throw StartupError(fmt::format("{}: needs \"at\", a point [x, z] or a list of them", level.Where(entry, path)));
    // [12, -4] is one spot. [[0, 0], [4, 0]] fails this test, as its items are lists, and gives
    // two spots below.
    if (IsPair(*at))
        return {PairOf(*at)};
    std::vector<Vec2> spots;
    // An empty list is refused, so a caller gets at least one spot or an exception.
    if (at->What == Json::Kind::List && !at->Items.empty() && std::ranges::all_of(at->Items, IsPair)) {
        for (const Json& item : at->Items)
            spots.push_back(PairOf(item));
        return spots;
    }
    throw StartupError(fmt::format("{}: \"at\" must be a point [x, z] or a list of them", level.Where(*at, path)));
}

} // namespace gm::levels
