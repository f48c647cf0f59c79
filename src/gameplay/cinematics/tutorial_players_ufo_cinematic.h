#pragma once

#include "engine/scene/node.h"

namespace gm {

// The scene in which a saucer carries the player's friends off. It ends by going on to the map.
class Tutorial_PlayersUFO_Cinematic : public Component {
public:
    void Skip();         // the scene's skip button
    void EndAnimation(); // the film's last event

private:
    void OnStart() override;

    bool _isEnded = false;
};

} // namespace gm
