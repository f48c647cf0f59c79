/*
 * Destroys the components of chosen kinds below this node at once, sparing those listed. Both
 * public methods go through Strip, which makes one pass over the tree for each kind.
 */
#include "gameplay/game/destroy_components.h"

#include "engine/physics/physics.h"
#include "engine/render/dynamic_geometry.h"

namespace gm {
namespace {

using Type = DestroyComponents::Type;

template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

// Scripts are defined by what they are not: a component class that derives from neither
// PassiveComponent nor DynamicRenderer counts as one. None matches nothing.
bool IsOfType(const Component& component, Type type) {
    switch (type) {
    case Type::Scripts: return !Is<PassiveComponent>(component) && !Is<DynamicRenderer>(component);
    case Type::Colliders: return Is<Collider>(component);
    case Type::Rigidbodys: return Is<RigidBody>(component);
    default: return false;
    }
}

// Takes copies: the component that holds the lists may be among those destroyed.
void Strip(Node& root, std::vector<Type> types, RefList<Component> spared) {
    for (const Type type : types) {
        // The components are gathered afresh for each kind, after the previous kind is gone.
        for (const Ref<Component>& component : root.GetAllInChildren<Component>()) {
            // A reference can have become empty during this pass, as destruction is immediate.
            // Spared components are matched by identity, not by class.
            if (component && IsOfType(*component, type) &&
                std::ranges::count(spared, component.Get(), &Ref<Component>::Get) == 0)
                component->DestroyComponentNow();
        }
    }
}

} // namespace

void DestroyComponents::DestroyComponentsByTypes() {
    Strip(node(), typesToDestroy, componentsNoDestroy);
}

void DestroyComponents::DestroyByType(Type type) {
    Strip(node(), {type}, componentsNoDestroy);
}

} // namespace gm
