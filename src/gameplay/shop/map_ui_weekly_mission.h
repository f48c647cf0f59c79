#pragma once

#include "engine/scene/component.h"

namespace gm {

// The weekly missions panel of the map.
class Map_UI_WeeklyMission : public Component {
public:
    void Show();
    void Hide(bool changeState);
};

} // namespace gm
