#pragma once

#include "engine/scene/component.h"

namespace gm {

// The cinema building's marker on a planet of the map.
class Map_Cinema_Marker : public Component {
public:
    // Switches the cinema on once a cinematic is unlocked.
    void TryEnableCinema();
};

} // namespace gm
