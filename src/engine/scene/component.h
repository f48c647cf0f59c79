#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

#include <string>

namespace gm {

class Collider;
class Node;
struct Collision;

// A piece of behaviour on a node, added with Node::Add. Override the hooks that you need. A constructor only sets
// fields: node() is not there yet.
class Component : public Object {
public:
    // Engine components have this order, so they are ready before any of the game's hooks run.
    static constexpr int kEngineOrder = -1000;

    Node& node() const { return *_node; }

    // The component's own switch, apart from its node's.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled on an active node: between OnEnable and OnDisable.
    bool IsLive() const { return _live; }

    // Lower orders wake and run first; the default is 0. Set it before the component wakes.
    void SetOrder(int order) { _order = order; }

    // Runs the routine to its first wait. It ends when the node is deactivated, not when the component is disabled.
    RoutineHandle StartRoutine(Routine routine);
    // Also clears the handle. An empty one is fine.
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines() { ++_routineEpoch; }

    // Removes this component, not its node: at the end of the frame, or at once.
    void DestroyComponent();
    void DestroyComponentNow();

    // "Type on path/of/node", for messages.
    std::string Describe() const;

    // Calls a hook, logging whatever it throws.
    template <class... Parameters, class... Args>
    void Notify(void (Component::*hook)(Parameters...), Args&&... args) {
        try {
            (this->*hook)(args...);
        } catch (...) {
            ReportCurrentException(Describe());
        }
    }

    // Hooks, which only the engine calls.

    virtual void OnCreate() {} // at the node's first activation, even if the component is disabled
    virtual void OnEnable() {}
    virtual void OnStart() {} // once, before the first step or frame, after the creator has finished its set-up
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {} // only if OnCreate ran

    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    // Notices for the engine's own components. They come in the middle of the change: take note, and act later.

    virtual void OnNodeMoved() {} // after Node::WatchPose; once, until the world pose has been read again
    virtual void OnLayerChanged() {}
    virtual void OnParentChanged() {} // of this node or one above it
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class PassiveComponent;
    friend class RoutineScheduler;
    friend class World;
    friend struct RoutineRun;

    static constexpr size_t kUnscheduled = -1;

    void Create();
    void SyncLiveness();

    Node* _node = nullptr;
    size_t _scheduleSlot = kUnscheduled;
    int _order = 0;
    uint32_t _routineEpoch = 0; // routines started under an earlier one are over
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _dying = false;
    bool _passive = false;
};

// A component that an engine service drives (a collider, a renderer, a widget), or mere data. It costs nothing per
// frame, and wakes before the game's components.
class PassiveComponent : public Component {
public:
    PassiveComponent() {
        _passive = true;
        _order = kEngineOrder;
    }

private:
    void OnStart() final {}
    void OnPhysicsStep() final {}
    void OnFrame() final {}
    void OnLateFrame() final {}
};

} // namespace gm
