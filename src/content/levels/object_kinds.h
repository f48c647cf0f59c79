#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/storage/json.h"

namespace gm::levels {

// One object as a level file asks for it:  {"kind": "press", "at": [12, -4], "yaw": 90, "delay": 1.5}
// An option of the wrong type throws StartupError, naming the file and the place.
struct Placement {
    std::string Kind;
    Vec3 Position; // in the world, on the ground
    float Yaw = 0;
    int Index = 0; // in its row, when one entry of the file places several
    int Count = 1;
    int Stage = 0;     // from 1; 0 outside the stage groups
    std::string Place; // "file:line: path", for messages
    Json Options;

    std::function<float(Vec2)> GroundHeight;
    // Builds the objects listed under "with" below a node, at their own places in the world.
    std::function<void(Node&)> BuildContents = [](Node&) {};

    bool Has(std::string_view option) const { return Options.Find(option) != nullptr; }
    float Number(std::string_view option, float fallback) const;
    int Int(std::string_view option, int fallback) const;
    bool Flag(std::string_view option, bool fallback = false) const;
    std::string Text(std::string_view option, std::string_view fallback = {}) const;
    // Two numbers, such as a size.
    Vec2 Pair(std::string_view option, Vec2 fallback) const;
    // Written [x, z], and given in the world, on the ground.
    std::optional<Vec3> Point(std::string_view option) const;
    std::vector<Vec3> Points(std::string_view option) const;

    [[noreturn]] void Fail(std::string_view reason) const;
};

// Something with rules that a level file can place by name (see docs/levels.md):
//
//     RegisterObjectKind("press", {.Build = BuildPress, .Radius = 4, .Options = {"delay"}});
struct ObjectKind {
    // The node is fresh, and already stands at the placement. No hook runs until the whole level is built. Solid
    // colliders on the wall and ground layers count for the navigation mesh, unless they are in a stage's group.
    std::function<void(Node&, const Placement&)> Build;
    float Radius = 1.5f;              // scattered scenery keeps this far from it
    std::vector<std::string> Options; // any other is an error in the file
    bool MustBeReachable = false;     // for `validate`: a car has to be able to drive up to it
    // The radius of the flat plate it lays on the ground (a start pad, a heliport), or 0. The ground under it is made a
    // plane that it lies along, so that it neither floats on a slope nor sinks into one (see Terrain).
    float Plate = 0;
};

// Registering a name again replaces it.
void RegisterObjectKind(std::string name, ObjectKind kind);
const ObjectKind* FindObjectKind(std::string_view name);
std::vector<std::string> ObjectKindNames();

} // namespace gm::levels
