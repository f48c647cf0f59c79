#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"

namespace gm {

class Animator;
class Button;
class GiftBoxUnlockPanel;
class Picture;

// The gift-box category: the queued boxes, the way to a box on the map, and the key forge beside them.
class Garage_UI_Boxes : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<Node> paneUnlock;  // the current box, which the shop's unlock panel fills
    Ref<Node> paneGetBoxs; // shown while no box waits
    Ref<Button> btnGetBoxes;
    std::vector<Ref<Picture>> MiniBoxes_PipeLine; // one per queue place, each on its own parent
    Ref<Node> MiniBoxes_PipeLine_Plases;          // every place is taken
    Ref<GiftBoxUnlockPanel> UnlockPanel;          // the shop's panel for the box at the head, shown with this one

    void Show();
    void Hide();
    // A negative index means no box.
    void ReInit(int giftBoxIndex);
    void MiniBoxes_ReInit();
    void OnPress_GetBoxes();

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void ShowUnlockPanel(bool shown);

    bool _shown = false;
};

} // namespace gm
