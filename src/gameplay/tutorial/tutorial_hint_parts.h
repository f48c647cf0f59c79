#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;

// On every hint template of the map and the garage: "is_NEXT" plays the template's next hint.
class Tutorial_State : public Component {
public:
    Ref<Animator> StateAnimator;
    Ref<Node> Focus; // what the step waits for a press on, for the hint to stand beside; null keeps its own place

    void SetNextState();
};

// The first level's on-screen picture of what to press.
class TutorialCameraAnimProjector : public Component {
public:
    enum class TypeAnim { Controlls, Bomb, Turbo };

    Ref<Animator> animator;

    void Enable() { node().SetActive(true); }
    void Disable() { node().SetActive(false); }
    void ShowAnimByType(TypeAnim typeAnim);
};

} // namespace gm
