#pragma once

#include "engine/scene/component.h"

namespace gm {

// Keeps a copy of the progress in the cloud while the player is signed in.
class GameCloudSaveWrapper : public Component {
public:
    static GameCloudSaveWrapper& instance();

    void Init();
    void SaveGameSave();
};

} // namespace gm
