#pragma once

#include <string>

#include "engine/scene/component.h"

namespace gm {

class Animator;
class Button;
class Map_UI_Cinema;

// One film of the cinema's replay list: locked until the story has reached it.
class Map_UI_Cinema_Cinematic : public Component {
public:
    Ref<Animator> stateAnimator; // "is_UNLOCKED", "is_UNLOCKING"
    Ref<Button> watchCinematicBtn;
    Ref<Map_UI_Cinema> cinema;
    int cinematicType = 0; // CinemaConfig::CinematicNameType

    bool IsUnlocked() const;
    void ReInit();
    void Watch_Press();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gm
