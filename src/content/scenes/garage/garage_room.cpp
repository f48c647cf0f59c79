/*
 * Builds the garage's room, its turntable and its lighting from simple solids. The functions in
 * models each shape one piece about its own origin; those in garage_room add the pieces under the
 * caller's root and set them in place. Fronts look toward -Z, save the side wall's, so what hangs
 * on the back wall is placed by subtracting from kWallZ. AddRoom, AddTurntableBase and AddAir do
 * not depend on one another's calls.
 */
#include "content/scenes/garage/garage_room.h"

#include "content/kit/model/builder.h"
#include "content/kit/model/model.h"
#include "content/kit/model/palette.h"
#include "content/kit/ui/kit.h"
#include "content/models/items/items.h"
#include "content/models/scenery/scenery_models.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"

namespace gm::models {
namespace {

constexpr Color kFloorA = Color::Hex(0x7686C4);
constexpr Color kFloorB = Color::Hex(0x8898D2);
constexpr Color kBrickA = Color::Hex(0xE8794E);
constexpr Color kBrickB = Color::Hex(0xF7A566);
constexpr Color kPillar = Color::Hex(0x3F5CA8);
constexpr Color kWainscot = Color::Hex(0x23A5B4);
constexpr Color kNeonBoard = Color::Hex(0x2C2260);
constexpr Color kNeon = Color::Hex(0xFF3DB4);
constexpr Color kPane = Color::Hex(0x9FE6FF);
constexpr float kWallZ = 8;      // the back wall, behind the turntable
constexpr float kSideWallX = 13; // the side walls, behind the gift-box and library corners

void Floor(Builder& m) {
    for (int i = 0; i < 14; ++i) {
        for (int j = 0; j < 9; ++j)
            m.Box({1.95f, 0.1f, 1.95f}, (i + j) % 2 ? kFloorA : kFloorB, 0.02f).At(i * 2 - 13.f, -0.05f, j * 2 - 7.f);
    }
}

// The backing's front is at z = 0 and the bricks stand 0.1 out of it, so its darker colour shows
// as mortar in the gaps of 0.08. Odd rows shift by half the pitch of 1.3.
void BrickWall(Builder& m) {
    m.Box({36, 12, 0.2f}, Color::Hex(0xA04A48), 0).At(0, 6, 0.1f);
    for (int row = 0; row < 14; ++row) {
        for (int i = 0; i < 22; ++i) {
            // Two bricks in five take the first colour, at other places from row to row: in row 0
            // bricks 0 and 3 (21 % 5 = 1), in row 1 brick 1 (10 % 5 = 0).
            const Color brick = (i * 7 + row * 3) % 5 < 2 ? kBrickA : kBrickB;
            m.Box({1.22f, 0.5f, 0.2f}, brick, 0.05f).At(i * 1.3f - 14 + (row % 2) * 0.65f, 2.4f + row * 0.58f, 0);
        }
    }
    for (int i = 0; i < 44; ++i)
        m.Box({0.62f, 2.1f, 0.25f}, i % 2 ? kWainscot : Color::Hex(0x1E97AA), 0.06f)
            .At(i * 0.66f - 14.5f, 1.05f, -0.05f);
    // The rail spans y = 2.04 to 2.26 and hides the seam between the panels' tops at 2.1 and the
    // lowest bricks at 2.15.
    m.Box({36, 0.22f, 0.45f}, kCream).At(0, 2.15f, -0.1f);
    for (const float x : {-5.2f, 5.2f, -11.5f, 11.5f}) {
        m.Box({0.7f, 10, 0.7f}, kPillar).At(x, 5, -0.4f);
        m.Box({0.78f, 1.9f, 0.78f}, kYellow).At(x, 0.95f, -0.4f);
    }
    for (const float x : {-8.3f, 8.3f}) {
        m.Box({4, 2.8f, 0.3f}, kCream).At(x, 4.4f, -0.1f);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 2; ++j)
                m.Box({1.12f, 1.15f, 0.1f}, kPane, 0.02f)
                    .At(x + i * 1.24f - 1.24f, 3.77f + j * 1.26f, -0.28f)
                    .Glow(0.6f);
        }
    }
}

