/*
 * Changes are gathered as notes and acted on late: moved nodes, stale shapes and rebuild requests
 * wait in queues until Sync drains them in that order. A step syncs, applies forces, lets Bullet
 * move the bodies, reads them back and shows their end poses, then syncs again so that contacts
 * are looked for where the bodies ended up. Show also writes to nodes, and _showing lets
 * NoteNodeMoved tell those writes from moves made by hand.
 */
#include "engine/physics/internal/simulation.h"

namespace gm::physics {

void Simulation::SetLayersMeet(int a, int b, bool meet) {
    // Writing both directions keeps the table symmetric; with a equal to b the same bit is set
    // twice.
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)})
        _layersMet.at(layer) = meet ? _layersMet.at(layer) | MaskOf(other) : _layersMet.at(layer) & ~MaskOf(other);
    // Counting serials visits the shapes in the order they were added, which the hash map cannot
    // promise. Serials of removed shapes come back as null.
    for (int serial = 0; serial < _nextSerial; ++serial) {
        if (Shape* shape = FindShape(serial))
            shape->Invalidate(Shape::Change::Attachment);
    }
}

Shape& Simulation::AddShape(Collider& collider) {
    const int serial = _nextSerial++;
    Shape& shape = *(_shapes[serial] = std::make_unique<Shape>(collider, serial));
    shape.Invalidate(Shape::Change::Attachment);
    return shape;
}

void Simulation::RemoveShape(Shape& shape) {
    _tree.Remove(shape);
    _shapes.erase(shape.Serial());
}

Shape* Simulation::FindShape(int serial) const {
    const auto found = _shapes.find(serial);
    return found == _shapes.end() ? nullptr : found->second.get();
}

Body& Simulation::AddBody(RigidBody& source) {
    return *_bodies.emplace_back(std::make_unique<Body>(source.node(), &source));
}

void Simulation::RemoveBody(Body& body) {
    // The body must be one of ours, as erasing the end iterator is undefined. The reference is
    // dead afterwards.
    _bodies.erase(std::ranges::find(_bodies, &body, &std::unique_ptr<Body>::get));
}

void Simulation::NoteNodeMoved(Body& body) {
    // Show is writing this body's own node; queueing it would read a blended pose back as a real
    // one.
    if (&body == _showing)
        return;
    // A dynamic body moved by a shown parent waits for Show to place it again. Anything else is
    // read in the next Sync, and the flag keeps it from being queued twice.
    if (_showing && body.IsDynamic())
        _carried.push_back(&body);
    else if (!std::exchange(body.QueuedForRead, true))
        _movedNodes.push_back(&body);
}

void Simulation::NoteMoved(Shape& shape) {
    _tree.Update(shape);
    _contacts.NoteMoved(shape);
}

void Simulation::Forget(Body& body) {
    for (std::vector<Body*>* queue : {&_movedNodes, &_rebuilds, &_pushers})
        std::erase(*queue, &body);
}

void Simulation::Sync() {
    for (Body* body : _movedNodes) {
        body->QueuedForRead = false;
        body->ReadNode();
    }
    _movedNodes.clear();

    // Held by serial, so a shape removed since it was queued is simply skipped.
    for (int serial : _staleShapes) {
        if (Shape* shape = FindShape(serial))
            shape->Refresh();
    }
    _staleShapes.clear();

    for (Body* body : _rebuilds)
        body->RebuildIfRequested();
    _rebuilds.clear();
}

template <class Visit>
void Simulation::ForEachDynamic(Visit visit) {
    for (const std::unique_ptr<Body>& body : _bodies) {
        if (body->IsDynamic())
            visit(*body);
    }
}

void Simulation::BeginStep() {
    Show(1);
    ForEachDynamic([](Body& body) { body.BeginStep(); });
}

void Simulation::Step(float seconds) {
    Sync();
    // A pusher stays queued for the next step for as long as this returns true.
    std::erase_if(_pushers, [&](Body* body) { return !body->MatchVelocityToMove(seconds); });
    ForEachDynamic([&](Body& body) { body.ApplyForces(seconds, Gravity); });
    _dynamics.Step(seconds);
    // Two passes, so that every body has been read back before the first is stopped.
    ForEachDynamic([](Body& body) { body.ReadBullet(); });
    ForEachDynamic([](Body& body) { body.StopAtSurfaces(); });
    Show(1);

    Sync();
    _contacts.FindTriggerPairs(_tree);
    _contacts.FindSolidPairs(_dynamics);
    _contacts.Deliver();
}

void Simulation::Show(float blend) {
    // Moves made by hand must be read before the poses below overwrite them.
    Sync();
    ForEachDynamic([&](Body& body) {
        _showing = &body;
        body.Show(blend, false);
    });
    for (size_t i = 0; i < _carried.size(); ++i) { // it grows meanwhile
        // An index survives the reallocation that a push_back during Show may cause; an iterator
        // would not.
        _showing = _carried[i];
        _carried[i]->Show(blend, true);
    }
    _carried.clear();
    _showing = nullptr;
}

} // namespace gm::physics
