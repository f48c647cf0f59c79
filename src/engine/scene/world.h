#pragma once

#include "engine/core/global.h"
#include "engine/scene/node.h"

namespace gm {

// Owns every node, and knows which components are due a callback. Game code uses Node, Scenes and find.h instead.
class World : public Service<World> {
public:
    World();

    Node& PersistentRoot() { return *_persistent; }
    Node& ActiveSceneRoot();
    Node* FindScene(std::string_view name) const;
    RefList<Node> Roots() const; // the scenes in load order, then the persistent nodes

    Node& AddDormantScene(std::string name);
    void WakeScenes(const RefList<Node>& roots);
    void RemoveScene(std::string_view name);
    void RemoveAllScenes();
    void RemoveEverything();

    // The frame's steps
    void RunStarts();
    void RunHook(void (Component::*hook)());
    void DestroyDue();
    void FreeDestroyed();

    // For nodes and components
    void Schedule(Component& component);
    void Unschedule(Component& component);
    void DestroyLater(Node& node, float seconds);
    void DestroyLater(Component& component);
    // Keeps a destroyed object's memory until the frame ends: one of its methods may still be running.
    void Bury(std::unique_ptr<Object> object);

private:
    struct Doomed {
        Ref<Node> Victim;
        double At; // game time
    };

    static std::unique_ptr<Node> MakeRoot(std::string name);
    void RemoveScene(Node& root);
    void Enlist(Component& component);
    void TidySchedule();

    std::unique_ptr<Node> _persistent;
    std::vector<std::unique_ptr<Node>> _scenes; // the first is the active one

    RefList<Component> _unstarted;
    std::vector<Component*> _schedule; // null where one has left
    bool _scheduleUntidy = false;

    std::vector<Doomed> _doomedNodes;
    RefList<Component> _doomedComponents;
    std::vector<std::unique_ptr<Object>> _graveyard;
};

} // namespace gm
