#pragma once

#include "engine/animation/anim_id.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "gameplay/hud/hud_anim.h"

namespace gm {

class Animator;
class Button;

// The found box on the results' card. It bursts into view ("is_OPEN"), nudges now and then so that it is not missed
// ("is_REMIND"), and hops when it is tapped ("is_TAPED"), calling out again where it is opened.
class ResultUnboxing_Panel : public Component {
public:
    Ref<Animator> StateAnimator;
    Ref<Button> TapBox;

    void Show();
    void Tap();

private:
    void OnStart() override;
    Routine Remind();

    const AnimId _isOpen{hud_anim::kIsOpen};
    const AnimId _isRemind{hud_anim::kIsRemind};
    const AnimId _isTaped{hud_anim::kIsTaped};
    RoutineHandle _reminding;
};

} // namespace gm
