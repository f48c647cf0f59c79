#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;

// The gift-box category: the queued boxes and the key forge.
class Garage_UI_Boxes : public Component {
public:
    Ref<Animator> ShowAnimator;

    void Show();
    void Hide();
    void ReInit(int index);
};

// The library category: every item and enemy on the stand.
class Garage_UI_Library : public Component {
public:
    Ref<Animator> ShowAnimator;

    void Show();
    void Hide();
};

} // namespace gm
