#pragma once

#include "engine/scene/node.h"

namespace gm {

// A recipe for an object: a name and a Builder. An empty one tests false, and throws NullReference when instantiated.
class Template {
public:
    Template() = default;
    Template(std::string name, Builder build) : _name(std::move(name)), _build(std::move(build)) {}

    explicit operator bool() const { return _build != nullptr; }
    const std::string& Name() const { return _name; }

    // Below `parent`, at the local pose that the builder gives it; with none, at the top of the active scene.
    Node& Instantiate(Ref<Node> parent = nullptr) const;
    // The world pose is set before any hook runs.
    Node& Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = nullptr) const;
    // `adjust` runs after the builder and before any hook: to override a value, or to switch the object off.
    Node& InstantiateWith(const Builder& adjust, Ref<Node> parent = nullptr) const;

private:
    std::string _name;
    Builder _build;
};

// A fresh build from the Builder that made `original`, with its name, tag, layer, active state and pose (the local
// pose when a parent is given). Only nodes made from a Template, or by AddChild with a Builder, can be cloned.
Node& Clone(const Node& original, Ref<Node> parent = nullptr);

// The templates that content offers, by resource path such as "Panels/UI_noVideo".
namespace Templates {

// The object is named after the path's last piece. Registering a path again replaces it.
void Register(std::string path, Builder build);
// Empty when there is none.
Template Load(std::string_view path);
std::vector<std::string> Paths();

} // namespace Templates

} // namespace gm
