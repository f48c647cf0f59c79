#pragma once

#include <array>
#include <string_view>

#include "engine/math/quat.h"
#include "engine/scene/component.h"

namespace gm {

class Animator;

// Eases the garage camera to the view that its animator's booleans choose: the equipment close-up over the box,
// library, mini-games and car views.
class GarageCameraViews : public Component {
public:
    struct View {
        std::string_view Flag;
        Vec3 Position;
        Vec3 Euler;
    };

    Ref<Animator> Views;
    Ref<Node> Rig;
    std::array<View, 5> Poses{};
    View Rest{};
    float Speed = 4; // share of the way per second

    // After the poses are set.
    void Watch(Animator& views);

private:
    void OnStart() override;
    void OnLateFrame() override;
    const View& Wanted() const;
};

} // namespace gm
