/*
 * Runs each lookup as one depth-first walk from the world's roots, with the wanted property passed
 * in as a predicate whose first yes ends the walk.
 */
#include "engine/scene/find.h"

#include "engine/scene/world.h"

namespace gm {

Ref<Node> FindNodeWhere(const std::function<bool(const Node&)>& isWanted, Include include) {
    for (const Ref<Node>& root : World::Current().Roots()) {
        if (Node* found = root->Search(include, isWanted))
            return found;
    }
    return nullptr;
}

Ref<Node> FindNode(std::string_view name, Include include) {
    return FindNodeWhere([&](const Node& node) { return node.Name() == name; }, include);
}

Ref<Node> FindWithTag(std::string_view tag) {
    return FindNodeWhere([&](const Node& node) { return node.HasTag(tag); });
}

RefList<Node> FindAllWithTag(std::string_view tag) {
    RefList<Node> all;
    FindNodeWhere([&](const Node& node) {
        if (node.HasTag(tag))
            all.emplace_back(const_cast<Node&>(node));
        // Refusing even a match keeps the walk going past it; the null result is ignored.
        return false;
    });
    return all;
}

} // namespace gm
