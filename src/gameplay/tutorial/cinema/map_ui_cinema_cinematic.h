#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/config/cinema_config.h"

namespace gm {

class Animator;
class Button;
class Label;
class Map_UI_Cinema;
class Picture;

// One film of the cinema's replay list: locked until the story has reached it.
class Map_UI_Cinema_Cinematic : public Component {
public:
    Ref<Animator> stateAnimator; // "is_UNLOCKED", "is_UNLOCKING"
    Ref<Button> watchCinematicBtn;
    Ref<Picture> ico;
    Ref<Label> caption;
    Ref<Label> number;
    Ref<Map_UI_Cinema> cinema; // plays the film

    // Its place in the list, from 0, and the film it stands for.
    void Init(int index, CinemaConfig::Cinematic cinematicData);
    bool IsUnlocked() const;
    void ReInit();
    void Watch_Press();
    const CinemaConfig::Cinematic& Data() const { return _cinematicData; }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses{Presses::LetGo::Own};

    int _index = 0;
    CinemaConfig::Cinematic _cinematicData;
};

} // namespace gm
