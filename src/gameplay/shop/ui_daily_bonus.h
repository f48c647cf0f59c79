#pragma once

#include "engine/scene/component.h"

namespace gm {

// The daily bonus panel of the map.
class UI_DailyBonus : public Component {
public:
    void Show();
    void Hide(bool changeState);
};

} // namespace gm
