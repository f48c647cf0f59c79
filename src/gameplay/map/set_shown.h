#pragma once

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"

namespace gm {

// For the parts of a panel that a scene may leave out: switches the object when it is there.
inline void SetShown(const Ref<Node>& node, bool shown) {
    if (node)
        node->SetActive(shown);
}

inline void SetShown(const Ref<Button>& button, bool shown) {
    if (button)
        button->node().SetActive(shown);
}

} // namespace gm
