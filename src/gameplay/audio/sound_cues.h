#pragma once

#include "engine/scene/component.h"

// Components for animation events and controls to call.
namespace gm {

// Lets a cinematic silence everything that has a position.
class vexol_Sound_listenerFader : public Component {
public:
    void SwitchOFFListener();

private:
    void OnStart() override;
};

class vexol_Sound_play_oneShot : public PassiveComponent {
public:
    std::string audioEvent;

    // At the world's origin, so it suits events that are heard the same everywhere.
    void playAudioEvent();
};

} // namespace gm
