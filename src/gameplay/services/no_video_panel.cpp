#include "gameplay/services/no_video_panel.h"

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "gameplay/game/common_anim.h"
#include "gameplay/game/widgets/back_key.h"

namespace gm {

void NoVideoPanel::LoadPane() {
    const Template pane = Templates::Load(kTemplatePath);
    if (!pane)
        return Log::Warning("There is no panel to say that there is no video");
    pane.Instantiate();
}

NoVideoPanel::NoVideoPanel() {
    SetOrder(kBackKeyFirstOrder);
}

// It covers the screen that asked for the video: the back key closes it as its button does, and goes no further, or
// it would close that screen and leave the panel over the next.
void NoVideoPanel::OnFrame() {
    if (TakeBackKey())
        node().Destroy();
}

void NoVideoPanel::OnEnable() {
    _presses.Listen(this, {{btnClose, [this] { node().Destroy(); }}});
    StartRoutine(Open());
}

Routine NoVideoPanel::Open() {
    co_await RealSeconds(0.1f);
    anim->SetBool(anim::kIsOn, true);
}

} // namespace gm
