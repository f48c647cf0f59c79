#pragma once

#include <memory>

#include "content/levels/level_file.h"
#include "content/levels/object_kinds.h"
#include "content/levels/terrain.h"

namespace gm::levels {

// A spot that scattered scenery keeps clear of.
struct Keepout {
    Vec2 At;
    float Radius;
};

// Where an entry of the file puts its objects: "at" is one point [x, z], or a list of them for a row of the same thing.
std::vector<Vec2> ObjectSpots(const LevelFile& level, const Json& entry, std::string_view path);

// Puts a level's objects down through their kinds.
class ObjectPlacer {
public:
    // Strict, a kind that is not registered is an error; otherwise it is skipped with a warning.
    ObjectPlacer(const LevelFile& level, std::shared_ptr<const Terrain> terrain, bool strict);

    // The entries of one list of the file, "objects" or "stages[2].objects". Stage 0 is outside the stages.
    void PlaceAll(Node& parent, const std::vector<const Json*>& entries, int stage, std::string_view path);

    std::vector<Keepout>& keepouts() { return _keepouts; }
    int Skipped() const { return _skipped; }
    // One warning for each kind that was left out, once everything is placed.
    void WarnOfSkipped() const;

private:
    void PlaceEntry(Node& parent, const Json& entry, int stage, const std::string& path);
    void PlaceOne(Node& parent, const ObjectKind& kind, Placement placement, const Json* contents);
    // Degrees, along the road nearest to the spot: a gate across it, a car driving down it.
    float RoadHeading(Vec2 spot) const;
    Json OptionsOf(const Json& entry, const ObjectKind& kind, const std::string& path) const;

    const LevelFile& _level;
    std::shared_ptr<const Terrain> _terrain;
    bool _strict;
    struct Skip {
        std::string Kind, FirstPlace;
        int Count = 0;
    };

    std::vector<Keepout> _keepouts;
    std::vector<Skip> _skips;
    int _skipped = 0;
};

} // namespace gm::levels
