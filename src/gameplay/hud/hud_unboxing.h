#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class ResultUnboxing_Panel;

// The gift box that a run found, held up beside the results once they have counted it: the box waits in the garage's
// queue, to be opened there.
class HUD_Unboxing : public Component {
public:
    Ref<Node> Panel;
    Ref<Node> BoxGold, BoxSilver;
    Ref<ResultUnboxing_Panel> Box; // the box itself, which bursts in and asks to be looked at

    void Show();
    void Hide();
    // A golden box shows as golden, any other kind as silver, as the results count it.
    void ShowGiftBox(GiftBoxesConfig::GiftBox::GiftBox_Type type);

private:
    void OnEnable() override;
};

} // namespace gm
