#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/internal/dynamics.h"
#include "engine/physics/internal/shape_tree.h"

namespace gm::physics {

// Keeps which shapes touch, and turns the difference between two steps into enter, stay and exit. Everything is
// ordered by serial, so the order is the same in every run.
class Contacts {
public:
    void NoteMoved(Shape& shape);
    void FindTriggerPairs(const ShapeTree& tree);
    void FindSolidPairs(DynamicsWorld& dynamics);
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Pair {
        int First, Second; // serials, the lower first
        auto operator<=>(const Pair&) const = default;
    };

    struct Touch {
        Pair Shapes;
        ContactPoint Contact; // as the first sees it
    };

    struct PairHistory {
        void Advance();
        template <class Report>
        void Compare(Report report) const;

        std::vector<Pair> Before, Now;
    };

    void NoteManifold(const btPersistentManifold& manifold);
    template <class Tell>
    static void TellBothSides(Pair pair, Tell tell);
    void DeliverTrigger(Pair pair, Phase phase);
    void DeliverCollision(Pair pair, Phase phase);

    std::vector<int> _moved;
    PairHistory _triggers, _solids;
    std::vector<Touch> _touches;
    std::vector<ContactPoint> _points;
};

} // namespace gm::physics
