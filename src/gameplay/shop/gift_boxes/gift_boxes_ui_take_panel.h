#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "gameplay/config/gift_boxes_config.h"

namespace gm {

class Animator;
class Button;
class Label;
class Picture;

// Under the presenter's stage: the tap zone, the Take button and a row of what has been taken so far.
class GiftBoxes_UI_TakePanel : public Component {
public:
    using RewardType = GiftBoxesConfig::GiftBox::Reward::Type;

    // One widget of the row, for one reward kind.
    struct ItemRewardResource {
        RewardType Type = RewardType::Ruby;
        Ref<Node> Root;
        Ref<Picture> Img;
        Ref<Label> TextCount;
    };

    Ref<Animator> TakePanelAnimator;
    Ref<Node> Panel;
    Ref<Label> Text_X_MoreLeft; // how many rewards are still to come
    Ref<Node> GridResources;
    Ref<Button> TapZone_Btn;
    Ref<Button> BtnTake;
    std::vector<ItemRewardResource> ItemRewardResources;

    void Show();
    void Hide();
    void ShowTapZone(bool shown);
    void ShowBtnTakeReward();
    void HideBtnTakeReward();
    void ShowItemRewardByTypeWithCount(RewardType type, int count, int value);
    // The grid's widget for a kind, or null when the grid has none.
    const ItemRewardResource* GetItemRewardResourceByType(RewardType type) const;
    void DisableAllItemsRewards();

private:
    void OnStart() override;
    void TakeReward_Press();
    void TakeReward_Tap_Zone_Press();
    // The buttons come up a frame after the panel, so the tap that opened it cannot take the first reward too.
    Routine OpenNextFrame();

    RoutineHandle _opening;
};

} // namespace gm
