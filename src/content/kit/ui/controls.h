#pragma once

#include "content/kit/ui/basics.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/virtual_stick.h"

namespace gm::ui {

// Converts to Ref<Toggle>.
Element Switch(Node& parent);
// Converts to Ref<Slider>, from 0 to 1.
Element SliderBar(Node& parent, float width, Role role = Role::Go);
// Converts to Ref<VirtualStick>. It listens on a square half as wide again as its base.
Element Stick(Node& parent, float diameter = 190);

// Converts to Ref<ScrollView>. Entries go below Content, a column or a row that grows with them.
struct ScrollElement : Chain<ScrollElement> {
    using Chain::Chain;

    Element Content;
    Element Bar; // converts to Ref<ScrollBar>; its handle shows only when there is something to scroll
};

// The padding leaves room for badges and shadows, which the list would otherwise cut off.
ScrollElement ScrollColumn(Node& parent, Vec2 size, float spacing = 8, Insets padding = {14, 8});
ScrollElement ScrollRow(Node& parent, Vec2 size, float spacing = 12, Insets padding = {12, 14});

} // namespace gm::ui
