/*
 * Breaks a car's drawing into loose meshes for its wreck. Shapes are sorted into pieces by the
 * node they hang from, the shell is torn in two at the waist, and the pieces are centred on
 * themselves. The result is cached by car name and shared by the wrecks of that car, until
 * LetGoOfUnusedScraps finds that nobody else holds the meshes.
 */
#include "content/models/cars/car_scraps.h"

#include "content/kit/model/bake.h"
#include "content/models/cars/car_parts.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/node.h"

#include <algorithm>
#include <map>

namespace gm::models {

namespace {

constexpr const char* kShell = "shell";
constexpr int kMostAxles = 2;
constexpr float kSmallestScrap = 0.55f; // corner to corner
constexpr float kWaist = 0.5f;          // as a share of the car's height
constexpr float kShellShrink = 0.7f;    // a full-sized shell would look like a car that is still there

struct Scrap {
    std::string Name;
    MeshPtr Mesh;
    Bounds Place;
};

void Cog(Builder& m) {
    m.Extrude(StarOutline(7, 0.3f, 0.2f), 0.1f, kBrass, 0).Gloss();
    m.Cylinder(0.09f, 0.16f, kIron).AlongZ().Thin();
}

void Spring(Builder& m) {
    constexpr int kPoints = 11;
    Path coil;
    // Eleven points a quarter turn apart make two and a half turns, rising 0.5 in all.
    for (int i = 0; i < kPoints; ++i)
        coil.push_back({0.13f * CosDeg(90.f * i), 0.05f * i, 0.13f * SinDeg(90.f * i)});
    m.Tube(coil, 0.04f, kSteel).Sides(4).Thin();
}

// The name of the piece that a shape ends up in; empty for a shape that just vanishes.
std::string PieceOf(const Blueprint& car, const Shape& shape) {
    // Climbs from the shape's own joint towards the root, and the first known name wins. Eyes and
    // lids thus go with the upper jaw, and whatever meets no such name belongs to the shell.
    for (int index = shape.Part; index > 0; index = car.Joints[index].Parent) {
        const std::string& name = car.Joints[index].Name;
        if (name == part::kUpperJaw || name == part::kLowerJaw || name == part::kRoller)
            return name;
        if (name.starts_with(part::kWheel))
            return name[part::kWheel.size() + 1] - '0' <= kMostAxles ? name : "";
    }
    return kShell;
}

// Takes the largest shape above the waist out of the shell, with all that clings to it up there.
Mesh TearOffTop(std::vector<Mesh>& shell, float waist) {
    const auto sizeAboveWaist = [&](const Mesh& shape) {
        const Bounds bounds = shape.ComputeBounds();
        return bounds.Center().y > waist ? bounds.Size().Length() : 0;
    };
    Mesh top;
    auto next = std::ranges::max_element(shell, {}, sizeAboveWaist);
    while (next != shell.end() && sizeAboveWaist(*next) > 0) {
        top.Append(*next);
        shell.erase(next);
        const Bounds torn = top.ComputeBounds(), reach = Bounds::Around(torn.Center(), torn.Size() * 1.1f);
        // Searched afresh, since the erase has made the old iterator invalid.
        next = std::ranges::find_if(shell, [&](const Mesh& shape) {
            return sizeAboveWaist(shape) > 0 && reach.Intersects(shape.ComputeBounds());
        });
    }
    return top;
}

std::map<std::string, Mesh> SplitIntoPieces(const CarModel& car) {
    const Blueprint& blueprint = car.Model.blueprint();
    std::map<std::string, Mesh> pieces;
    std::vector<Mesh> shell;
    for (const Shape& shape : blueprint.Shapes) {
        const std::string piece = PieceOf(blueprint, shape);
        // Shell shapes are baked one by one so that TearOffTop can choose among them; other pieces
        // are merged at once. Vanishing shapes gather under the empty name, which Shatter skips.
        BakeShape(shape, Detail::Light, piece == kShell ? shell.emplace_back() : pieces[piece]);
    }
    pieces["shell_top"] = TearOffTop(shell, car.Model.bounds().Max.y * kWaist);
    for (const Mesh& shape : shell)
        pieces[kShell].Append(shape);
    return pieces;
}

// Moves the mesh so that its centre is the origin, and keeps its spot in the car in Place. Both
// shell halves shrink about their own centres: a length of 2 becomes 1.4, in the same spot.
Scrap Centred(std::string name, const Mesh& mesh, Vec3 offset = {}) {
    const float scale = name.starts_with(kShell) ? kShellShrink : 1;
    const Bounds bounds = mesh.ComputeBounds();
    Mesh centred;
    centred.Vertices = mesh.Vertices;
    centred.Indices = mesh.Indices;
    for (Vertex& vertex : centred.Vertices) {
        vertex.Position = (vertex.Position - bounds.Center()) * scale;
        // The piece hangs from a single node, so the car's bone numbers no longer apply.
        vertex.Bone = 0;
    }
    return {std::move(name), Share(std::move(centred)),
            Bounds::Around(bounds.Center() + offset, bounds.Size() * scale)};
}

std::vector<Scrap> Shatter(const CarModel& car) {
    std::vector<Scrap> scraps;
    for (const auto& [name, mesh] : SplitIntoPieces(car)) {
        if (!name.empty() && mesh.ComputeBounds().Size().Length() > kSmallestScrap)
            scraps.push_back(Centred(name, mesh));
    }
    const Vec3 corner = car.Hull.Max;
    // Added without the size test, so the list is never empty; ScrapsOf takes an empty list to
    // mean "not made yet".
    scraps.push_back(Centred("cog", *Model::Of(Cog).mesh(), {corner.x * 0.8f, corner.y + 0.3f, 0}));
    scraps.push_back(Centred("spring", *Model::Of(Spring).mesh(), {-corner.x * 0.8f, corner.y + 0.1f, 0}));
    return scraps;
}

std::map<std::string, std::vector<Scrap>>& ScrapsByCar() {
    static std::map<std::string, std::vector<Scrap>> scrapsByCar;
    return scrapsByCar;
}

const std::vector<Scrap>& ScrapsOf(const CarModel& car) {
    std::vector<Scrap>& scraps = ScrapsByCar()[car.Name];
    if (scraps.empty())
        scraps = Shatter(car);
    return scraps;
}

} // namespace

std::vector<ScrapPiece> AddScraps(Node& container, const CarModel& car) {
    std::vector<ScrapPiece> pieces;
    for (const Scrap& scrap : ScrapsOf(car)) {
        Node& root = container.AddChild("scrap_" + scrap.Name, scrap.Place.Center());
        Node& art = root.AddChild("art");
        art.Add<MeshRenderer>(scrap.Mesh);
        pieces.push_back({&root, &art, scrap.Place.Size()});
    }
    return pieces;
}

void LetGoOfUnusedScraps() {
    std::erase_if(ScrapsByCar(), [](const auto& car) {
        // A count of 1 means that only the cache holds the mesh. One piece still in use keeps the
        // car's whole set.
        return std::ranges::all_of(car.second, [](const Scrap& scrap) { return scrap.Mesh.use_count() == 1; });
    });
}

} // namespace gm::models
