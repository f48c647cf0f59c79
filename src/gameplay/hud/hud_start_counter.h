#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace gm {

class HUD_MissionReminder;

// The countdown before play. It activates the stage's first mission.
class HUD_StartCounter : public Component {
public:
    Ref<Node> Panel; // shown for four seconds
    Ref<HUD_MissionReminder> MissionReminder;
    Action<> OnStartLevel;

    // Counts down only once; a later call just replaces the callback.
    void Show(Action<> startLevel);

private:
    void OnCreate() override;
    Routine CountDown();

    RoutineHandle _Timer_Cor;
};

} // namespace gm
