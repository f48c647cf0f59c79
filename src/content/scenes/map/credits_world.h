#pragma once

#include "engine/scene/component.h"

namespace gm {

class Map_UI_Credits;

// Puts away the planet's own air (clouds and glow) for as long as its node is shown; the planet itself goes through
// the credits' OtherWorld.
class HiddenWhileShown : public Component {
public:
    Ref<Node> Other;

private:
    void OnEnable() override;
    void OnDisable() override;
};

struct MapWorld {
    Node& Planet;
    Node& Air;
};

// While the credits roll, the planet gives way to a turning stage with every car of the game on it. It hangs on the
// camera rig, so that it faces the view whichever way the planet was turned.
void AddCreditsWorld(Node& rig, MapWorld map, Map_UI_Credits& credits);

} // namespace gm