// Laid out like BrickWall but along Z. Keep the rows' start and pitch and the rail's height the
// same in both, or the courses will not meet at the corners.
void SideWall(Builder& m) {
    m.Box({0.2f, 12, 26}, Color::Hex(0xA04A48), 0).At(0.22f, 6, 0); // behind the bricks, which face -X
    for (int row = 0; row < 14; ++row) {
        for (int i = 0; i < 20; ++i) {
            const Color brick = (i * 5 + row * 3) % 5 < 2 ? kBrickA : kBrickB;
            m.Box({0.2f, 0.5f, 1.22f}, brick, 0.05f).At(0, 2.4f + row * 0.58f, i * 1.3f - 12.5f + (row % 2) * 0.65f);
        }
    }
    for (int i = 0; i < 38; ++i)
        m.Box({0.25f, 2.1f, 0.62f}, i % 2 ? kWainscot : Color::Hex(0x1E97AA), 0.06f).At(0, 1.05f, i * 0.66f - 12.5f);
    m.Box({0.45f, 0.22f, 26}, kCream).At(0, 2.15f, 0);
}

// A low shelf for the boxes or the library's models.
void Stand(Builder& m) {
    m.Box({2.6f, 0.8f, 4.4f}, kPillar).At(0, 0.4f, 0);
    m.Box({2.8f, 0.14f, 4.6f}, kYellow).At(0, 0.87f, 0);
}

void NeonSign(Builder& m) {
    m.Box({6.4f, 1.25f, 0.2f}, kNeonBoard, 0.09f);
    m.Box({5.6f, 0.08f, 0.08f}, kNeon, 0.02f).At(0, 0.42f, -0.14f).Glow();
    m.Box({5.6f, 0.08f, 0.08f}, kNeon, 0.02f).At(0, -0.42f, -0.14f).Glow();
}

void WallPlan(Builder& m) {
    m.Box({2.1f, 1.6f, 0.08f}, kBlue, 0.02f);
    m.Torus(0.2f, 0.03f, kWhite).Turn(90, 0, 0).At(-0.5f, -0.3f, -0.06f).Glow();
    m.Torus(0.2f, 0.03f, kWhite).Turn(90, 0, 0).At(0.2f, -0.3f, -0.06f).Glow();
    m.Box({1.5f, 0.04f, 0.04f}, kWhite, 0).At(0, 0.1f, -0.06f).Glow();
}

void Toolbox(Builder& m) {
    m.Box({1.3f, 0.6f, 0.65f}, kRed).At(0, 0.3f, 0).Gloss();
    m.Box({1.36f, 0.12f, 0.7f}, Darker(kRed, 0.2f)).At(0, 0.48f, 0);
    m.Torus(0.25f, 0.05f, kSteel, 180).At(0, 0.6f, 0);
}

void Cabinet(Builder& m) {
    m.Box({3.2f, 1.6f, 1.2f}, kRed).At(0, 0.95f, 0).Gloss();
    m.Box({3.4f, 0.2f, 1.4f}, kWood).At(0, 1.82f, 0);
    for (int j = 0; j < 3; ++j) {
        for (const float x : {-0.78f, 0.78f})
            m.Box({0.7f, 0.07f, 0.1f}, kSteel).At(x, 0.5f + j * 0.46f, -0.62f);
    }
}

void TurntableBase(Builder& m) {
    // Repeated in TurntableTop: change both together, since the glowing ring shows only by the
    // 0.12 it reaches past the plate.
    constexpr float kRadius = 3.2f;
    m.Cylinder(kRadius + 0.3f, 0.16f, kIron).At(0, 0.08f, 0).Sides(64);
    m.Cylinder(kRadius + 0.12f, 0.1f, kTeal).At(0, 0.2f, 0).Sides(64).Glow(0.7f);
}

void TurntableTop(Builder& m) {
    constexpr float kRadius = 3.2f;
    // Sectors of 15 degrees, in two colours by turns. Adding 180 keeps the bearing within 0 to
    // 360: at x = z = 1 it is 225, sector 15, odd, so kTyre. Both 0 and 360 come out even, so the
    // seam does not show.
    const Paint hazard = Paint::ByFace([](Vec3 p) {
        const float bearing = std::atan2(p.x, p.z) / kDegToRad + 180;
        return ToInt(bearing / 15) % 2 == 0 ? kYellow : kTyre;
    });
    // The plate hangs below the node's origin, with its upper face at y = 0. The steel disc leaves
    // only the outer 0.55 of the stripes in view.
    m.Cylinder(kRadius, 0.28f, hazard).At(0, -0.14f, 0).Sides(64);
    m.Cylinder(kRadius - 0.55f, 0.06f, kSteel).At(0, 0.02f, 0).Sides(64);
    m.Around(16, [&] { m.Sphere(0.07f, kIron).At(0, 0.05f, kRadius - 0.75f); });
}

} // namespace
} // namespace gm::models

