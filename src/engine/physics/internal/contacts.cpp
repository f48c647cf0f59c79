/*
 * Turns what touches after a step into enter, stay and exit hooks on components. Trigger pairs are
 * tested here with Overlap, starting from the shapes noted as moved, while solid pairs are read
 * from Bullet's manifolds. Both searches must run once for each step and before Deliver, because
 * each begins by making its last list the one to compare with. Pairs hold serials instead of
 * pointers, so a shape that has gone since is not found and gets no hook.
 */
#include "engine/physics/internal/contacts.h"

#include "engine/physics/internal/simulation.h"

namespace gm::physics {

namespace {

// Bullet keeps points whose surfaces are still apart. A point at 0.01 counts as a touch, one at
// 0.02 only if it carried an impulse.
constexpr float kTouchingGap = 0.015f;

bool CanTrigger(const Shape& a, const Shape& b) {
    if (!(a.IsTrigger() || b.IsTrigger()) || !a.Meets(b) || &a.Owner() == &b.Owner())
        return false;
    return a.Owner().Source() || b.Owner().Source();
}

// By index, since a hook may add or remove components. A disabled component hears contacts too.
template <class Message>
void TellNode(Node& node, void (Component::*hook)(Message), Message message) {
    // Both conditions are read again after each hook, so one that makes the node inactive ends the
    // round.
    for (int i = 0; i < node.ComponentCount() && node.IsActive(); ++i)
        node.ComponentAt(i).Notify(hook, message);
}

} // namespace

void Contacts::NoteMoved(Shape& shape) {
    if (!std::exchange(shape.MovedSinceStep, true))
        _moved.push_back(shape.Serial());
}

// Two shapes that have not moved touch as they did before, so hundreds of resting pickups cost next to nothing.
void Contacts::FindTriggerPairs(const ShapeTree& tree) {
    const Simulation& simulation = Simulation::Current();
    _triggers.Advance();
    for (const Pair& pair : _triggers.Before) {
        const Shape* first = simulation.FindShape(pair.First);
        const Shape* second = simulation.FindShape(pair.Second);
        // Pairs with a moved shape are left out here and tested afresh below.
        if (first && second && !first->MovedSinceStep && !second->MovedSinceStep)
            _triggers.Now.push_back(pair);
    }

    for (int serial : _moved) {
        Shape* shape = simulation.FindShape(serial);
        if (!shape)
            continue;
        tree.ForEachNear(shape->Box(), [&](const Shape& other) {
            // Of two moved shapes only the later finds the pair. If 3 and 7 both moved, 3's turn
            // skips 7 and then clears its own flag, so 7's turn adds {3, 7} once. A shape skips
            // itself in the same way.
            if (other.MovedSinceStep || !CanTrigger(*shape, other))
                return; // then the other's turn is still to come
            if (Overlap(shape->GetVolume().Whole(), shape->Pose(), other.GetVolume().Whole(), other.Pose()))
                _triggers.Now.push_back({std::min(serial, other.Serial()), std::max(serial, other.Serial())});
        });
        shape->MovedSinceStep = false;
    }
    _moved.clear();
    std::ranges::sort(_triggers.Now);
}

void Contacts::FindSolidPairs(DynamicsWorld& dynamics) {
    _touches.clear();
    _solids.Advance();
    for (const btPersistentManifold* manifold : dynamics.Manifolds())
        NoteManifold(*manifold);
    std::ranges::sort(_touches, {}, &Touch::Shapes);
    std::ranges::sort(_solids.Now);
    // One manifold can list its points as 1-2, 1-3, 1-2, and NoteManifold compares only with the
    // last pair added.
    _solids.Now.erase(std::ranges::unique(_solids.Now).begin(), _solids.Now.end());
}

// A sleeping pair goes on touching, but has no points, and so is told nothing.
void Contacts::NoteManifold(const btPersistentManifold& manifold) {
    const bool awake = manifold.getBody0()->isActive() || manifold.getBody1()->isActive();
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        if (point.getDistance() > kTouchingGap && point.getAppliedImpulse() <= 0)
            continue;
        const Pair pair{std::min(point.m_index0, point.m_index1), std::max(point.m_index0, point.m_index1)};
        if (_solids.Now.empty() || _solids.Now.back() != pair)
            _solids.Now.push_back(pair);
        // Bullet's normal points from B to A, and is stored pointing at the lower serial. With
        // m_index0 = 9 and m_index1 = 4, First is 4 and the normal is turned round.
        const Vec3 normal = FromBullet(point.m_normalWorldOnB);
        if (awake)
            _touches.push_back(
                {pair, {FromBullet(point.m_positionWorldOnB), pair.First == point.m_index0 ? normal : -normal}});
    }
}

