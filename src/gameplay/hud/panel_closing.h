#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "gameplay/hud/hud_anim.h"

namespace gm {

// Animates a panel out, then switches it off. Stop it when the panel opens again meanwhile.
inline Routine ClosePanel(Ref<Animator> animator, Ref<Node> panel) {
    constexpr float kExitSeconds = 0.5f;
    animator->SetBool(hud_anim::kIsOn, false);
    co_await Seconds(kExitSeconds);
    panel->SetActive(false);
}

} // namespace gm
