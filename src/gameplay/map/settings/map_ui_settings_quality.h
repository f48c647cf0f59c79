#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;

// The render size, shadows and outlines. Each change is stored and seen at once.
class Map_UI_Settings_Quality : public Component {
public:
    Ref<Animator> Quality_Anim, Shadow_Anim, Outlines_Anim;
    Ref<Button> Low_Quality_But, Mid_Quality_But, Hight_Quality_But;
    Ref<Button> Shadow_But, Outline_But;

    // Shows the saved settings. Call it once the panel is active.
    void Init();
    void Quality(int level); // 0 to 2
    void Shadow();
    void Outlines();
    void ReInitSettingsElements();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void MarkQuality(int level);
};

} // namespace gm
