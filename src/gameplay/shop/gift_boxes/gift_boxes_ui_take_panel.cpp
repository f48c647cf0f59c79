#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/reward_unboxing_controller.h"

namespace gm {

void GiftBoxes_UI_TakePanel::OnStart() {
    if (BtnTake)
        BtnTake->OnClick.Add(this, &GiftBoxes_UI_TakePanel::TakeReward_Press);
    if (TapZone_Btn)
        TapZone_Btn->OnClick.Add(this, &GiftBoxes_UI_TakePanel::TakeReward_Tap_Zone_Press);
    DisableAllItemsRewards();
}

void GiftBoxes_UI_TakePanel::Show() {
    if (Panel)
        Panel->SetActive(true);
    if (GridResources)
        GridResources->SetActive(true);
    ShowTapZone(true);
    ShowBtnTakeReward(true);
    if (TakePanelAnimator)
        TakePanelAnimator->SetBool(GameConstants::instance().AnimatorParam_IsOn, true);
    if (const auto badge = Map_UI_SpecOffer_Small_Controller::Instance())
        badge->Hide();
    // The stand still holds the box being opened; the row is rebuilt when the presentation ends.
    if (Game::currentState == Game::GameState::Garage)
        if (const auto row = GiftBoxesController::Instance())
            row->StartAnim_OPEN_CurrentGiftBox();
}

void GiftBoxes_UI_TakePanel::Hide() {
    ShowTapZone(false);
    ShowBtnTakeReward(false);
    DisableAllItemsRewards();
    if (GridResources)
        GridResources->SetActive(false);
    if (TakePanelAnimator)
        TakePanelAnimator->SetBool(GameConstants::instance().AnimatorParam_IsOn, false);
    if (Panel)
        Panel->SetActive(false);
    if (const auto badge = Map_UI_SpecOffer_Small_Controller::Instance())
        badge->Show();
}

void GiftBoxes_UI_TakePanel::ShowTapZone(bool shown) {
    if (TapZone_Btn)
        TapZone_Btn->node().SetActive(shown);
}

void GiftBoxes_UI_TakePanel::ShowBtnTakeReward(bool shown) {
    if (BtnTake)
        BtnTake->node().SetActive(shown);
}

void GiftBoxes_UI_TakePanel::ShowItemRewardByTypeWithCount(RewardType type, int count, int value) {
    for (const auto& item : ItemRewardResources) {
        if (item.Type != type || !item.Root)
            continue;
        item.Root->SetActive(true);
        item.Root->SetAsLastSibling();
        if (item.TextCount)
            item.TextCount->SetText("x" + std::to_string(count));
        const bool isCard = type == RewardType::Card_UPG_Car && value >= 0;
        if (const auto* car = isCard ? CarsData::Instance().GetCarData(value) : nullptr; car && item.Img)
            item.Img->SetSprite(car->CardUpgIco);
        return;
    }
}

void GiftBoxes_UI_TakePanel::DisableAllItemsRewards() {
    for (const auto& item : ItemRewardResources)
        if (item.Root)
            item.Root->SetActive(false);
}

void GiftBoxes_UI_TakePanel::TakeReward_Press() {
    if (auto presenter = RewardUnboxingController::Instance())
        presenter->TakeRewardPress(false);
}

void GiftBoxes_UI_TakePanel::TakeReward_Tap_Zone_Press() {
    if (auto presenter = RewardUnboxingController::Instance())
        presenter->TakeRewardPress(true);
}

} // namespace gm
