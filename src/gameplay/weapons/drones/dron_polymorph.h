#pragma once

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "gameplay/weapons/drones/dron.h"

namespace gm {

class Animator;

// Turns into a stronger copy of the car's first other drone. With none to copy, it only keeps the car company.
class Dron_Polymorph : public Dron {
public:
    static constexpr int kId = 5;

    Ref<Animator> ShapeAnimator; // "is_SCATTER", "is_TRANSFORM"
    Ref<Collider> OwnCollider;
    Ref<Node> CoreTransform;   // where the copy appears
    Ref<Node> GFX_ClonedDrone; // handed over to the copy
    Color ColorDublicateDrone{0.8f, 0.8f, 0.7f, 1};

    void Init(const Upgrade& upgrade) override;
    // False, and nothing happens, for an id below 1. The action may be empty.
    bool TransformDrone(int droneID, Action<> onFinisedTranforming);

    // The copied drone's upgrade, strengthened by `multiplier`; the configuration keeps its own.
    static Upgrade Strengthen(Upgrade upgrade, float multiplier);

private:
    void OnPhysicsStep() override;

    Routine Transform(int droneID, Action<> onFinished);
    std::optional<Upgrade> StrengthenedUpgrade(int droneID) const;
    void MarkAsCopy(Node& copy);
    static int FirstOtherDrone();

    Upgrade _polimorphUPG;
};

} // namespace gm
