#include "content/levels/scenery_placer.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "gameplay/game/layers.h"
#include "gameplay/game/widgets/rotator.h"

namespace gm::levels {
namespace {

using models::scenery::Body;
using models::scenery::Piece;

constexpr float kWallTop = 3; // higher boxes add nothing to what a car meets
constexpr Vec3 kTrunk{0.5f, 2, 0.5f};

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
        body.Add<BoxCollider>(kTrunk, Vec3::Up * (kTrunk.y / 2));
        return;
    }
    const Bounds bounds = models::scenery::ModelOf(piece).bounds();
    const float top = std::min(bounds.Max.y, kWallTop / scale);
    const Vec3 size{bounds.Size().x * 0.9f, top, bounds.Size().z * 0.9f};
    body.Add<BoxCollider>(size, Vec3{bounds.Center().x, top / 2, bounds.Center().z});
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
