#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/scene/node.h"

namespace gm {

struct NavMeshSettings {
    LayerMask Ground = kAllLayers; // colliders that can be driven on
    LayerMask Obstacles = 0;       // colliders that are only in the way
    float AgentRadius = 1.5f;      // how far paths keep from obstacles and edges
    float AgentHeight = 1.5f;
    float MaxClimb = 0.4f;
    float MaxSlope = 35; // degrees
    float CellSize = 0.5f;
};

struct NavPath {
    std::vector<Vec3> Corners; // the first is the start; both ends are snapped to the mesh
    bool IsComplete = false;   // if not, it ends as near to the goal as one can get
};

// Where cars can drive. Add it to a level's root once the colliders are there, and call Bake. It answers the queries
// below while it is live.
class NavMesh : public PassiveComponent {
public:
    NavMesh();
    ~NavMesh() override;

    // From the solid colliders at and below this node that have no dynamic body and are switched on, on switched-on
    // nodes. May be called in a Builder. Logs an error when it finds no ground.
    void Bake(const NavMeshSettings& settings);

    // False, with no corners, when there is no mesh or either end is far from it. `path` keeps its memory.
    static bool CalculatePath(Vec3 from, Vec3 to, NavPath& path);
    // The nearest point of the mesh within `radius`.
    static std::optional<Vec3> SamplePosition(Vec3 point, float radius);

private:
    struct Baked;

    static Baked* Current();
    void OnEnable() override;

    std::unique_ptr<Baked> _baked;
};

} // namespace gm
