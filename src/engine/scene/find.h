#pragma once

// Searches through every loaded scene and the persistent nodes. They walk the whole tree: keep what they find.

#include "engine/scene/node.h"

namespace gm {

// The first node that `isWanted` accepts.
Ref<Node> FindNodeWhere(const std::function<bool(const Node&)>& isWanted, Include include = Include::ActiveOnly);
Ref<Node> FindNode(std::string_view name, Include include = Include::ActiveOnly);
Ref<Node> FindWithTag(std::string_view tag);
RefList<Node> FindAllWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(Include include = Include::ActiveOnly) {
    Ref<T> found;
    FindNodeWhere([&](const Node& node) { return bool(found = node.Get<T>()); }, include);
    return found;
}

template <class T>
RefList<T> FindComponents(Include include = Include::ActiveOnly) {
    RefList<T> all;
    const auto collect = [&](const Node& node) {
        for (const Ref<T>& component : node.GetAll<T>())
            all.push_back(component);
        return false;
    };
    FindNodeWhere(collect, include);
    return all;
}

} // namespace gm
