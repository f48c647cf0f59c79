#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;

// A place where the map's gift box may lie.
class BoxOnLevel_Giftboxes : public Component {
public:
    using BoxType = GiftBoxesConfig::GiftBox::GiftBox_Type;

    Ref<Node> BoxGold, BoxSilver;
    Ref<Animator> PremiumGFX_Animator, MechanistGFX_Animator; // "is_PICKUP", for a golden and a silver box

    void Init(BoxType typeInit);
    void Collect();

private:
    void OnTriggerEnter(Collider& other) override;

    BoxType _type = BoxType::Golden;
};

} // namespace gm