void Contacts::PairHistory::Advance() {
    Before.swap(Now);
    Now.clear();
}

// Exits come first, so that a car which crosses from one ground to the next ends up on the ground.
template <class Report>
void Contacts::PairHistory::Compare(Report report) const {
    // Both lists must be sorted for the binary searches. Before {1-2, 1-3} and Now {1-3, 1-4}
    // report exit 1-2, stay 1-3, enter 1-4, stay 1-4: a new pair gets its first stay in the same
    // step.
    for (const Pair& pair : Before) {
        if (!std::ranges::binary_search(Now, pair))
            report(pair, Phase::Exit);
    }
    for (const Pair& pair : Now) {
        if (!std::ranges::binary_search(Before, pair))
            report(pair, Phase::Enter);
        report(pair, Phase::Stay);
    }
}

void Contacts::Deliver() {
    _triggers.Compare([this](Pair pair, Phase phase) { DeliverTrigger(pair, phase); });
    _solids.Compare([this](Pair pair, Phase phase) { DeliverCollision(pair, phase); });
}

// Any hook may switch either side off or change its layer, so the pair is looked up again for each side.
template <class Tell>
void Contacts::TellBothSides(Pair pair, Tell tell) {
    Simulation& simulation = Simulation::Current();
    for (const bool isFirst : {true, false}) {
        // Applies what the hooks before this one changed, so that the lookup and the layer test
        // see it.
        simulation.Sync();
        const Shape* own = simulation.FindShape(isFirst ? pair.First : pair.Second);
        const Shape* other = simulation.FindShape(isFirst ? pair.Second : pair.First);
        if (!own || !other || !own->Meets(*other))
            return;

        Node& node = own->GetCollider().node();
        Node& bodyNode = own->Owner().GetNode();
        Collider& otherCollider = other->GetCollider();
        tell(node, otherCollider, isFirst);
        // A collider on a child node is also reported to its body's node; when both are one node,
        // it hears once.
        if (&bodyNode != &node)
            tell(bodyNode, otherCollider, isFirst);
    }
}

void Contacts::DeliverTrigger(Pair pair, Phase phase) {
    // The order must match Phase, whose value is the index.
    static constexpr std::array kHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                       &Component::OnTriggerExit};
    TellBothSides(pair, [&](Node& node, Collider& other, bool) {
        TellNode<Collider&>(node, kHooks[static_cast<int>(phase)], other);
    });
}

void Contacts::DeliverCollision(Pair pair, Phase phase) {
    static constexpr std::array kHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay,
                                       &Component::OnCollisionExit};
    const auto touches = std::ranges::equal_range(_touches, pair, {}, &Touch::Shapes);
    // An ended pair has no touches left, so its exit goes out with an empty list of points.
    if (touches.empty() && phase != Phase::Exit)
        return;
    TellBothSides(pair, [&](Node& node, Collider& other, bool isFirst) {
        _points.clear();
        for (const Touch& touch : touches)
            _points.push_back({touch.Contact.Point, isFirst ? touch.Contact.Normal : -touch.Contact.Normal});
        TellNode<const Collision&>(node, kHooks[static_cast<int>(phase)], Collision{other, _points});
    });
}

} // namespace gm::physics
