#pragma once

#include "engine/scene/node.h"

namespace gm {

// A developer's shortcuts, placed by hand in a garage scene to go through the cars and the items without the pointer:
// keys 1 to 9 press the buttons of the first nine cars of the list; Q, W, E, R and T fit one item of each kind in the
// first slot of the pressed car. The engine reads no keypad, so the digits of the top row serve.
class GarageTest : public Component {
public:
    Ref<Node> mainUI_GO;
    float timeToHideUI = 1.5f; // s, so that the interface is out of the way of a recording

private:
    void OnStart() override;
    void OnFrame() override;
    void HideUI();
};

} // namespace gm
