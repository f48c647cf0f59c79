#pragma once

#include <vector>

#include "engine/core/record.h"
#include "engine/scene/component.h"

namespace gm {

// Strips kinds of components from this object and its active descendants, at once.
class DestroyComponents : public Component {
public:
    GM_NESTED_ENUM(Type, None, Scripts, Colliders, Rigidbodys);

    RefList<Component> componentsNoDestroy;
    std::vector<Type> typesToDestroy;

    void DestroyComponentsByTypes();
    // Scripts include this very component, unless it is spared.
    void DestroyByType(Type type);
};

} // namespace gm
