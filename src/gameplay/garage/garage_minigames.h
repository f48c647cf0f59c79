#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;

// The mini-games corner of the workshop. It has no game of its own yet: its category lights the corner and shows the
// panel that says so.
class Garage_MiniGame_Controller : public Component {
public:
    Ref<Node> Light_Obj; // the corner's light

    void Show();
    void Hide();

private:
    void OnEnable() override { Hide(); }
};

// The panel of the mini-games category, by "is_ON".
class Garage_UI_Minigames : public Component {
public:
    Ref<Animator> ShowAnimator;

    void Show();
    void Hide();
};

} // namespace gm
