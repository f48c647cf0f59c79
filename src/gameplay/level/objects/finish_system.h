#pragma once

#include "engine/scene/component.h"

namespace gm {

class LevelFinishAfterMission;

// How the level, its arrow and the floor button find the heliport.
class FinishSystem : public Component {
public:
    Ref<LevelFinishAfterMission> levelFinishAfterMission;

    void OnFinished() {}

private:
    void OnStart() override { StartRoutine(Subscribe()); }
    Routine Subscribe();
};

} // namespace gm
