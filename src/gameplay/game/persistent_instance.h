#pragma once

#include "engine/scene/node.h"

namespace gm {

// The one T of the running game, made on first use on a node of that name which outlives every scene. T's OnCreate
// runs before the instance is known, so it must not ask for it.
template <class T>
T& PersistentInstance(const char* nodeName) {
    static Ref<T> instance;
    if (!instance) {
        Node& node = Node::Create(nodeName);
        node.MakePersistent();
        instance = node.Add<T>();
    }
    return *instance;
}

} // namespace gm
