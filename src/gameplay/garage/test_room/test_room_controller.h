#pragma once

#include <optional>

#include "engine/scene/find.h"
#include "gameplay/weapons/drones/target_data.h"

namespace gm {

// The garage's test room, where equipment is tried on targets.
class TestRoomController : public Component {
public:
    Ref<Node> pointPlaceDrone;               // the drone's home
    Ref<Node> pointPlaceDroneForClonedDrone; // the parent of the polymorph's copy

    // Null outside the garage.
    static Ref<TestRoomController> Instance() { return FindComponent<TestRoomController>(Include::Inactive); }

    bool IsStartedTest() const { return _isStartedTest; }

    std::optional<TargetData> GetTargetForTurret(Vec3 /*point*/) {
        Unbuilt("TestRoomController::GetTargetForTurret");
        return std::nullopt;
    }

private:
    bool _isStartedTest = false;
};

} // namespace gm
