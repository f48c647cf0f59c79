#pragma once

#include "engine/scene/node.h"

namespace gm {

class Label;
class RigidBody;

// The moving parts of the scene "Window_TEST", which checks a real window from outside: the arrow keys push its body,
// and it says in the log when that body has moved and when its button answered.
class WindowProbe : public Component {
public:
    Ref<RigidBody> Body;
    Ref<Label> Caption;
    float Push = 25;     // units/s², while a key is held
    float Travel = 1.5f; // units from the start that count as moved

    void Pressed();

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    Vec3 _start;
    bool _moved = false;
    int _presses = 0;
};

} // namespace gm
