#pragma once

#include "engine/scene/component.h"

namespace gm {

class Animator;
class Label;
class Picture;

// The corner of the in-play panel that shows the driven car's hit points and turbo, and the rubies picked up.
class HUD_PlayerCard : public Component {
public:
    Ref<Picture> HealthFill, TurboFill;
    Ref<Label> HealthText, RubiesText;
    Ref<Animator> RubiesAnimator; // "is_GAIN" is set on each gain
    Ref<Animator> HealthAnimator; // "is_LOW" while the car is nearly wrecked; may be absent

private:
    void OnEnable() override;
    void OnFrame() override;

    int _rubies = 0;
    int _health = -1;
};

} // namespace gm
