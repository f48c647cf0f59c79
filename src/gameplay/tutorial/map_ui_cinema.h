#pragma once

#include "engine/scene/component.h"

namespace gm {

// The cinema panel of the map, with its replays and its reward line.
class Map_UI_Cinema : public Component {
public:
    void Show();
    void Hide(bool changeState);
};

} // namespace gm
