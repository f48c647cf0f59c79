/*
 * Moves a node up one sibling place every quarter second, and from the last back to the first:
 * with 3 children 0, 1, 2, 0.
 */
#include "gameplay/game/widgets/change_index_in_folder.h"

namespace gm {

Routine ChangeIndexInFolder::Cycle() {
    constexpr float kSecondsAPlace = 0.25f;
    while (true) {
        const int next = TransformToMove->SiblingIndex() + 1;
        TransformToMove->SetSiblingIndex(next < TransformParent->ChildCount() ? next : 0);
        co_await Seconds(kSecondsAPlace);
    }
}

} // namespace gm
