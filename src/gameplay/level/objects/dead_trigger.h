#pragma once

#include "engine/scene/component.h"

namespace gm {

// A kill zone. The player, if revived, goes on from its revive point.
class DeadTrigger : public Component {
public:
    Ref<Node> PointPosPlayerAfterRevive;

    void Dead(Collider& other);
    void OnRevive();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

} // namespace gm
