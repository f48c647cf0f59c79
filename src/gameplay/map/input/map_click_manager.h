#pragma once

#include "engine/core/event.h"
#include "engine/math/vec.h"
#include "engine/scene/component.h"

namespace gm {

class Map_Controller;

// Turns a short tap on the planet into a ray and acts on what it hits: a level, the cinema building, the rocket, a
// road block. A touch that travels farther than the threshold is a drag, which the camera rotator takes.
class Map_ClickManager : public Component {
public:
    static constexpr const char* kLevelTag = "btnItemLevel";
    static constexpr const char* kCinemaTag = "MapCinemaBut";
    static constexpr const char* kRocketTag = "MapRocketBut";
    static constexpr const char* kDebugLockName = "DebugLock";
    static constexpr float kRayLength = 100;

    Ref<Map_Controller> MapController;
    float _minDistToRotateEvent = 0.2f; // screen pixels
    Event<> EventOnClickUI, EventOnClickOutsideUI;
    Action<int, int> OnTutorialPress;

    void SetListenerByTutorial(Action<int, int> onTutorialPress);
    void SetTutorial() { _isTutorial = true; }
    void Check(Vec2 inputPos);
    bool IsOn() const { return _isOn; }

private:
    void OnStart() override { StartRoutine(TurnOn()); }
    void OnFrame() override;
    Routine TurnOn();
    void PressLevel(Node& hit);

    float _dist = 0;
    Vec2 _prevTochPos;
    bool _isOn = false;
    bool _touchOnGO = false;
    bool _isTutorialCheck = false;
    bool _isTutorial = false;
};

} // namespace gm