namespace gm::garage_room {

void AddRoom(Node& root) {
    models::Add(root, "floor", models::Floor, models::Detail::Fine);
    Node& wall = models::Add(root, "wall", models::BrickWall, models::Detail::Fine);
    wall.SetLocalPosition({0, 0, models::kWallZ});
    Node& sign = models::Add(root, "sign", models::NeonSign, models::Detail::Fine);
    // The sign spans x = -2 to 4.4 and the blueprint -4.55 to -2.45, so both fit between the
    // pillars at -5.2 and 5.2.
    sign.SetLocalPosition({1.2f, 4.55f, models::kWallZ - 0.3f});
    const ui::Element words = ui::WorldScreen(sign.AddChild("words", Vec3{0, 0, -0.2f}), {600, 110}, 5.6f, false);
    ui::Text(words, "CHOP & CHOMP", ui::text::Colored(78, Color::Hex(0xFFF0FB))).Width(580);
    models::Add(root, "blueprint", models::WallPlan, models::Detail::Fine)
        .SetLocalPosition({-3.5f, 4.2f, models::kWallZ - 0.2f});
    models::Add(root, "cabinet", models::Cabinet, models::Detail::Fine)
        .SetLocalPosition({3.6f, 0, models::kWallZ - 1.2f});
    models::Add(root, "toolbox", models::Toolbox, models::Detail::Fine).SetLocalPosition({-4.6f, 0, -3.1f});
    models::Add(root, "tyres", models::scenery::Tyres, models::Detail::Fine).SetLocalPosition({-6.2f, 0, 3.8f});
    models::Add(root, "barrels", models::scenery::Barrels, models::Detail::Fine).SetLocalPosition({5.8f, 0, 3.2f});
    models::Add(root, "crates", models::scenery::Crates, models::Detail::Fine).SetLocalPosition({-7.6f, 0, 5.5f});
    models::Add(root, "cones", models::scenery::Cones, models::Detail::Fine).SetLocalPosition({4.8f, 0, -3.4f});
    models::Add(root, "crates_right", models::scenery::Crates, models::Detail::Fine).SetLocalPosition({7.8f, 0, 5.8f});
    for (const float side : {-1.f, 1.f}) {
        Node& wall = models::Add(root, "side_wall", models::SideWall, models::Detail::Fine);
        wall.SetLocalPosition({side * models::kSideWallX, 0, -2});
        // The model's bricks face -X, into the room from the right; the left wall needs the half
        // turn.
        wall.SetLocalEuler({0, side > 0 ? 0.f : 180.f, 0});
        models::Add(root, "stand", models::Stand, models::Detail::Fine).SetLocalPosition({side * 11, 0, 1});
    }
    for (const float x : {-4.f, 4.f}) {
        AddDownLight(root.AddChild("lamp"), {x, 7, 0}, {Color::Hex(0xFFF1C8), 0.6f, 14, 70});
    }
}

Node& AddTurntableBase(Node& root) {
    models::Add(root, "base", models::TurntableBase, models::Detail::Fine);
    // At 0.52 the plate's underside is at 0.24, just inside the glowing ring, whose top is at
    // 0.25, so no gap opens. The top is not a child of the base, so turning the returned node
    // leaves the base still.
    Node& top = root.AddChild("top", Vec3{0, 0.52f, 0});
    models::Add(top, "plate", models::TurntableTop, models::Detail::Fine);
    return top;
}

void AddAir(Node& root) {
    Environment& air = root.AddChild("air").Add<Environment>();
    air.Sky = {Sky::Kind::Space, Color::Hex(0x4A5590), Color::Hex(0x7686C4), Color::Hex(0, 0)};
    air.Ambient = Color::Hex(0x9AA0D8);
    air.ShadowDistance = 24;
    air.OutlineWidth = 3;
    air.Pool.InnerRadius = 4;
    air.Pool.OuterRadius = 9.5f;
}

// Moves and turns the parent itself, so give it a node kept for the light, as AddRoom does with a
// new child for each lamp. The 90 degrees about X point the node's +Z straight down.
Light& AddDownLight(Node& parent, Vec3 at, const Spot& spot) {
    parent.SetLocalPosition(at);
    parent.SetLocalEuler({90, 0, 0});
    Light& light = parent.Add<Light>();
    light.Type = LightType::Spot;
    light.Color = spot.Tint;
    light.Intensity = spot.Intensity;
    light.Range = spot.Range;
    light.SpotAngle = spot.SpotAngle;
    return light;
}

} // namespace gm::garage_room
