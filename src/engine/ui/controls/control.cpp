/*
 * Walks up from the control's own node until an enabled group that is not interactable forbids
 * acting; disabled groups don't count.
 */
#include "engine/ui/controls/control.h"

#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace gm {

bool Control::CanAct() const {
    for (Ref<Node> above = node(); above && _interactable; above = above->Parent()) {
        const Ref<WidgetGroup> group = above->Get<WidgetGroup>();
        if (group && group->IsEnabled() && !group->Interactable)
            return false;
    }
    return _interactable;
}

} // namespace gm
