#pragma once

#include <functional>
#include <utility>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace gm::models {

// What a shape is coloured with: a plain colour, or one that depends on the place in the shape's own space.
class Paint {
public:
    using Rule = std::function<Color(Vec3)>;

    Paint(Color color) : _color(color) {}

    // One colour a face, chosen at its centre: stripes and bellies with crisp edges.
    static Paint ByFace(Rule rule) { return {std::move(rule), true}; }
    // One colour a point, blended across the faces.
    static Paint ByPoint(Rule rule) { return {std::move(rule), false}; }
    // From one colour at the height `bottom` to another at `top`.
    static Paint Gradient(Color low, Color high, float bottom, float top);
    // One colour below a height and another above it.
    static Paint Split(Color low, Color high, float height);

    Color ColorAt(Vec3 point, Vec3 faceCentre) const { return _rule ? _rule(_byFace ? faceCentre : point) : _color; }

private:
    Paint(Rule rule, bool byFace) : _rule(std::move(rule)), _byFace(byFace) {}

    Color _color;
    Rule _rule;
    bool _byFace = false;
};

} // namespace gm::models
