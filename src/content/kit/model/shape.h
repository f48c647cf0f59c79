#pragma once

#include <functional>

#include "content/kit/model/paint.h"
#include "content/kit/model/pose.h"
#include "content/kit/model/surface.h"

namespace gm::models {

enum class Detail {
    Coarse, // shadow casters
    Light,  // levels
    Fine,   // the garage, icons and close-ups
};

// How finely one shape is cut into faces. Big shapes get more than small ones.
struct Cut {
    Detail Level = Detail::Light;
    float Scale = 1;   // game units in one of the shape's own
    float Density = 1; // multiplies the number of sides
    int FixedSides = 0;

    int Sides(float radius) const;
    // Segments in a bevel; 0 where it would be too small to see.
    int BevelSteps(float bevel) const;
    // Segments in a gentle curve of this length.
    int CurveSteps(float length) const;
};

struct Finish {
    float Ink = 1;          // outline width, as a share of the model's; 0 for none
    float Glow = 0;         // 0 is lit by the sun, 1 shines by itself
    float Gloss = 0;        // 1 is car paint: a hard glint and a stronger rim
    float FootShade = 0.2f; // how much darker the shape is at its foot
};

// One solid of a model. It is cut into faces only when a mesh is wanted, so setters may follow in any order.
struct Shape : Placed<Shape> {
    using Generator = std::function<Surface(const Cut&)>;

    Shape(Generator generate, Paint paint) : Generate(std::move(generate)), Colors(std::move(paint)) {}

    Shape& Ink(float width) { return Set(Look.Ink, width); }
    Shape& Thin() { return Ink(0.55f); }
    Shape& Glow(float amount = 1) { return Set(Look.Glow, amount); }
    Shape& Gloss(float amount = 1) { return Set(Look.Gloss, amount); }
    Shape& Matte() { return Gloss(0); }
    Shape& FootShade(float amount) { return Set(Look.FootShade, amount); }
    // A marking on another shape: no outline, no shading of its own and no shadow.
    Shape& Decal() { return Ink(0).FootShade(0).NoShadow(); }
    Shape& NoShadow() { return Set(CastsShadow, false); }

    // Exactly this many sides at every detail: 6 for a bolt, 8 for a gem.
    Shape& Sides(int count) { return Set(Cutting.FixedSides, count); }
    // Fewer (below 1) or more sides than the shape's size would give it.
    Shape& Density(float factor) { return Set(Cutting.Density, Cutting.Density * factor); }
    Shape& Faceted() { return Set(IsFaceted, true); }
    Shape& FineOnly() { return Set(IsFineOnly, true); }

    Generator Generate;
    Paint Colors;
    Finish Look;
    Cut Cutting;
    Frame Space;  // the frame it was added in
    int Part = 0; // the part that carries it
    bool CastsShadow = true;
    bool IsFaceted = false;
    bool IsFineOnly = false;

private:
    template <class T>
    Shape& Set(T& field, T value) {
        field = value;
        return *this;
    }
};

} // namespace gm::models
