#pragma once

#include "engine/ui/widget.h"

namespace gm {

// The root of a tree of widgets that covers the window. Disabling it hides the tree from eye and pointer, while its
// components run on. A canvas below another is independent of it.
class Canvas : public WidgetPart {
public:
    int SortingOrder = 0; // higher is in front; among equals, the one made later
    // It is scaled to be this high, unless that would leave it narrower than this.
    Vec2 ReferenceSize{1280, 720};

    explicit Canvas(int sortingOrder = 0) : SortingOrder(sortingOrder) {}

    float Scale() const; // pixels a unit
    Vec2 Size() const;
    Affine ToScreen() const;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace gm
