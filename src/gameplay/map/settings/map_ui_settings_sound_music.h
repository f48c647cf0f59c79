#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class Slider;

// The volume and the switch of the music and of the sounds. Each change is stored and heard at once.
class Map_UI_Settings_SoundMusic : public Component {
public:
    Ref<Button> Music_But, Sound_But;
    Ref<Animator> Music_Anim, Sound_Anim;
    Ref<Slider> Music_Slider, Sound_Slider;

    // Shows the saved settings. Call it once the panel is active.
    void Init();
    void sliderMusicChange(float value);
    void sliderSoundChange(float value);
    void Music_Press();
    void Sound_Press();

private:
    void OnEnable() override;
    void OnDisable() override;
    Presses _presses;
};

} // namespace gm
