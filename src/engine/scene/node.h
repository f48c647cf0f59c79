#pragma once

#include "engine/math/mat4.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace gm {

// Fills a fresh node with children and components. No hook runs until it has returned.
using Builder = std::function<void(Node&)>;

enum class Include { ActiveOnly, Inactive };
enum class Keep { WorldPose, LocalPose };
enum class Space { Local, World };

// A thing in a scene: a name, a pose, components and children. It owns both; everyone else holds a Ref.
class Node final : public Object {
public:
    // A new empty node at the top of the active scene.
    static Node& Create(std::string name);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string_view tag) { _tag = tag; }

    int Layer() const { return _layer; } // 0..31; not inherited
    void SetLayer(int layer);
    void SetLayerWithChildren(int layer);

    // Activity and lifetime

    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActive() const { return _active; } // this node and all above it
    // Runs the hooks at once, through all descendants.
    void SetActive(bool active);

    void Destroy(); // at the end of the frame
    void DestroyAfter(float seconds);
    void DestroyNow();
    // Moves the node out of its scene, to where scene loads leave it alone.
    void MakePersistent();

    // The tree

    Ref<Node> Parent() const; // null at the top of a scene
    Node& Root();             // the top node of this one's branch
    // Null moves it to the top of its scene. Moving a node below itself is logged and refused.
    void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const Node& ancestor) const; // itself counts
    const std::string& SceneName() const;

    Node& AddChild(std::string name, Vec3 localPosition = {});
    // The child wakes when it is complete, and can be cloned.
    Node& AddChild(std::string name, Builder build);

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& Child(int index) const { return *_children.at(index); }
    RefList<Node> Children() const;                   // a copy, safe to walk while the tree changes
    Ref<Node> FindChild(std::string_view path) const; // "art/jaw"; inactive ones too
    Ref<Node> FindDescendant(std::string_view name) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // Components. T may be a base class or an interface.

    // On an active node, outside a Builder, the component wakes inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(new T(std::forward<Args>(args)...)));
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                return {match, *component};
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    template <class T>
    RefList<T> GetAll() const {
        RefList<T> all;
        AppendAll(all);
        return all;
    }

    // These two search this node first, whether it is active or not, then depth first.
    template <class T>
    Ref<T> GetInChildren(Include include = Include::ActiveOnly) const {
        Ref<T> found;
        Search(include, [&](const Node& node) { return bool(found = node.Get<T>()); });
        return found;
    }

    template <class T>
    RefList<T> GetAllInChildren(Include include = Include::ActiveOnly) const {
        RefList<T> all;
        Search(include, [&](const Node& node) {
            node.AppendAll(all);
            return false;
        });
        return all;
    }

    // This node first.
    template <class T>
    Ref<T> GetInParents() const {
        Ref<T> found;
        for (const Node* node = this; node && !found; node = node->_parent)
            found = node->Get<T>();
        return found;
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(index); }

    // Walks this node and its descendants until `isWanted` says yes. The tree must not change meanwhile.
    Node* Search(Include include, const std::function<bool(const Node&)>& isWanted) const;

    // The pose. Without "Local" in the name it is in world space. Angles are degrees.

    Vec3 LocalPosition() const { return _localPosition; }
    Quat LocalRotation() const { return _localRotation; }
    Vec3 LocalEuler() const { return _localRotation.EulerAngles(); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3::One * scale); }

    Vec3 Position() const { return WorldMatrix().Translation(); }
    Quat Rotation() const { return Resolved()._worldRotation; }
    Vec3 Euler() const { return Rotation().EulerAngles(); }
    Vec3 WorldScale() const { return Resolved()._worldScale; } // approximate below a turned, unevenly scaled parent
    const Mat4& WorldMatrix() const { return Resolved()._worldMatrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }

    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 degrees, Space space = Space::Local);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = Vec3::Up);

    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix().TransformPoint(local); }
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    // Differs from its last reading whenever the world pose may have changed.
    uint32_t PoseVersion() const { return Resolved()._poseVersion; }
    // From now on this node's components get OnNodeMoved.
    void WatchPose() { _poseWatched = true; }

private:
    friend class Component;
    friend class World;
    friend class Template;
    friend Node& Clone(const Node& original, Ref<Node> parent);

    explicit Node(std::string name) : _name(std::move(name)) {}

    template <class T>
    void AppendAll(RefList<T>& all) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get()))
                all.emplace_back(match, *component);
        }
    }

    const Node& Resolved() const {
        if (_poseStale)
            ResolvePose();
        return *this;
    }

    // node.cpp
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach(Node& child);
    Node& SceneRoot() const;
    void Tell(void (Component::*notice)());
    void TellWithChildren(void (Component::*notice)());

    // node_lifetime.cpp
    Component& Attach(Component* component);
    std::unique_ptr<Component> Detach(Component& component);
    Node& BuildChild(std::string name, Builder build, const Builder& adjust);
    static void Wake(RefList<Component>& components);
    void RefreshActive();
    void SpreadActive(RefList<Component>& affected);
    void DestroyComponentsWithChildren();
    void CutLifelinesWithChildren();

    // node_pose.cpp
    void MarkPoseStale();
    void ResolvePose() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const Builder> _builder; // what a clone is made from

    bool _activeSelf = true;
    bool _active = false;
    bool _dormant = false; // being built or destroyed: inactive whatever its switch says
    bool _dying = false;
    bool _isSceneRoot = false;

    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale = Vec3::One;
    mutable Mat4 _worldMatrix;
    mutable Quat _worldRotation;
    mutable Vec3 _worldScale = Vec3::One;
    mutable uint32_t _poseVersion = 0;
    mutable bool _poseStale = true; // then all descendants are stale too
    bool _poseWatched = false;
};

} // namespace gm
