#pragma once

#include "engine/scene/component.h"

namespace gm {

class Map_UI_ConcentForm;

// Runs the first scene: asks for the player's consent once, then goes on to "Splash".
class PreSplash_Controller : public Component {
public:
    // The preference that is 1 once the form has been answered. It outlives a reset of the save.
    static constexpr const char* kConsentAnswered = "showGDPRads";

    Ref<Map_UI_ConcentForm> ConcentForm; // inactive until needed

    void OnPress();

private:
    void OnStart() override { StartRoutine(Run()); }
    Routine Run();
};

} // namespace gm
