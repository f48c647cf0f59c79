// How nodes are built, switched on and off, and destroyed. Any hook may change the tree, so each step first collects
// whom to call, and each call checks that it still applies.

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace gm {

Component& Node::Attach(Component* component) {
    // Comes before Create, so that a creation hook can already reach its node.
    component->_node = this;
    _components.emplace_back(component);
    component->Create();
    component->SyncLiveness();
    return *component;
}

std::unique_ptr<Component> Node::Detach(Component& component) {
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    std::unique_ptr<Component> detached = std::move(*place);
    _components.erase(place);
    return detached;
}

Node& Node::BuildChild(std::string name, Builder build, const Builder& adjust) {
    Node& child = AddChild(std::move(name));
    child._builder = std::make_shared<const Builder>(std::move(build));
    // AddChild copied the parent's state. Reset to inactive, the child and whatever the builder
    // adds below it go from off to on in the RefreshActive at the end, which is what puts their
    // components on the list to wake.
    child._active = false;
    child._dormant = true;
    try {
        (*child._builder)(child);
        // The adjustment runs while the child is still dormant, so the hooks see its results too.
        if (adjust)
            adjust(child);
    } catch (...) {
        // A half-built child is taken out of the tree before the caller gets the exception.
        child.DestroyNow();
        throw;
    }
    child._dormant = false;
    child.RefreshActive();
    return child;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active)
        RefreshActive();
}

// A refresh goes one way only, on or off, so the state before it tells which. If nothing changed,
// the list is empty and Wake does nothing.
void Node::RefreshActive() {
    const bool wasActive = _active;
    RefList<Component> affected;
    SpreadActive(affected);
    if (!wasActive) {
        Wake(affected);
        return;
    }
    // The game's components go first, while the engine's are still there to be used.
    std::ranges::stable_partition(affected, [](const Ref<Component>& component) { return !component->_passive; });
    for (const Ref<Component>& component : affected) {
        if (component)
            component->SyncLiveness();
    }
}

void Node::SpreadActive(RefList<Component>& affected) {
    const bool active = _activeSelf && !_dormant && (_parent ? _parent->_active : _isSceneRoot);
    // A node whose state stays the same ends the spread, as its descendants depend on nothing else
    // that changed. Switching off a parent thus passes by a child that was already off.
    if (std::exchange(_active, active) == active)
        return;
    for (const auto& component : _components) {
        if (!active)
            component->StopAllRoutines();
        affected.emplace_back(*component);
    }
    for (const auto& child : _children)
        child->SpreadActive(affected);
}

// Order by order; within one, every creation hook runs before any enable hook.
void Node::Wake(RefList<Component>& components) {
    const auto orderOf = [](const Ref<Component>& component) { return component->_order; };
    // Sorting comes before any hook, while every Ref is still filled. Being stable, it keeps tree
    // order among equals: orders 0, 5, 0 become 0, 0, 5.
    std::ranges::stable_sort(components, {}, orderOf);

    for (auto first = components.begin(); first != components.end();) {
        if (!*first) {
            ++first;
            continue;
        }
        // Earlier hooks may have emptied some entries. They have no order to compare, so they stay
        // in the current group and are skipped below.
        const auto last = std::find_if(first, components.end(), [&](const Ref<Component>& component) {
            return component && orderOf(component) != orderOf(*first);
        });
        for (const auto step : {&Component::Create, &Component::SyncLiveness}) {
            for (auto it = first; it != last; ++it) {
                if (*it)
                    (it->Get()->*step)();
            }
        }
        first = last;
    }
}

void Node::Destroy() {
    World::Current().DestroyLater(*this, 0);
}

void Node::DestroyAfter(float seconds) {
    World::Current().DestroyLater(*this, seconds);
}

void Node::DestroyNow() {
    // A hook that destroys this node again, or a descendant already marked, ends here.
    if (_dying)
        return;
    // Dormant forces the branch inactive, so components are switched off before the first
    // OnDestroy is sent.
    _dying = _dormant = true;
    RefreshActive();
    DestroyComponentsWithChildren();
    CutLifelinesWithChildren();
    if (_parent)
        World::Current().Bury(_parent->Detach(*this));
}

// All of the branch can still be reached from these hooks.
void Node::DestroyComponentsWithChildren() {
    // The list is a copy that includes switched-off children. An earlier hook may have destroyed a
    // listed component or moved its node out of the branch, hence the checks.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Include::Inactive)) {
        if (!component || component->_dying || !component->_node->IsWithin(*this))
            continue;
        component->_dying = true;
        component->SyncLiveness();
        if (component->_created)
            component->Notify(&Component::OnDestroy);
    }
}

void Node::CutLifelinesWithChildren() {
    // Marks the descendants as well; from here on SetParent and DestroyNow do nothing on them.
    _dying = true;
    CutLifeline();
    for (const auto& component : _components)
        component->CutLifeline();
    for (const auto& child : _children)
        child->CutLifelinesWithChildren();
}

} // namespace gm
