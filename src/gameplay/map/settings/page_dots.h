#pragma once

#include "engine/core/ref.h"

namespace gm {

class WidgetGroup;

// The dots under a carousel, one a page. Content gives the first; the others are clones of it beside it.
void FillPageDots(RefList<WidgetGroup>& dots, int count);
// The page shown has a full dot, the others a faint one.
void LightPageDot(const RefList<WidgetGroup>& dots, int active);

} // namespace gm
