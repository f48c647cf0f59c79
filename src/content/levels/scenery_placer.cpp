#include "content/levels/scenery_placer.h"

#include <algorithm>
#include <map>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/game/layers.h"
#include "gameplay/game/widgets/rotator.h"

namespace gm::levels {
namespace {

using models::scenery::Body;
using models::scenery::Piece;

constexpr float kWallTop = 3; // higher boxes add nothing to what a car meets
constexpr float kTrunkRadius = 0.28f, kTrunkTop = 2;

constexpr float kCarReach = 1.6f; // units up from the ground: what a car can touch
constexpr float kSunk = 0.3f;     // below the foot, so that no car finds a lip to climb on sloping ground

// The outline that a car meets: what the model holds within its reach, seen from above. Eaves, sails and canopies
// overhang it out of a car's way, and a round thing stays round.
std::vector<Vec2> OutlineAtCarHeight(const models::Model& model) {
    const MeshPtr& mesh = model.mesh();
    std::vector<Vec2> low;
    for (const Vertex& vertex : mesh->Vertices) {
        if (vertex.Position.y < kCarReach)
            low.push_back(vertex.Position.XZ());
    }
    return ConvexHull(std::move(low));
}

// An upright prism on the outline, from below the foot up to a wall's height.
CollisionMesh FootprintOf(const Piece& piece, float scale) {
    static std::map<const Piece*, std::vector<Vec2>> outlines;
    const models::Model& model = models::scenery::ModelOf(piece);
    auto found = outlines.find(&piece);
    if (found == outlines.end())
        found = outlines.emplace(&piece, OutlineAtCarHeight(model)).first;
    const std::vector<Vec2>& rim = found->second;
    const float top = std::min(model.bounds().Max.y, kWallTop / scale), bottom = -kSunk / scale;
    CollisionMesh prism;
    const auto at = [&](size_t i, float height) { return Vec3{rim[i % rim.size()].x, height, rim[i % rim.size()].y}; };
    for (size_t i = 0; i < rim.size(); ++i)
        prism.AddQuad(at(i, bottom), at(i + 1, bottom), at(i + 1, top), at(i, top));
    for (size_t i = 1; i + 1 < rim.size(); ++i)
        prism.AddTriangle(at(0, top), at(i, top), at(i + 1, top));
    return prism;
}

std::string PieceNames() {
    std::string names;
    for (const Piece& piece : models::scenery::Pieces())
        names += (names.empty() ? "" : ", ") + std::string(piece.Name);
    return names;
}

// A windmill's sails turn slowly. Its renderer then follows them, so it is not static scenery.
void SpinSails(Node& node, const models::Model& model) {
    if (!model.FindJoint("sails"))
        return;
    auto& spin = models::PartOf(node, "sails").Add<Rotator>();
    spin.RotateZ = true;
    spin.SpeedMin = 0.5f;
    spin.SpeedMax = 0.8f;
    spin.NeedOffAfterFinishGame = false;
}

void PlaceOne(Node& parent, const Piece& piece, Vec3 foot, float yaw, float scale) {
    Node& node = parent.AddChild(std::string(piece.Name), foot);
    node.SetLocalEuler({0, yaw, 0});
    node.SetLocalScale(scale);
    const models::Model& model = models::scenery::ModelOf(piece);
    model.BuildOn(node);
    AddBody(node, piece, scale);
    SpinSails(node, model);
}

// Copies end to end along a line, turned to run along it: fences, barriers.
void PlaceRow(Node& parent, const Piece& piece, const PieceSpec& spec, const Terrain& terrain,
              std::vector<Keepout>& keepouts) {
    const Vec2 from = spec.At, to = *spec.To;
    const float length = models::scenery::ModelOf(piece).bounds().Size().x * spec.Scale * 0.96f;
    const int count = std::max(1, RoundToInt(Distance(from, to) / length));
    const float yaw = std::atan2(to.y - from.y, to.x - from.x) * -kRadToDeg;
    for (int i = 0; i < count; ++i) {
        const Vec2 spot = Lerp(from, to, (i + 0.5f) / count);
        PlaceOne(parent, piece, terrain.OnGround(spot), yaw + spec.Yaw, spec.Scale);
        keepouts.push_back({spot, length * 0.5f});
    }
}

void PlaceList(Node& parent, const LevelFile& level, const Terrain& terrain, const std::vector<PieceSpec>& pieces,
               std::string_view list, std::vector<Keepout>& keepouts) {
    for (size_t i = 0; i < pieces.size(); ++i) {
        const PieceSpec& spec = pieces[i];
        const Piece& piece = PieceFor(level, spec.Model, spec.Line, fmt::format("{}[{}]", list, i));
        if (spec.To) {
            PlaceRow(parent, piece, spec, terrain, keepouts);
            continue;
        }
        PlaceOne(parent, piece, terrain.OnGround(spec.At), spec.Yaw, spec.Scale);
        keepouts.push_back({spec.At, piece.Radius * spec.Scale});
    }
}

} // namespace

const Piece& PieceFor(const LevelFile& level, std::string_view name, int line, std::string_view path) {
    if (const Piece* piece = models::scenery::FindPiece(name))
        return *piece;
    throw StartupError(fmt::format("{}:{}: {}: there is no scenery \"{}\" (there are: {})", level.File, line, path,
                                   name, PieceNames()));
}

void AddBody(Node& node, const Piece& piece, float scale) {
    if (piece.Stops == Body::None)
        return;
    Node& body = node.AddChild("body");
    body.SetLayer(Layers::kWall);
    body.SetTag(Tags::kStaticObject);
    if (piece.Stops == Body::Trunk) {
        // Round, so that a car pressed against it slides off to whichever side it steers.
        const float height = kTrunkTop + kSunk + kTrunkRadius;
        body.Add<CapsuleCollider>(kTrunkRadius, height, Vec3::Up * (height / 2 - kSunk - kTrunkRadius));
        return;
    }
    body.Add<MeshCollider>(FootprintOf(piece, scale), MeshCollider::Fit::Hull);
}

const MaterialPtr& SeeThroughScenery() {
    static const MaterialPtr material = [] {
        MaterialPtr made = Material::Toon();
        made->SeeThrough = true;
        return made;
    }();
    return material;
}

void MakeSeeThrough(Node& node) {
    for (const Ref<MeshRenderer>& renderer : node.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        std::vector<MaterialPtr> materials = renderer->Materials();
        for (MaterialPtr& material : materials) {
            if (!material || material == Material::Default())
                material = SeeThroughScenery();
        }
        if (materials.empty())
            materials.push_back(SeeThroughScenery());
        renderer->SetMaterials(std::move(materials));
    }
}

void MarkStaticButMoving(Node& land) {
    MarkStatic(land);
    for (const Ref<Rotator>& spin : land.GetAllInChildren<Rotator>(Include::Inactive)) {
        if (const Ref<MeshRenderer> renderer = spin->node().GetInParents<MeshRenderer>())
            renderer->SetStatic(false);
    }
}

void PlacePieces(Node& parent, const LevelFile& level, const Terrain& terrain, std::vector<Keepout>& keepouts) {
    Node& landmarks = parent.AddChild("landmarks");
    Node& scenery = parent.AddChild("scenery");
    PlaceList(landmarks, level, terrain, level.Landmarks, "landmarks", keepouts);
    PlaceList(scenery, level, terrain, level.Scenery, "scenery", keepouts);
    MakeSeeThrough(landmarks);
    MakeSeeThrough(scenery);
}

} // namespace gm::levels
