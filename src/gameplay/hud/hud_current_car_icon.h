#pragma once

#include "engine/scene/component.h"

namespace gm {

class Picture;

// Shows the icon of the car being driven.
class HUD_CurrentCarIcon : public Component {
public:
    Ref<Picture> Icon;

private:
    void OnEnable() override;
};

} // namespace gm
