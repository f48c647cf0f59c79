#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/kit/model/palette.h"
#include "content/kit/model/shape.h"
#include "content/kit/model/surfaces.h"

namespace gm::models {

using namespace gm::palette;

// A node of a model: a part that carries shapes, or an empty mount point.
struct Joint {
    std::string Name;
    int Parent = -1;
    Vec3 Position; // at rest, in the model's space
    Quat Rotation;
};

// What a model function wrote down. Joint 0 is the model itself; parents come before their children.
struct Blueprint {
    std::vector<Joint> Joints{Joint{}};
    std::deque<Shape> Shapes;
};

// What a model function draws with (see docs/modelling.md). +Y is up and +Z ahead.
//
//     void Mushroom(Builder& m) {
//         m.Cylinder(0.2f, 0.6f, kCream).At(0, 0.3f, 0);
//         m.Part("cap", At(0, 0.6f, 0), [&] { m.Dome({0.6f, 0.4f, 0.6f}, kRed).Gloss(); });
//     }
class Builder {
public:
    using Body = std::function<void()>;
    static constexpr float kUsualBevel = -1;

    Builder(Blueprint& blueprint, Detail detail) : _blueprint(blueprint), _detail(detail) {}

    bool fine() const { return _detail == Detail::Fine; }
    // What the shapes that follow start with, until the enclosing group ends.
    Finish& finish() { return _scope.Look; }
    // Fewer (below 1) or more sides for the shapes that follow, likewise.
    float& density() { return _scope.Density; }

    // Centred on their position.
    Shape& Box(Vec3 size, Paint paint, float bevel = kUsualBevel);
    Shape& Sphere(float radius, Paint paint);
    Shape& Sphere(Vec3 radii, Paint paint);
    Shape& Cylinder(float radius, float height, Paint paint);
    Shape& Taper(float bottomRadius, float topRadius, float height, Paint paint);
    // Lies flat. An arc of less than 360 degrees is centred on +Z.
    Shape& Torus(float radius, float thickness, Paint paint, float arc = 360);

    // Standing on their position.
    Shape& Dome(Vec3 radii, Paint paint);
    Shape& Cone(float radius, float height, Paint paint);
    // A plump cone with no underside, for teeth and spines that grow out of something.
    Shape& Spike(float radius, float height, Paint paint);

    // Drawn from points.
    Shape& Lathe(Outline radiusAndHeight, Paint paint);
    // An outline seen from ahead, (x, y), given depth along Z.
    Shape& Extrude(Outline outline, float depth, Paint paint, float bevel = kUsualBevel);
    // An outline seen from the side, (z, y), given width along X.
    Shape& Profile(Outline outline, float width, Paint paint, float bevel = kUsualBevel);
    // A hull through cross-sections; squareness 2 makes them ellipses, 8 nearly rectangles.
    Shape& Loft(std::vector<Section> sections, Paint paint, float squareness = 3.5f);
    // A smooth hose through the points. Several radii are spread along it; end on 0 for a horn.
    Shape& Tube(Path points, std::vector<float> radii, Paint paint);
    Shape& Tube(Path points, float radius, Paint paint);
    Shape& Skin(std::vector<Path> rings, Paint paint, Ends ends = Ends::Capped);
    Shape& Custom(Shape::Generator generate, Paint paint);

    // One-sided decals. A plate, (x, y), looks along +Z; a disc looks up.
    Shape& Plate(Outline outline, Paint paint);
    Shape& Plate(float width, float height, Paint paint);
    Shape& Disc(float radius, Paint paint);

    // Draws the body in a space of its own.
    void Group(const Pose& pose, const Body& body);
    // Draws another model's shapes as they are at rest, without its parts and mounts.
    void Embed(const Blueprint& model);
    // Draws the body on the right as written, then mirrored on the left. Parts and mounts in it get "_r" and "_l".
    void Mirror(const Body& body);
    // Draws the body `count` times, evenly turned about Y.
    void Around(int count, const Body& body);
    // Calls the body at `count` evenly spaced points, both ends included.
    void Row(int count, Vec3 from, Vec3 to, const std::function<void(Vec3)>& body);

    // A group that becomes a node, with the pose as its pivot: move the node and its shapes follow.
    void Part(std::string_view name, const Pose& pose, const Body& body);
    // An empty node, for attaching things.
    void Mount(std::string_view name, const Pose& pose);

private:
    struct Scope {
        Frame Space;
        Finish Look;
        float Density = 1;
        int Part = 0;
        std::string_view Suffix;
    };

    Blueprint& _blueprint;
    Detail _detail;
    Scope _scope;
};

using ModelFunction = void (*)(Builder&);

} // namespace gm::models
