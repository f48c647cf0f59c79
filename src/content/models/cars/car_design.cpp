/*
 * Turns a design in drawing units into a car's nodes and shapes, and derives its collision box and
 * tread belts in game units. DrawCar centres and scales the drawing, keeps wheels and chassis
 * outside the body node, and puts jaws and fittings inside it. Box, belts and picture line up
 * because they all take their ends from NoseOf and TailOf. A design needs at least one axle.
 */
#include "content/models/cars/car_design.h"

#include <fmt/format.h>

namespace gm::models::cars {

namespace {

constexpr float kHullHeightShare = 0.55f; // of the hull's width: low enough to stay upright in a brawl
constexpr float kHullInset = 0.08f;       // game units: cars touch visibly before they collide
constexpr float kDroneReach = 0.9f;       // game units from the hull
constexpr float kDroneHeight = 2.2f;

// Zero means "not given", and the nose is then the tip of the longer jaw: a hinge at z 2 with
// length 1 and underbite 1.2 gives 3.2, but an underbite of 0.8 still gives 3.
float NoseOf(const CarDesign& design) {
    return design.Nose != 0 ? design.Nose
                            : design.Jaws.Hinge.z + design.Jaws.Length * std::max(1.f, design.Jaws.Underbite);
}

float TailOf(const CarDesign& design) {
    return design.Tail != 0 ? design.Tail : design.Axles.back().Z - design.Axles.back().Radius;
}

std::string Numbered(std::string_view name, size_t index) {
    return fmt::format("{}_{}", name, index + 1);
}

void DrawWheels(Builder& m, const CarDesign& design) {
    m.Mirror([&] {
        for (size_t i = 0; i < design.Axles.size(); ++i) {
            const Axle& axle = design.Axles[i];
            m.Part(Numbered(part::kWheel, i), At(axle.X, axle.Radius + axle.Lift, axle.Z),
                   [&] { DrawWheel(m, axle.Radius, axle.Width, design.Wheels); });
        }
        m.Mount(part::kTrail, At(design.Axles.back().X, 0.1f, design.Axles.back().Z));
    });
}

void AddFittings(Builder& m, const CarDesign& design) {
    const Fittings& fittings = design.Fittings;
    m.Mount(part::kTurret, At(fittings.Turret));
    m.Mount(part::kMouth, At(0, design.Jaws.Hinge.y, NoseOf(design)));
    m.Mirror([&] {
        m.Mount(part::kRam, At(fittings.Ram).Turn(0, 90, 0));
        m.Mount(part::kExhaust, At(fittings.Exhaust).Turn(0, 180, 0));
    });
    // Pairs are numbered right, then left: gadget_1 and gadget_2, then gadget_3 and gadget_4. A
    // pair left at zero is skipped, but its numbers are not reused.
    for (size_t i = 0; i < fittings.Gadgets.size(); ++i) {
        const Vec3 right = fittings.Gadgets[i];
        if (right == Vec3::Zero)
            continue;
        m.Mount(Numbered(part::kGadget, 2 * i), At(right));
        m.Mount(Numbered(part::kGadget, 2 * i + 1), At(right.WithX(-right.x)));
    }
}

// In game units.
void AddSurroundings(Builder& m, const CarDesign& design) {
    const Bounds hull = HullOf(design);
    m.Mount(part::kBombDrop, At(0, 0.5f, hull.Min.z - 0.8f));
    // Without a first pair of gadgets the car gets no drone mounts either.
    if (design.Fittings.Gadgets.front() == Vec3::Zero)
        return;
    const float x = hull.Max.x + kDroneReach;
    const std::array<Vec2, 4> drones{
        {{x, -0.2f}, {-x, -0.2f}, {x / 2, hull.Min.z - kDroneReach}, {-x / 2, hull.Min.z - kDroneReach}}};
    for (size_t i = 0; i < drones.size(); ++i)
        m.Mount(Numbered(part::kDrone, i), At(drones[i].x, kDroneHeight, drones[i].y));
}

} // namespace

Bounds HullOf(const CarDesign& design) {
    float halfWidth = 0;
    for (const Axle& axle : design.Axles)
        halfWidth = std::max(halfWidth, axle.X + axle.Width / 2);
    halfWidth = halfWidth * design.Scale - kHullInset;
    const float halfLength = (NoseOf(design) - TailOf(design)) / 2 * design.Scale - kHullInset;
    return {{-halfWidth, 0, -halfLength}, {halfWidth, 2 * halfWidth * kHullHeightShare, halfLength}};
}

std::vector<TreadBelt> TreadsOf(const CarDesign& design) {
    const float middle = (NoseOf(design) + TailOf(design)) / 2;
    std::vector<TreadBelt> belts;
    for (const TreadBelt& belt : design.Treads) {
        // The shift comes before the scaling because `middle` is still in drawing units.
        belts.push_back({.Middle = (belt.Middle - Vec3{0, 0, middle}) * design.Scale,
                         .Radius = belt.Radius * design.Scale,
                         .HalfRun = belt.HalfRun * design.Scale,
                         .Width = belt.Width * design.Scale});
    }
    return belts;
}

void DrawCar(Builder& m, const CarDesign& design) {
    const float middle = (NoseOf(design) + TailOf(design)) / 2;
    // The body leans about a point at the height of the axles.
    const Vec3 pivot{0, design.Axles.back().Radius, middle};
    m.finish().Gloss = 1;
    m.Group(At(0, 0, -middle * design.Scale).Scale(design.Scale), [&] {
        DrawWheels(m, design);
        if (design.Chassis)
            design.Chassis(m);
        // The two offsets cancel out, so the body is drawn in the same coordinates as the wheels,
        // yet its node turns about the pivot.
        m.Part(part::kBody, At(pivot), [&] {
            m.Group(At(-pivot), [&] {
                design.Body(m);
                if (design.Jaws.Length > 0)
                    DrawJaws(m, design.Jaws);
                AddFittings(m, design);
            });
        });
    });
    // Stays outside the scaled group: HullOf already answers in game units, and Scale would be
    // applied a second time.
    AddSurroundings(m, design);
}

} // namespace gm::models::cars
