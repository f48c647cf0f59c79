// A node's name and its place in the tree.

#include "engine/scene/node.h"

#include "engine/scene/world.h"

namespace gm {
namespace {

// A zero scale above has no inverse, so the value is kept and the local scale stays finite.
float DivideOrKeep(float value, float by) {
    return by == 0 ? value : value / by;
}

} // namespace

Node& Node::Create(std::string name) {
    return World::Current().ActiveSceneRoot().AddChild(std::move(name));
}

std::string Node::Path() const {
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

void Node::SetLayer(int layer) {
    if (std::exchange(_layer, layer) != layer)
        Tell(&Component::OnLayerChanged);
}

void Node::SetLayerWithChildren(int layer) {
    SetLayer(layer);
    for (const auto& child : _children)
        child->SetLayerWithChildren(layer);
}

void Node::MakePersistent() {
    SetParent(World::Current().PersistentRoot());
}

// A top node does have a `_parent`, the scene root, but it is hidden here. Path and Root therefore
// stop below it: "jaw" under a top node "art" gives "art/jaw", without the scene's name.
Ref<Node> Node::Parent() const {
    return _parent && !_parent->_isSceneRoot ? _parent : nullptr;
}

Node& Node::Root() {
    return Parent() ? _parent->Root() : *this;
}

Node& Node::SceneRoot() const {
    return _parent ? _parent->SceneRoot() : const_cast<Node&>(*this);
}

const std::string& Node::SceneName() const {
    return SceneRoot()._name;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
    Node& target = parent ? *parent : SceneRoot();
    // Scene roots, having no parent, cannot be moved, and neither can a node whose destruction has
    // begun.
    if (&target == _parent || !_parent || _dying)
        return;
    if (target.IsWithin(*this)) {
        Log::Error("cannot move {} below itself", Path());
        return;
    }

    // Read before the move, because afterwards the world pose would be worked out through the new
    // parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    target.Adopt(_parent->Detach(*this));
    // The local setters mark the pose stale only when a value changes, so without this a move that
    // leaves them equal would keep the world pose cached under the old parent.
    MarkPoseStale();
    if (keep == Keep::WorldPose) {
        const Vec3 above = target.WorldScale();
        // World scale 6 below a parent of scale 2 becomes local scale 3.
        SetLocalScale({DivideOrKeep(scale.x, above.x), DivideOrKeep(scale.y, above.y), DivideOrKeep(scale.z, above.z)});
        SetPose(position, rotation);
    }
    TellWithChildren(&Component::OnParentChanged);
    RefreshActive();
}

Node& Node::AddChild(std::string name, Vec3 localPosition) {
    std::unique_ptr<Node> child(new Node(std::move(name)));
    child->_localPosition = localPosition;
    // A new node is switched on and has no components, so taking over the parent's state is
    // correct and there is no hook to run.
    child->_active = _active;
    return Adopt(std::move(child));
}

Node& Node::AddChild(std::string name, Builder build) {
    return BuildChild(std::move(name), std::move(build), nullptr);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& adopted = *_children.emplace_back(std::move(child));
    // Set before the notice, so that hooks find the child linked in both directions.
    adopted._parent = this;
    Tell(&Component::OnChildrenChanged);
    return adopted;
}

std::unique_ptr<Node> Node::Detach(Node& child) {
    // SiblingIndex searches the list of `child._parent`, so this must be this node and may be
    // cleared only afterwards.
    const auto place = _children.begin() + child.SiblingIndex();
    std::unique_ptr<Node> detached = std::move(*place);
    _children.erase(place);
    child._parent = nullptr;
    Tell(&Component::OnChildrenChanged);
    return detached;
}

RefList<Node> Node::Children() const {
    RefList<Node> children;
    children.reserve(_children.size());
    for (const auto& child : _children)
        children.emplace_back(*child);
    return children;
}

Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        // For "art/jaw" this compares "art" and passes "jaw" down; without a slash the whole path
        // is compared. The first child of that name decides, even if a later sibling shares it.
        if (child->_name == path.substr(0, slash))
            return slash == path.npos ? Ref<Node>(*child) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    return Search(Include::Inactive, [&](const Node& node) { return &node != this && node._name == name; });
}

Node* Node::Search(Include include, const std::function<bool(const Node&)>& isWanted) const {
    if (isWanted(*this))
        return const_cast<Node*>(this);
    for (const auto& child : _children) {
        // Only the child's own switch counts, and the start node is tested whatever its state. A
        // search begun below a switched-off parent can thus still find nodes.
        if (include == Include::ActiveOnly && !child->_activeSelf)
            continue;
        if (Node* found = child->Search(include, isWanted))
            return found;
    }
    return nullptr;
}

int Node::SiblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& siblings = _parent->_children;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, _parent->ChildCount() - 1);
    // Rotating shifts just the nodes in between. In A B C D, moving index 1 to 3 gives A C D B,
    // and moving 3 to 1 gives A D B C.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    _parent->Tell(&Component::OnChildrenChanged);
}

void Node::Tell(void (Component::*notice)()) {
    // By index, with the size read anew each round, since a hook may add components and make
    // iterators invalid.
    for (size_t i = 0; i < _components.size(); ++i)
        _components[i]->Notify(notice);
}

void Node::TellWithChildren(void (Component::*notice)()) {
    Tell(notice);
    for (size_t i = 0; i < _children.size(); ++i)
        _children[i]->TellWithChildren(notice);
}

} // namespace gm
