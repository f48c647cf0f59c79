/*
 * Makes nodes from stored builders, either through a template or by cloning a node with the
 * builder that made it. Both ways end in BuildChild on the given parent, or on the active scene's
 * root without one, with an adjusting step for what differs from the plain build. Registered
 * templates sit in one table keyed by path, and Load hands out copies.
 */
#include "engine/scene/template.h"

#include "engine/scene/world.h"

#include <map>

namespace gm {
namespace {

Global<std::map<std::string, Template, std::less<>>> g_templates;

Node& ParentOrScene(Ref<Node> parent) {
    return parent ? *parent : World::Current().ActiveSceneRoot();
}

} // namespace

Node& Template::Instantiate(Ref<Node> parent) const {
    return InstantiateWith(nullptr, parent);
}

Node& Template::Instantiate(Vec3 position, Quat rotation, Ref<Node> parent) const {
    return InstantiateWith([&](Node& node) { node.SetPose(position, rotation); }, parent);
}

Node& Template::InstantiateWith(const Builder& adjust, Ref<Node> parent) const {
    // Load returns an empty template for an unknown path without complaint, so a mistyped path
    // first shows here.
    if (!_build)
        throw NullReference("null reference: the template was never set, or its path is not registered");
    return ParentOrScene(parent).BuildChild(_name, _build, adjust);
}

Node& Clone(const Node& original, Ref<Node> parent) {
    if (!original._builder)
        throw std::logic_error(original.Path() + " cannot be cloned: make it with a Builder or from a Template");

    // The builder runs afresh, so changes made to the original since it was built are lost unless
    // they are copied here.
    return ParentOrScene(parent).BuildChild(original.Name(), *original._builder, [&](Node& clone) {
        clone.SetTag(original.Tag());
        clone.SetLayer(original.Layer());
        // Without a parent the clone takes the original's world position: one at local x 1 below
        // an unrotated, unscaled parent at x 5 is placed at 6. With a parent it keeps the 1.
        clone.SetLocalPosition(parent ? original.LocalPosition() : original.Position());
        clone.SetLocalRotation(parent ? original.LocalRotation() : original.Rotation());
        clone.SetLocalScale(original.LocalScale());
        clone.SetActive(original.IsActiveSelf());
    });
}

void Templates::Register(std::string path, Builder build) {
    // "Panels/UI_noVideo" gives "UI_noVideo". With no slash, rfind returns npos, and adding 1
    // wraps it to 0, so the whole path is the name.
    Template made(path.substr(path.rfind('/') + 1), std::move(build));
    g_templates->insert_or_assign(std::move(path), std::move(made));
}

Template Templates::Load(std::string_view path) {
    const auto found = g_templates->find(path);
    return found == g_templates->end() ? Template{} : found->second;
}

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> paths;
    for (const auto& [path, unused] : *g_templates)
        paths.push_back(path);
    return paths;
}

} // namespace gm
