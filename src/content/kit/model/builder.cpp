/*
 * Records a model as a Blueprint, a list of shapes and a list of joints, without making any
 * geometry yet. Each shape method wraps its measures in a generator that is run later with a Cut,
 * so it captures them by value, and the shape goes through Custom, which stamps the current scope
 * on it. Group sets a scope for the length of a body and then restores it; Mirror, Around, Part
 * and Mount build on that, so nested calls add up their placements.
 */
#include "content/kit/model/builder.h"

#include <algorithm>

namespace gm::models {

namespace {

constexpr float kBevelShare = 0.26f; // of a shape's thinnest dimension
constexpr float kWidestBoxBevel = 0.14f;
constexpr float kWidestRim = 0.06f;

float BevelOr(float bevel, float thinnest, float widest) {
    // The usual bevel is a share of the thinnest dimension up to a limit: a box 0.4 thin gets
    // 0.104, one 1 thin gets 0.14 rather than 0.26. A bevel of the caller's own ignores that limit
    // but stops at half the thinnest, where opposite bevels meet.
    return bevel == Builder::kUsualBevel ? std::min(thinnest * kBevelShare, widest) : std::min(bevel, thinnest / 2);
}

// A sphere's profile from one latitude up to the pole.
Surface Globe(const Cut& cut, float radius, float fromLatitude) {
    const int sides = cut.Sides(radius);
    // Bands are about as wide in angle as sides: with 24 sides a sphere from -90 gets 12 and a
    // dome from 0 gets 6.
    const int bands = std::max(2, static_cast<int>(std::ceil(sides * (90 - fromLatitude) / 360)));
    Outline profile = Arc(1, fromLatitude, 90, bands + 1);
    // Starts the profile on the axis, which gives a dome its flat base; a whole sphere already
    // starts at its pole.
    profile.insert(profile.begin(), {0, profile.front().y});
    Surface surface = surfaces::Lathe(profile, sides);
    surface.CreaseAngle = std::max(surface.CreaseAngle, 70.f);
    return surface;
}

float LengthOf(const Path& path) {
    float length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += (path[i] - path[i - 1]).Length();
    return length;
}

Shape::Generator Stretched(Vec3 radii, float fromLatitude) {
    return [=](const Cut& cut) {
        // A unit globe is stretched, with its side count taken from the mean of the radii. Normals
        // need no care here, as baking derives them from the placed points.
        Surface surface = Globe(cut, (radii.x + radii.y + radii.z) / 3, fromLatitude);
        for (Vec3& point : surface.Points)
            point = {point.x * radii.x, point.y * radii.y, point.z * radii.z};
        return surface;
    };
}

Shape::Generator Extruded(Outline outline, float depth, float bevel) {
    return [outline = std::move(outline), depth, bevel = BevelOr(bevel, depth, kWidestRim)](const Cut& cut) {
        const int steps = cut.BevelSteps(bevel);
        return surfaces::Extrusion(outline, depth, steps > 0 ? bevel : 0, std::clamp(steps, 1, 2));
    };
}

} // namespace

Shape& Builder::Custom(Shape::Generator generate, Paint paint) {
    Shape& shape = _blueprint.Shapes.emplace_back(std::move(generate), std::move(paint));
    shape.Look = _scope.Look;
    shape.Cutting.Density = _scope.Density;
    shape.Space = _scope.Space;
    shape.Part = _scope.Part;
    return shape;
}

Shape& Builder::Box(Vec3 size, Paint paint, float bevel) {
    bevel = BevelOr(bevel, std::min({size.x, size.y, size.z}), kWidestBoxBevel);
    const auto generate = [=](const Cut& cut) {
        const int steps = cut.BevelSteps(bevel);
        return surfaces::RoundedBox(size, steps > 0 ? bevel : 0, std::max(steps, 1));
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Sphere(float radius, Paint paint) {
    return Sphere({radius, radius, radius}, std::move(paint));
}

Shape& Builder::Sphere(Vec3 radii, Paint paint) {
    return Custom(Stretched(radii, -90), std::move(paint));
}

Shape& Builder::Dome(Vec3 radii, Paint paint) {
    return Custom(Stretched(radii, 0), std::move(paint));
}

Shape& Builder::Cylinder(float radius, float height, Paint paint) {
    return Taper(radius, radius, height, std::move(paint));
}

Shape& Builder::Taper(float bottomRadius, float topRadius, float height, Paint paint) {
    const auto generate = [=](const Cut& cut) {
        // The thinnest measure includes both radii, so a taper to a point gets no rim, and the rim
        // points then fall together with their neighbours.
        const float wanted = BevelOr(kUsualBevel, std::min({bottomRadius, topRadius, height}), kWidestRim);
        const float rim = cut.BevelSteps(wanted * 0.7f) > 0 ? wanted : 0;
        const float top = height / 2;
        const Outline profile{{0, -top},
                              {bottomRadius - rim, -top},
                              {bottomRadius, rim - top},
                              {topRadius, top - rim},
                              {topRadius - rim, top},
                              {0, top}};
        return surfaces::Lathe(profile, cut.Sides(std::max(bottomRadius, topRadius)));
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Torus(float radius, float thickness, Paint paint, float arc) {
    const auto generate = [=](const Cut& cut) {
        const int segments = std::max(3, static_cast<int>(std::ceil(cut.Sides(radius) * arc / 360)));
        return surfaces::Torus(radius, thickness, arc, segments,
                               Cut{cut.Level, cut.Scale, 0.7f * cut.Density}.Sides(thickness));
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Cone(float radius, float height, Paint paint) {
    return Lathe({{0, 0}, {radius, 0}, {0, height}}, std::move(paint));
}

Shape& Builder::Spike(float radius, float height, Paint paint) {
    const auto generate = [=](const Cut& cut) {
        const Outline plump{
            {radius, 0}, {radius * 0.75f, height * 0.46f}, {radius * 0.16f, height * 0.95f}, {0, height}};
        // The plain cone is 15 percent wider at the foot, as it lacks the belly of the plump one.
        // Neither profile starts on the axis, as Cone's does, so no base is described.
        const Outline plain{{radius * 1.15f, 0}, {0, height}};
        Surface surface = surfaces::Lathe(cut.Level == Detail::Fine ? plump : plain, cut.Sides(radius * 0.5f));
        surface.CreaseAngle = 100;
        return surface;
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Lathe(Outline radiusAndHeight, Paint paint) {
    const auto generate = [profile = std::move(radiusAndHeight)](const Cut& cut) {
        return surfaces::Lathe(profile, cut.Sides(std::ranges::max(profile, {}, &Vec2::x).x));
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Extrude(Outline outline, float depth, Paint paint, float bevel) {
    return Custom(Extruded(std::move(outline), depth, bevel), std::move(paint));
}

Shape& Builder::Profile(Outline outline, float width, Paint paint, float bevel) {
    const auto generate = [extrude = Extruded(std::move(outline), width, bevel)](const Cut& cut) {
        Surface surface = extrude(cut);
        // A quarter turn about y: the outline's x becomes z and its depth runs along x. The minus
        // sign keeps it a rotation; without it the faces would be turned inside out.
        for (Vec3& point : surface.Points)
            point = {-point.z, point.y, point.x};
        return surface;
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Loft(std::vector<Section> sections, Paint paint, float squareness) {
    const auto generate = [sections = std::move(sections), squareness](const Cut& cut) {
        return surfaces::Loft(sections, squareness,
                              cut.Sides(std::ranges::max(sections, {}, &Section::HalfWidth).HalfWidth));
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Tube(Path points, std::vector<float> radii, Paint paint) {
    const auto generate = [points = std::move(points), radii = std::move(radii)](const Cut& cut) {
        // Steps are chosen from the mean stretch between points, so a path needs at least two: 4
        // points over a length of 3 give 1.
        const Path curve = SmoothPath(points, cut.CurveSteps(LengthOf(points) / (points.size() - 1)));
        return surfaces::Tube(curve, radii, cut.Sides(std::ranges::max(radii) * 0.7f));
    };
    return Custom(generate, std::move(paint));
}

Shape& Builder::Tube(Path points, float radius, Paint paint) {
    return Tube(std::move(points), std::vector{radius}, std::move(paint));
}

Shape& Builder::Skin(std::vector<Path> rings, Paint paint, Ends ends) {
    return Custom([rings = std::move(rings), ends](const Cut&) { return surfaces::Skin(rings, ends); },
                  std::move(paint));
}

Shape& Builder::Plate(Outline outline, Paint paint) {
    return Custom([outline = std::move(outline)](const Cut&) { return surfaces::Plate(outline); }, std::move(paint))
        .Decal();
}

Shape& Builder::Plate(float width, float height, Paint paint) {
    const float x = width / 2, y = height / 2;
    return Plate({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, std::move(paint));
}

Shape& Builder::Disc(float radius, Paint paint) {
    const auto generate = [=](const Cut& cut) {
        Outline circle = Arc(radius, 0, 360, cut.Sides(radius) + 1);
        // The arc of 360 degrees ends where it began, so the repeated point goes.
        circle.pop_back();
        Surface surface = surfaces::Plate(circle);
        // Lays the disc flat: x becomes z, y becomes x, and what faced along z faces up.
        for (Vec3& point : surface.Points)
            point = {point.y, 0, point.x};
        return surface;
    };
    return Custom(generate, std::move(paint)).Decal();
}

void Builder::Group(const Pose& pose, const Body& body) {
    // The whole scope is saved, so a look, density, suffix or part changed inside the body ends
    // with it too.
    const Scope outer = _scope;
    _scope.Space = outer.Space.Enter(pose);
    body();
    _scope = outer;
}

void Builder::Embed(const Blueprint& model) {
    const Frame& outer = _scope.Space;
    for (const Shape& original : model.Shapes) {
        const Frame& inner = original.Space;
        // The copy keeps its own look and cutting but joins the current part; the model's joints
        // are not taken over.
        Shape& shape = _blueprint.Shapes.emplace_back(original);
        shape.Space = {outer.Point(inner.Origin), outer.Direction(inner.Right), outer.Direction(inner.Up),
                       outer.Direction(inner.Ahead)};
        shape.Part = _scope.Part;
    }
}

void Builder::Mirror(const Body& body) {
    for (const float side : {1.f, -1.f}) {
        Group(Pose().Scale(side, 1, 1), [&] {
            // Set inside the group, so it is dropped after each side. A part named wheel becomes
            // wheel_r, then wheel_l.
            _scope.Suffix = side > 0 ? "_r" : "_l";
            body();
        });
    }
}

void Builder::Around(int count, const Body& body) {
    // Four give 0, 90, 180 and 270 degrees; the full turn is left out, as it would repeat the
    // first.
    for (int i = 0; i < count; ++i)
        Group(Turn(0, 360.f * i / count, 0), body);
}

void Builder::Row(int count, Vec3 from, Vec3 to, const std::function<void(Vec3)>& body) {
    // Both ends are included: three fall at 0, 0.5 and 1. A single one goes to the middle, which
    // also avoids dividing by zero.
    for (int i = 0; i < count; ++i)
        body(from + (to - from) * (count > 1 ? static_cast<float>(i) / (count - 1) : 0.5f));
}

void Builder::Part(std::string_view name, const Pose& pose, const Body& body) {
    Group(pose, [&] {
        // A node is neither scaled nor mirrored: those are baked into its shapes. So a left wheel spins like a right
        // one.
        const Frame& space = _scope.Space;
        const Quat rotation = Quat::LookRotation(space.Ahead, space.Up);
        // The joint takes the enclosing part as its parent before _scope.Part moves on to the new
        // index, so a parent stands before its children in the list.
        _blueprint.Joints.push_back({std::string(name).append(_scope.Suffix), _scope.Part, space.Origin, rotation});
        _scope.Part = static_cast<int>(_blueprint.Joints.size()) - 1;
        body();
    });
}

void Builder::Mount(std::string_view name, const Pose& pose) {
    Part(name, pose, [] {});
}

} // namespace gm::models
