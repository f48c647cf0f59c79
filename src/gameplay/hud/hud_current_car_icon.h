#pragma once

#include <optional>

#include "engine/render/snapshot.h"
#include "engine/scene/component.h"

namespace gm {

class Picture;

// Shows the icon of the car being driven; or, given a view, a picture of the driven car as it is fitted out.
class HUD_CurrentCarIcon : public Component {
public:
    Ref<Picture> Icon;
    std::optional<SnapshotSettings> FittedView; // seen from the car's own front, whichever way it heads

    // Photographs the car with what it carries, to be shown in place of its icon. Without a view, nothing.
    void Photograph(Node& car);

private:
    void OnEnable() override;
};

} // namespace gm
