#pragma once

#include "engine/scene/node.h"

namespace gm {

// Keeps the group of objects of the stage being played, and destroys the others. A box hunt keeps none.
class Level_ActivateForStage : public Component {
public:
    RefList<Node> Stages; // one inactive group for each stage

    // It starts ahead of everything that searches the level, so that they find this stage's objects.
    Level_ActivateForStage() { SetOrder(-10); }

    void SetStage(int stage);

private:
    void OnStart() override;
};

} // namespace gm
