/*
 * Moves hint animators by parameter: a one-shot trigger steps a template onward, while bools keep
 * at most one picture on.
 */
#include "gameplay/tutorial/tutorial_hint_parts.h"

#include "engine/animation/animator.h"
#include "gameplay/tutorial/tutorial_anim.h"

namespace gm {

void Tutorial_State::SetNextState() {
    if (StateAnimator)
        StateAnimator->SetTrigger(tutorial_anim::kIsNext);
}

void TutorialCameraAnimProjector::ShowAnimByType(TypeAnim typeAnim) {
    // In the order of TypeAnim, whose value is the index: Turbo is 2, so is_TURBO; a value outside
    // 0 to 2 leaves all three off.
    constexpr std::string_view kHints[] = {tutorial_anim::kIsControlls, tutorial_anim::kIsBomb,
                                           tutorial_anim::kIsTurbo};
    for (const std::string_view hint : kHints)
        animator->SetBool(hint, false);
    const int index = static_cast<int>(typeAnim);
    if (index >= 0 && index < 3)
        animator->SetBool(kHints[index], true);
}

} // namespace gm
