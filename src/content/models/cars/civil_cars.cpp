/*
 * Designs the town's cars, in drawing units. Each public function hands Civil a body function, a
 * length and, for the tractor, its own axles; Civil adds the scale, wheels and mounts they share.
 * The body function runs later, when DrawCar draws the model. Most bodies start from Shell, which
 * also draws the face, and then add a cab and something on the roof or bed. Parts named kSway are
 * waved by CarFidget.
 */
#include "content/models/cars/car_design.h"

namespace gm::models::cars {

namespace {

// The townsfolk: small, round, smiling and toothless. There are many in a level, so they are the lightest of the cast.

constexpr Color kVanilla = Color::Hex(0xFFF8EA);
constexpr Color kStrawberry = Color::Hex(0xFF6F93);
constexpr Color kLemon = Color::Hex(0xFFE066);
constexpr Color kSky = Color::Hex(0x8FD0FF);
constexpr Color kPeach = Color::Hex(0xFFB07A);
constexpr Color kLilac = Color::Hex(0xC9A8FF);

// `rightEye` is sunk a little into the front of the car, which is at `front`.
void Face(Builder& m, Vec2 rightEye, float front) {
    m.Mirror([&] {
        DrawEye(m, {.Position = {rightEye.x, rightEye.y, front - 0.1f},
                    .Radius = 0.34f,
                    .Iris = Color::Hex(0x4AA8FF),
                    .Yaw = 6,
                    .LookDown = -12});
    });
    // Lies on the centre line, so it is drawn once, outside the Mirror.
    m.Torus(0.24f, 0.055f, kInk, 150).AlongZ().At(0, rightEye.y - 0.16f, front).Decal().Matte();
}

// The underside is at 0.42, so a height of 0.95 puts the top at 1.37. The cabs' floors lie 0.12 to
// 0.17 below the top of their shells, which leaves no gap; lower a shell and its cab must follow.
// The eyes stay at 1.14 whatever the size.
void Shell(Builder& m, Vec3 size, Color color, float roundness) {
    constexpr float kClearance = 0.42f;
    const float end = size.z / 2;
    m.Box(size, color, roundness).At(0, kClearance + size.y / 2, 0).Density(0.8f);
    // The bumpers are centred on the ends and so stand out 0.14 beyond them. The hull does not
    // count that.
    for (const float z : {end, -end})
        m.Box({size.x - 0.1f, 0.2f, 0.28f}, kWhite).At(0, 0.52f, z).NoShadow();
    m.Mirror([&] { m.Box({0.3f, 0.2f, 0.14f}, kRed).At(size.x / 2 - 0.5f, 0.98f, -end).Glow().Decal(); });
    Face(m, {0.5f, 1.14f}, end);
}

// `length` must match the depth that the body gives to Shell, because it sets the nose, the tail
// and the exhaust. Without the explicit ends, NoseOf would look for a jaw and TailOf would stop at
// the last wheel. Gadgets are left out, so these cars get no gadget or drone mounts.
CarDesign Civil(ModelFunction body, float length, std::vector<Axle> axles) {
    return {
        .Scale = 0.62f,
        .Body = body,
        .Wheels = {.Hub = kWhite, .Tread = Tread::Slick},
        .Axles = std::move(axles),
        .Fittings = {.Turret = {0, 2.4f, 0}, .Ram = {1, 1, 0}, .Exhaust = {0.5f, 0.55f, -length / 2}},
        .Nose = length / 2,
        .Tail = -length / 2,
    };
}

CarDesign Civil(ModelFunction body, float length) {
    // Leaves 0.25 between the wheel's edge and the end of the car: at length 3 the axle is at 0.82
    // and the front wheel reaches 1.25 of 1.5.
    const float z = length / 2 - 0.68f;
    return Civil(body, length, {{0.92f, z, 0.43f, 0.36f}, {0.92f, -z, 0.43f, 0.36f}});
}

void HatchbackBody(Builder& m) {
    Shell(m, {1.9f, 0.95f, 3}, kPastelPink, 0.38f);
    DrawCab(m, {.Floor = {0, 1.2f, -0.25f},
                .Size = {1.6f, 1, 2.05f},
                .Walls = kPastelPink,
                .Roof = kWhite,
                .FrontRake = 0.48f,
                .BackRake = 0.35f,
                .SideWindows = 2});
    m.Box({0.9f, 0.35f, 0.75f}, Color::Hex(0xD9924A)).At(0, 2.5f, -0.32f);
    // Slightly taller and deeper than the box it wraps, so the band shows on the outside instead
    // of flickering in the same plane.
    m.Box({0.12f, 0.38f, 0.78f}, kCream, 0).At(0, 2.5f, -0.32f).Decal();
}

// Stands on its tip near the origin, which is the point it sways about. The balls overlap, so no
// gaps open between them.
void IceCream(Builder& m) {
    m.Lathe({{0, -0.1f}, {0.45f, 1}, {0, 1}}, Color::Hex(0xF0B45E));
    m.Sphere(0.52f, Color::Hex(0xFF9CC0)).At(0, 1.15f, 0);
    m.Sphere(0.38f, kVanilla).At(0, 1.62f, 0);
    m.Sphere(0.15f, kRed).At(0, 2.05f, 0);
}

void IceCreamVanBody(Builder& m) {
    Shell(m, {2, 1.05f, 3.5f}, kPastelMint, 0.3f);
    DrawCab(m, {.Floor = {0, 1.35f, -0.1f},
                .Size = {1.9f, 1.2f, 3.15f},
                .Walls = kVanilla,
                .Roof = kPastelPink,
                .FrontRake = 0.45f,
                .BackRake = 0.05f,
                .SideWindows = 2});
    m.Mirror([&] {
        for (int i = 0; i < 5; ++i)
            m.Box({0.55f, 0.08f, 0.3f}, i % 2 ? kWhite : kStrawberry, 0)
                .At(1.2f, 2.34f, -1.45f + i * 0.3f)
                .Turn(0, 0, -23)
                .Thin();
    });
    // The backward tilt is the rest pose that the swaying is added to.
    m.Part(part::kSway, At(0, 2.65f, -0.3f).Turn(-14, 0, 0), [&] { IceCream(m); });
}

void TaxiBody(Builder& m) {
    Shell(m, {1.9f, 0.92f, 3.6f}, kLemon, 0.32f);
    DrawCab(m, {.Floor = {0, 1.2f, -0.15f},
                .Size = {1.62f, 0.98f, 2.05f},
                .Walls = kLemon,
                .Roof = kLemon,
                .FrontRake = 0.42f,
                .BackRake = 0.42f,
                .SideWindows = 2});
    m.Box({0.95f, 0.38f, 0.4f}, kWhite).At(0, 2.48f, -0.15f).Glow(0.5f);
    m.Box({0.55f, 0.14f, 0.42f}, kStrawberry, 0).At(0, 2.5f, -0.15f).Decal();
    m.Mirror([&] {
        for (int i = 0; i < 7; ++i)
            m.Plate(0.17f, 0.14f, kTyre).Turn(0, 90, 0).At(0.962f, i % 2 ? 0.8f : 0.94f, 0.17f * (i - 3));
    });
}

void Melon(Builder& m, Vec3 position) {
    const auto stripes = [](Vec3 point) {
        // Four dark and four light stripes of 45 degrees: 100 wraps to 10 and is dark, 60 is
        // light. Colour is chosen by face, so the number of sides should stay a multiple of 8, or
        // the stripes turn out uneven.
        return Repeat(std::atan2(point.x, point.z) * kRadToDeg, 90) < 45 ? Color::Hex(0x2FA84A) : Color::Hex(0x9BE05A);
    };
    m.Sphere({0.4f, 0.5f, 0.4f}, Paint::ByFace(stripes)).Sides(m.fine() ? 16 : 8).AlongZ().At(position);
}

void PickupBody(Builder& m) {
    Shell(m, {1.9f, 0.95f, 3.6f}, kSky, 0.28f);
    DrawCab(m, {.Floor = {0, 1.25f, 0.45f},
                .Size = {1.65f, 1, 1.4f},
                .Walls = kSky,
                .Roof = kWhite,
                .FrontRake = 0.38f,
                .BackRake = 0.05f});
    m.Box({1.8f, 0.42f, 1.45f}, kWood).At(0, 1.48f, -1).Matte();
    m.Mirror([&] { Melon(m, {0.4f, 1.82f, -1}); });
    // The third melon rests in the hollow between the other two. The part holds its position, so
    // that it rocks about its own middle.
    m.Part(part::kSway, At(0, 2.38f, -1), [&] { Melon(m, {}); });
}

void CamperBody(Builder& m) {
    Shell(m, {2, 1.1f, 3.6f}, kPeach, 0.36f);
    DrawCab(m, {.Floor = {0, 1.35f, -0.05f},
                .Size = {1.86f, 1.05f, 3.15f},
                .Walls = kVanilla,
                .FrontRake = 0.3f,
                .BackRake = 0.2f,
                .SideWindows = 3});
    for (const float z : {0.5f, -0.8f})
        m.Box({1.6f, 0.14f, 0.14f}, kIron, 0).At(0, 2.46f, z).Thin();
    // One group tilts board, stripe and fin together.
    m.Group(At(0, 2.62f, -0.1f).Turn(-4, 6, 0), [&] {
        m.Sphere({0.55f, 0.1f, 1.85f}, kTeal).Density(1.2f);
        // Narrower but thicker than the board, so it shows as a stripe above and below.
        m.Sphere({0.16f, 0.125f, 1.7f}, kWhite).Decal().Density(0.8f);
        m.Profile({{0, 0}, {-0.45f, 0.5f}, {-0.5f, 0}}, 0.08f, kStrawberry, 0).At(0, 0.03f, -0.95f).Thin();
    });
}

void TractorBody(Builder& m) {
    // Does without Shell, as the big rear wheels need a shorter body, from z -1.2 to 1.5. The face
    // is therefore placed by hand at 1.5.
    m.Box({1.6f, 1.05f, 2.7f}, kLilac, 0.3f).At(0, 1.08f, 0.15f).Density(0.8f);
    Face(m, {0.42f, 1.3f}, 1.5f);
    DrawCab(m, {.Floor = {0, 1.5f, -0.6f},
                .Size = {1.45f, 1.2f, 1.25f},
                .Walls = kVanilla,
                .FrontRake = 0.15f,
                .BackRake = 0.05f});
    ExhaustPipe(m, {{0.45f, 1.5f, 0.6f}, {0.45f, 2.5f, 0.6f}}, 0.12f, kIron);
    m.Part(part::kSway, At(0, 2.68f, -0.65f), [&] {
        // These heights are those of the hat's profile points, so the ribbon fills exactly one
        // ring; change them together.
        const auto ribbon = [](Vec3 point) { return point.y > 0.14f && point.y < 0.32f ? kStrawberry : kLemon; };
        m.Lathe({{0, 0}, {1.2f, 0}, {0.62f, 0.14f}, {0.58f, 0.32f}, {0.45f, 0.62f}, {0, 0.68f}}, Paint::ByFace(ribbon))
            .Matte();
    });
}

} // namespace

CarDesign Hatchback() {
    return Civil(HatchbackBody, 3);
}

CarDesign IceCreamVan() {
    return Civil(IceCreamVanBody, 3.5f);
}

CarDesign Taxi() {
    return Civil(TaxiBody, 3.6f);
}

CarDesign Pickup() {
    return Civil(PickupBody, 3.6f);
}

CarDesign Camper() {
    return Civil(CamperBody, 3.6f);
}

CarDesign Tractor() {
    // Front axle first, as WheelRadius and the trails expect. The rear wheel ends at -0.7 - 0.85 =
    // -1.55, which is just the tail for a length of 3.1, and its outer side at 1.325 sets the
    // hull's width.
    return Civil(TractorBody, 3.1f, {{0.95f, 0.9f, 0.43f, 0.36f}, {1.05f, -0.7f, 0.85f, 0.55f}});
}

} // namespace gm::models::cars
