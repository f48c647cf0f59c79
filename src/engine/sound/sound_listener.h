#pragma once

#include "engine/scene/component.h"

namespace gm {

// The ears. Reparent its node to move them. Of several, the last one enabled hears; with none, placed sounds are heard
// from the centre at full volume.
class SoundListener : public PassiveComponent {
public:
    // Left and right are the world's, however the node turns: for a listener that rides a car under a fixed camera.
    bool KeepsHeading = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gm
