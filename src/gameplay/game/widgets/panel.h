#pragma once

#include "engine/animation/anim_id.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/game/common_anim.h"

namespace gm {

class Animator;
class Button;

// A panel that its animator brings in and out.
class Panel : public Component {
public:
    Ref<Button> btnClosePanel; // optional
    Ref<Animator> animatorPanel;

    virtual void ShowPanel();
    virtual void HidePanel();

    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }

protected:
    int _is_ON = AnimatorHash(anim::kIsOn);

private:
    Presses _presses{Presses::LetGo::Own};
};

} // namespace gm
