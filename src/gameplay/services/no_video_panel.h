#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;

// Tells the player that there is no video to watch now.
class NoVideoPanel : public Component {
public:
    static constexpr const char* kTemplatePath = "Panels/UI_noVideo";

    Ref<Button> btnClose;
    Ref<Animator> anim;

    NoVideoPanel();

    // At the top of the current scene.
    static void LoadPane();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    Routine Open();
};

} // namespace gm
