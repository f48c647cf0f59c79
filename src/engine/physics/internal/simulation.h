#pragma once

#include <array>
#include <unordered_map>

#include "engine/core/global.h"
#include "engine/physics/internal/body.h"
#include "engine/physics/internal/contacts.h"

namespace gm::physics {

// Owns the bodies and shapes, and runs the step.
class Simulation : public Service<Simulation> {
public:
    Simulation() { _layersMet.fill(kAllLayers); }

    Vec3 Gravity{0, -9.81f, 0};

    LayerMask LayersMetBy(int layer) const { return _layersMet.at(layer); }
    void SetLayersMeet(int a, int b, bool meet);

    bool IsEmpty() const { return _bodies.empty() && _shapes.empty(); }
    // The settings that outlive the bodies, for a fresh simulation to take over.
    struct Settings {
        Vec3 Gravity;
        std::array<LayerMask, kLayerCount> LayersMet;
    };
    Settings GetSettings() const { return {Gravity, _layersMet}; }
    void SetSettings(const Settings& settings) {
        Gravity = settings.Gravity;
        _layersMet = settings.LayersMet;
    }

    Shape& AddShape(Collider& collider);
    void RemoveShape(Shape& shape);
    Shape* FindShape(int serial) const;
    Body& AddBody(RigidBody& source);
    void RemoveBody(Body& body);

    DynamicsWorld& Dynamics() { return _dynamics; }
    const ShapeTree& Shapes() const { return _tree; }

    // Notes of what has changed.
    void Queue(const Shape& shape) { _staleShapes.push_back(shape.Serial()); }
    void QueueRebuild(Body& body) { _rebuilds.push_back(&body); }
    void QueuePusher(Body& body) { _pushers.push_back(&body); }
    void NoteNodeMoved(Body& body);
    void NoteMoved(Shape& shape);
    void Forget(Body& body);

    // Acts on the notes. Cheap when there are none.
    void Sync();

    void BeginStep();
    void Step(float seconds);
    void Show(float blend);

private:
    template <class Visit>
    void ForEachDynamic(Visit visit);

    std::array<LayerMask, kLayerCount> _layersMet;
    DynamicsWorld _dynamics;
    ShapeTree _tree;
    Contacts _contacts;

    std::vector<int> _staleShapes;
    std::vector<Body*> _movedNodes, _rebuilds, _pushers;
    std::vector<Body*> _carried; // dynamic bodies whose node moved only because a body above it was shown
    const Body* _showing = nullptr;

    std::vector<std::unique_ptr<Body>> _bodies;
    std::unordered_map<int, std::unique_ptr<Shape>> _shapes; // by serial; never walked in its own order
    int _nextSerial = 0;
};

} // namespace gm::physics
