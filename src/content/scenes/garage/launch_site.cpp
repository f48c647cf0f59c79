#include "content/scenes/garage/launch_site.h"

#include "content/kit/model/builder.h"
#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/models/scenery/catalogue.h"

namespace gm::launch_site {
namespace {

using namespace models;

constexpr float kApronRadius = 11;
constexpr float kGroundRadius = 90;
constexpr Color kConcrete = Color::Hex(0xD5D3E6);
constexpr Color kSeam = Color::Hex(0xB3B1CE);

// Grass out to the woods, a concrete apron round the pad with a painted ring, and a road out to the hangar.
void Ground(models::Builder& m) {
    m.Cylinder(kGroundRadius, 0.4f, palette::kGrass).At(0, -0.22f, 0).Sides(64).Matte().Decal();
    m.Cylinder(kApronRadius, 0.4f, kConcrete).At(0, -0.2f, 0).Sides(48).Matte().Ink(0.4f).FootShade(0);
    m.Torus(kApronRadius - 1.2f, 0.12f, palette::kYellow).Scale(1, 0.05f, 1).At(0, 0.01f, 0).Matte().Decal();
    m.Torus(4.2f, 0.1f, kSeam).Scale(1, 0.05f, 1).At(0, 0.01f, 0).Matte().Decal();
    m.Box({5, 0.4f, 30}, kConcrete, 0).At(-12, -0.21f, 22).Turn(0, -25, 0).Matte().FootShade(0);
}

// The service tower beside the rocket: a lattice of girders, a deck at the top, and an arm that reaches to the nose.
void Tower(models::Builder& m) {
    constexpr float kHeight = 5.8f;
    constexpr float kHalf = 0.5f;
    m.Around(4, [&] {
        m.Box({0.16f, kHeight, 0.16f}, palette::kOrange).At(kHalf, kHeight / 2, kHalf);
        m.Row(7, {0, 0.5f, kHalf}, {0, kHeight - 0.5f, kHalf},
              [&](Vec3 at) { m.Box({1.3f, 0.08f, 0.08f}, palette::kYellow).Turn(0, 0, 40).At(at).Thin(); });
    });
    m.Box({1.5f, 0.18f, 1.5f}, palette::kIron).At(0, kHeight, 0);
    m.Box({1.3f, 0.9f, 1.3f}, palette::kSteel).At(0, kHeight + 0.55f, 0);
    m.Box({1.36f, 0.3f, 1.36f}, palette::kGlass).At(0, kHeight + 0.6f, 0).Gloss();
    m.Cylinder(0.05f, 0.8f, palette::kIron).At(0, kHeight + 1.4f, 0).Thin();
    m.Sphere(0.16f, palette::kRed).At(0, kHeight + 1.85f, 0).Glow().Sides(12);
    for (const float y : {2.6f, 4.4f}) {
        m.Box({2.8f, 0.16f, 0.4f}, palette::kSteel).At(1.9f, y, 0);
        m.Box({0.2f, 0.5f, 0.5f}, palette::kRed).At(3.3f, y, 0);
    }
    m.Box({1.6f, 0.3f, 1.6f}, palette::kIron).At(0, 0.15f, 0);
}

// A floodlight on a mast, its lamps turned toward the pad. Shorter than the tower, so that in the close view it stands
// behind the rocket rather than over it.
void Floodlight(models::Builder& m) {
    constexpr float kMast = 3.2f; // m
    m.Cylinder(0.08f, kMast, palette::kIron).At(0, kMast / 2, 0);
    m.Box({0.9f, 0.42f, 0.22f}, palette::kSteel).At(0, kMast + 0.15f, 0);
    m.Row(3, {-0.28f, kMast + 0.15f, 0.12f}, {0.28f, kMast + 0.15f, 0.12f},
          [&](Vec3 at) { m.Disc(0.12f, palette::kCream).AlongZ().At(at).Glow().Ink(0); });
}

struct Prop {
    const char* Model;
    Vec3 At;
    float Yaw = 0;
    float Scale = 1;
};

// Behind the pad and to its sides, as the cameras look at it along +Z; the near corners stay clear for the panels.
constexpr Prop kProps[] = {
    {"warehouse", {-16, 0, 20}, 200, 1.3f},
    {"observatory", {13, 0, 21}, 160, 1.2f},
    {"water_tower", {25, 0, 30}, 0, 1.3f},
    {"crane", {-28, 0, 32}, 60, 1.2f},
    {"container", {7.5f, 0, 9}, 80},
    {"container", {9.6f, 0, 10}, 95},
    {"barrels", {-6.5f, 0, 6.5f}, 20},
    {"crates", {-8.4f, 0, 5}, 70},
    {"barrels", {5.6f, 0, 12.5f}, 130},
    {"crates", {-5, 0, 11}, 10},
    {"cones", {-5.5f, 0, -2}, 0},
    {"cones", {6.2f, 0, -3}, 40},
    {"bollards", {-3.4f, 0, -5}, 90},
    {"barrier", {-9, 0, 17}, 30, 1.4f},
    {"lamp", {-9, 0, 13}, 0},
    {"signpost", {-9.5f, 0, -4}, 150},
    {"silo", {-30, 0, 12}, 0, 1.2f},
    {"oil_derrick", {32, 0, 14}, 20},
    {"house_cream", {22, 0, 44}, 190},
    {"windmill", {-40, 0, 46}, 150, 1.3f},
};

// Woods on the horizon: trees and rocks on a ring, each at its own spacing so the ring does not look laid out.
constexpr const char* kWoods[] = {"pine", "tree", "tree_deep", "pine", "boulder", "bush", "tree_lime", "pine"};
constexpr int kWoodsCount = 56;

void AddPiece(Node& parent, const char* name, Vec3 at, float yaw, float scale) {
    const auto* piece = scenery::FindPiece(name);
    if (!piece) {
        Log::Error("the launch site has no scenery piece \"{}\"", name);
        return;
    }
    Node& node = Add(parent, name, scenery::ModelOf(*piece));
    node.SetLocalPosition(at);
    node.SetLocalEuler({0, yaw, 0});
    node.SetLocalScale(scale);
}

void AddWoods(Node& parent) {
    for (int i = 0; i < kWoodsCount; ++i) {
        const float bearing = (360.f * i + 97.f * (i % 5)) / kWoodsCount * kDegToRad;
        const float distance = 42 + 9 * ((i * 37) % 11) / 10.f;
        const Vec3 at{std::sin(bearing) * distance, 0, std::cos(bearing) * distance};
        AddPiece(parent, kWoods[i % std::size(kWoods)], at, i * 53.f, 1.2f + 0.4f * ((i * 7) % 5) / 4.f);
    }
}

} // namespace

Node& AddLaunchSite(Node& root) {
    Node& site = root.AddChild("launch_site");
    Add(site, "ground", Ground);
    // Behind the pad on the left, clear of the delivery arm on the right and of the car that watches the launch.
    Node& tower = Add(site, "tower", Tower, Detail::Fine);
    tower.SetLocalPosition({-3.2f, 0, 4.2f});
    tower.SetLocalEuler({0, 53, 0}); // the arms reach for the rocket
    for (const float x : {-9.f, 9.f}) {
        Node& light = Add(site, "floodlight", Floodlight);
        light.SetLocalPosition({x, 0, 10});
        light.SetLocalEuler({0, x < 0 ? 135.f : 225.f, 0});
    }
    for (const Prop& prop : kProps)
        AddPiece(site, prop.Model, prop.At, prop.Yaw, prop.Scale);
    AddWoods(site);
    return site;
}

} // namespace gm::launch_site
