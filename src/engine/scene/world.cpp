/*
 * Owns the scene roots and the persistent root, and runs the hooks and the destruction of a frame.
 * A scheduled component waits in _unstarted until RunStarts gives it OnStart, and holds a slot in
 * _schedule, which RunHook walks. A component that leaves has its slot nulled, not erased, so the
 * walk's indices hold while hooks switch others on and off. Removed scene roots move to _graveyard
 * and keep their memory until FreeDestroyed.
 */
#include "engine/scene/world.h"

#include "engine/core/time.h"

namespace gm {
namespace {

// Destroy hooks may spawn things, whose own hooks may spawn more. Give up on a chain longer than this.
constexpr int kTearDownRounds = 16;

} // namespace

World::World() : _persistent(MakeRoot("Persistent")) {}

std::unique_ptr<Node> World::MakeRoot(std::string name) {
    std::unique_ptr<Node> root(new Node(std::move(name)));
    root->_isSceneRoot = root->_active = true;
    return root;
}

Node& World::ActiveSceneRoot() {
    // A nameless scene is made on demand so that there is always somewhere to put nodes. It then
    // stays first, and so active, when others are added after it.
    if (_scenes.empty())
        _scenes.push_back(MakeRoot(""));
    return *_scenes.front();
}

Node* World::FindScene(std::string_view name) const {
    // When two scenes share a name, the one loaded earlier is found.
    const auto found = std::ranges::find(_scenes, name, &Node::Name);
    return found == _scenes.end() ? nullptr : found->get();
}

RefList<Node> World::Roots() const {
    RefList<Node> roots;
    for (const auto& scene : _scenes) {
        if (!scene->IsDestroyed())
            roots.emplace_back(*scene);
    }
    if (!_persistent->IsDestroyed())
        roots.emplace_back(*_persistent);
    return roots;
}

Node& World::AddDormantScene(std::string name) {
    Node& root = *_scenes.emplace_back(MakeRoot(std::move(name)));
    root._active = false;
    root._dormant = true;
    return root;
}

void World::WakeScenes(const RefList<Node>& roots) {
    RefList<Component> components;
    for (const Ref<Node>& root : roots) {
        if (!root)
            continue;
        root->_dormant = false;
        // The components of all the roots are gathered before the one Wake call, so no scene's
        // hooks run while another of the group is still dormant.
        root->SpreadActive(components);
    }
    Node::Wake(components);
}

void World::RemoveScene(std::string_view name) {
    if (Node* root = FindScene(name))
        RemoveScene(*root);
}

// What its hooks spawn meanwhile lands in the dying scene, never wakes, and goes with it.
void World::RemoveScene(Node& root) {
    root.DestroyNow();
    // Looked up only after DestroyNow, since its hooks may change _scenes and leave an earlier
    // iterator dangling.
    const auto place = std::ranges::find(_scenes, &root, &std::unique_ptr<Node>::get);
    Bury(std::move(*place));
    _scenes.erase(place);
}

// Scenes loaded together point into each other, so all are switched off before any is destroyed.
void World::RemoveAllScenes() {
    // By index and with the size read anew, as the hooks may add a scene.
    for (size_t i = 0; i < _scenes.size(); ++i)
        _scenes[i]->SetActive(false);
    // From the back, so that the active scene, the first, is still there for what the hooks of the
    // others spawn.
    while (!_scenes.empty())
        RemoveScene(*_scenes.back());
}

void World::RemoveEverything() {
    // Destroying a persistent node can spawn into a new scene, and the reverse, so both are
    // emptied again until nothing is left or the rounds run out.
    for (int round = 0; round < kTearDownRounds && (!_scenes.empty() || _persistent->ChildCount() > 0); ++round) {
        RemoveAllScenes();
        for (const Ref<Node>& node : _persistent->Children()) {
            if (node)
                node->DestroyNow();
        }
    }
    FreeDestroyed();
}

void World::Schedule(Component& component) {
    // A component that has had its OnStart skips the waiting list, so switching it off and on does
    // not start it twice.
    if (component._started)
        Enlist(component);
    else
        _unstarted.emplace_back(component);
}

void World::Enlist(Component& component) {
    // The slot is the component's own index in _schedule, which lets Unschedule clear it without a
    // search.
    component._scheduleSlot = _schedule.size();
    _schedule.push_back(&component);
    _scheduleUntidy = true;
}

void World::Unschedule(Component& component) {
    if (component._scheduleSlot == Component::kUnscheduled)
        return;
    // Taking the slot and marking the component unscheduled in one step makes a second call return
    // early.
    _schedule[std::exchange(component._scheduleSlot, Component::kUnscheduled)] = nullptr;
    _scheduleUntidy = true;
}

void World::TidySchedule() {
    if (!std::exchange(_scheduleUntidy, false))
        return;
    std::erase(_schedule, nullptr);
    // The sort is stable: components of equal _order keep the order in which they were enlisted,
    // so orders 0, 5, 0 become first, third, second.
    if (!std::ranges::is_sorted(_schedule, {}, &Component::_order))
        std::ranges::stable_sort(_schedule, {}, &Component::_order);
    // Erasing and sorting move the entries, so every slot is written anew; in A, null, B, the last
    // goes from slot 2 to 1.
    for (size_t slot = 0; slot < _schedule.size(); ++slot)
        _schedule[slot]->_scheduleSlot = slot;
}

void World::RunStarts() {
    // By index: start hooks wake more components.
    for (size_t i = 0; i < _unstarted.size(); ++i) {
        Component* component = _unstarted[i].Get();
        // Since it was listed, the component may have been destroyed, ceased to be live, or been
        // started through an earlier entry.
        if (!component || !component->_live || component->_started)
            continue;
        component->_started = true;
        // Enlisted before the hook, so that if OnStart leads to Unschedule there is a slot to
        // clear.
        Enlist(*component);
        component->Notify(&Component::OnStart);
    }
    _unstarted.clear();
}

void World::RunHook(void (Component::*hook)()) {
    RunStarts();
    TidySchedule();
    // Those enabled meanwhile wait for the next round.
    const size_t count = _schedule.size();
    for (size_t slot = 0; slot < count; ++slot) {
        // Null when an earlier hook of this round took the component off the schedule.
        if (Component* component = _schedule[slot])
            component->Notify(hook);
    }
}

void World::DestroyLater(Node& node, float seconds) {
    _doomedNodes.push_back({node, Time::Now() + seconds});
}

void World::DestroyLater(Component& component) {
    _doomedComponents.emplace_back(component);
}

void World::DestroyDue() {
    // By index, because destroy hooks may add to the list; an addition that is already due goes in
    // this same pass.
    for (size_t i = 0; i < _doomedNodes.size(); ++i) {
        if (_doomedNodes[i].Victim && _doomedNodes[i].At <= Time::Now())
            _doomedNodes[i].Victim->DestroyNow();
    }
    // A destroyed node's reference reads as null, so this drops those destroyed above and those
    // that went some other way before their time.
    std::erase_if(_doomedNodes, [](const Doomed& doomed) { return !doomed.Victim; });

    for (size_t i = 0; i < _doomedComponents.size(); ++i) {
        if (_doomedComponents[i])
            _doomedComponents[i]->DestroyComponentNow();
    }
    _doomedComponents.clear();
}

void World::Bury(std::unique_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
}

void World::FreeDestroyed() {
    _graveyard.clear();
}

} // namespace gm
