/*
 * Computes flat outlines and a spiral path, and adds small groups of shapes to a model being
 * built. Mirrored outlines are listed as a right half at unit size, completed by Symmetric and
 * then enlarged by Scaled. The assemblies write straight into the caller's Builder; those that
 * return a Shape& let the caller chain further settings onto the shape just added. Pipe and Lens
 * build on Collar, and DuctedFan on Propeller. ById serves the functions that look up a model by
 * number.
 */
#include "content/models/items/fittings.h"

#include <stdexcept>

namespace gm::models::items {
namespace {

Outline Scaled(Outline outline, float factor) {
    for (Vec2& point : outline)
        point *= factor;
    return outline;
}

// Completes an outline from its right half, which runs from one point on the axis to another.
Outline Symmetric(Outline half) {
    // Both end points lie on the axis, so they are skipped rather than doubled: the chevron's 4
    // points become 6. Going backwards keeps the outline running one way round. At least two
    // points are needed, since size() - 2 is unsigned.
    for (size_t i = half.size() - 2; i > 0; --i)
        half.push_back({-half[i].x, half[i].y});
    return half;
}

} // namespace

Outline BoltOutline(float radius) {
    return Scaled({{-0.42f, 0.95f},
                   {0.24f, 0.95f},
                   {0.58f, -0.18f},
                   {0.1f, -0.18f},
                   {0.32f, -1},
                   {-0.62f, 0.26f},
                   {-0.14f, 0.26f}},
                  radius);
}

Outline HeartOutline(float radius) {
    Outline half{{0, -0.92f}, {0.3f, -0.72f}, {0.62f, -0.42f}};
    for (const Vec2 point : Arc(0.55f, -35, 140, 8))
        half.push_back(Vec2{0.45f, 0.32f} + point);
    // The arc ends at x = 0.45 + 0.55 * cos 140, about 0.03, but Symmetric needs its last point on
    // the axis.
    half.back().x = 0;
    return Scaled(Symmetric(half), radius);
}

Outline FlameOutline(float radius) {
    return Scaled({{0, -1},
                   {0.45f, -0.86f},
                   {0.72f, -0.42f},
                   {0.62f, 0.3f},
                   {0.36f, 0.05f},
                   {0.2f, 0.56f},
                   {-0.14f, 1},
                   {-0.3f, 0.48f},
                   {-0.64f, 0},
                   {-0.72f, -0.46f},
                   {-0.45f, -0.86f}},
                  radius);
}

Outline CrossOutline(float radius) {
    constexpr float kArm = 0.36f;
    return Scaled(
        Symmetric({{0, 1}, {kArm, 1}, {kArm, kArm}, {1, kArm}, {1, -kArm}, {kArm, -kArm}, {kArm, -1}, {0, -1}}),
        radius);
}

Outline ChevronOutline(float radius) {
    return Scaled(Symmetric({{0, 0.65f}, {1, -0.1f}, {1, -0.7f}, {0, 0.02f}}), radius);
}

Outline CardOutline(float width, float height, float rounding) {
    Outline card;
    for (const float quarter : {0.f, 90.f, 180.f, 270.f}) {
        // At 45 degrees into a quarter neither sine nor cosine is zero, so both signs are clear. A
        // 0.26 by 0.3 card with rounding 0.08 gets centres at x = +-0.05, y = +-0.07. The rounding
        // must not exceed half the shorter side, because copysign drops the sign of a negative
        // inset.
        const Vec2 centre{std::copysign(width / 2 - rounding, CosDeg(quarter + 45)),
                          std::copysign(height / 2 - rounding, SinDeg(quarter + 45))};
        for (const Vec2 point : Arc(rounding, quarter, quarter + 90, 4))
            card.push_back(centre + point);
    }
    return card;
}

void Pipe(Builder& m, Vec3 start, float radius, float length, Color color) {
    Collar(m, start + Vec3{0, 0, length / 2}, radius, length, color);
    m.Disc(radius * 0.62f, kInk).AlongZ().At(start + Vec3{0, 0, length + 0.004f}).Matte();
}

Shape& Collar(Builder& m, Vec3 centre, float radius, float length, Color color) {
    return m.Cylinder(radius, length, color).AlongZ().At(centre);
}

void SawBlade(Builder& m, float radius, Color hub, int teeth) {
    Outline edge;
    for (int i = 0; i < teeth; ++i) {
        const float angle = 360.f * i / teeth;
        edge.push_back(Vec2{CosDeg(angle), SinDeg(angle)} * (radius * 0.76f));
        // With 12 teeth the tip comes 4 degrees after its root and the next root 26 degrees after
        // that, which slants the tooth. 360 / teeth must stay above 4.
        edge.push_back(Vec2{CosDeg(angle + 4), SinDeg(angle + 4)} * radius);
    }
    m.Extrude(edge, radius * 0.09f, Color::Hex(0xE4EDFA), 0).AlongZ().FootShade(0);
    m.Cylinder(radius * 0.56f, radius * 0.12f, Color::Hex(0xA4B3D2)).Decal();
    m.Cylinder(radius * 0.35f, radius * 0.22f, hub).Thin();
    m.Cylinder(radius * 0.14f, radius * 0.36f, kSteel).Sides(6).Thin();
}

void Propeller(Builder& m, std::string_view name, Vec3 at, float radius, Color color) {
    m.Part(name, At(at), [&] {
        for (const float yaw : {35.f, 125.f})
            m.Box({radius * 2, 0.02f, radius * 0.36f}, color, 0).Turn(0, yaw, 0).Thin().FootShade(0);
        m.Dome({radius * 0.2f, radius * 0.24f, radius * 0.2f}, kIron).Thin().FineOnly();
    });
}

void DuctedFan(Builder& m, std::string_view name, Vec3 at, float radius, Color duct) {
    m.Torus(radius, radius * 0.21f, duct).At(at);
    Propeller(m, name, at, radius * 0.85f, kWhite);
}

void Lens(Builder& m, Vec3 at, float radius, Color color) {
    Collar(m, at, radius, radius * 0.7f, kInk).Thin();
    m.Dome({radius * 0.72f, radius * 0.45f, radius * 0.72f}, color)
        .AlongZ()
        .At(at + Vec3{0, 0, radius * 0.3f})
        .Glow()
        .Decal();
    m.Sphere(radius * 0.18f, kWhite).At(at + Vec3{0.25f, 0.28f, 0.62f} * radius).Glow().Decal().FineOnly();
}

void SlitEye(Builder& m, Vec3 at, float radius, Color white, Color lid) {
    m.Group(At(at).Scale(radius), [&] {
        m.Sphere(1, white).Glow(0.6f).Thin().FootShade(0);
        // Iris and pupil reach z = 1.06 and 1.1 on an eyeball of radius 1, so each stands out from
        // the layer beneath.
        m.Sphere({0.55f, 0.62f, 0.3f}, kRuby).At(0, -0.05f, 0.76f).Glow(0.6f).Decal();
        m.Sphere({0.15f, 0.5f, 0.2f}, kInk).At(0, -0.05f, 0.9f).Decal();
        m.Dome({1.1f, 1.1f, 1.1f}, lid).Turn(-32, 0, 0).Thin();
    });
}

void Fuse(Builder& m, Vec3 start) {
    const Vec3 end = start + Vec3{-0.14f, 0.2f, 0};
    m.Tube({start, start + Vec3{-0.02f, 0.14f, 0}, end}, 0.032f, kCream).Thin();
    m.Part("fuse", At(end),
           [&] { m.Extrude(StarOutline(6, 0.14f, 0.07f), 0.04f, kSpark, 0).Glow().Thin().NoShadow(); });
}

void HazardBar(Builder& m, Vec3 size, int stripes) {
    m.Box(size, kYellow, std::min(size.y, size.z) * 0.12f);
    const float pitch = size.x / stripes, y = size.y * 0.46f;
    for (int i = 0; i < stripes; ++i) {
        // A stripe covers 0.1 to 0.92 of its pitch, so neighbours never touch. On a bar 0.92 long
        // with 4 stripes the pitch is 0.23, and the first stripe's lower edge starts at 0.023 -
        // 0.46 = -0.437.
        const float x = pitch * (i + 0.1f) - size.x / 2;
        m.Extrude({{x, -y}, {x + pitch * 0.42f, -y}, {x + pitch * 0.82f, y}, {x + pitch * 0.4f, y}}, size.z + 0.01f,
                  kTyre, 0)
            .Decal();
    }
}

Path Helix(float startRadius, float endRadius, float length, float turns) {
    constexpr int kPointsPerTurn = 8;
    // The count is cut to a whole number: 2.5 turns give 20 steps and 21 points. The last point
    // still lands exactly on endRadius and length, as `along` ends at 1. At least an eighth of a
    // turn is needed, or `along` becomes 0 / 0.
    const int count = static_cast<int>(turns * kPointsPerTurn);
    Path helix;
    for (int i = 0; i <= count; ++i) {
        const float along = static_cast<float>(i) / count, radius = std::lerp(startRadius, endRadius, along);
        helix.push_back({radius * CosDeg(along * turns * 360), radius * SinDeg(along * turns * 360), along * length});
    }
    return helix;
}

// Its facets are painted light and dark in turn, so that it sparkles as it spins whatever the light does.
Shape& Gem(Builder& m) {
    const Paint facets = Paint::ByFace([](Vec3 face) {
        constexpr uint32_t kCrown[] = {0xFF3D66, 0xFF7A96, 0xFF3D66, 0xDC1448};
        constexpr uint32_t kPavilion[] = {0xEE1A4C, 0xFF456C, 0xEE1A4C, 0xB80C42};
        // Adding 8 makes the quotient positive, so the cast rounds down on both sides of zero and
        // the remainder is a valid index. -100 degrees gives 5.78, then 5, then facet 1.
        const int facet = static_cast<int>(std::atan2(face.x, face.z) * kRadToDeg / 45 + 8) % 4;
        // The limits follow the heights of the profile below, whose top is at 0.4 and widest point
        // at 0.14, so change them together.
        return Color::Hex(face.y > 0.38f ? 0xFF94AC : face.y > 0.14f ? kCrown[facet] : kPavilion[facet]);
    });
    return m.Lathe({{0, -0.52f}, {0.5f, 0.14f}, {0.28f, 0.4f}, {0, 0.4f}}, facets)
        .Sides(8)
        .Faceted()
        .Turn(0, -22.5f, 0)
        .Glow(0.75f)
        .FootShade(0)
        .Matte();
}

const Model& ById(std::span<const ModelFunction> models, int id) {
    // Ids run from 1 to the size of the table; zero and negative ids throw as well, before the
    // index is formed.
    if (id < 1 || id > std::ssize(models))
        throw std::out_of_range("No item model has the id " + std::to_string(id));
    return Model::Of(models[id - 1]);
}

} // namespace gm::models::items
