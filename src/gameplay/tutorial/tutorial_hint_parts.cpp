#include "gameplay/tutorial/tutorial_hint_parts.h"

#include "engine/animation/animator.h"

namespace gm {

void Tutorial_State::SetNextState() {
    if (StateAnimator)
        StateAnimator->SetTrigger("is_NEXT");
}

void TutorialCameraAnimProjector::ShowAnimByType(TypeAnim typeAnim) {
    constexpr const char* kHints[] = {"is_CONTROLLS", "is_BOMB", "is_TURBO"};
    for (const char* hint : kHints)
        animator->SetBool(hint, false);
    const int index = static_cast<int>(typeAnim);
    if (index >= 0 && index < 3)
        animator->SetBool(kHints[index], true);
}

} // namespace gm
