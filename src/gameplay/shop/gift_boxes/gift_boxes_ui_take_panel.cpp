/*
 * Raises and lowers the panel on which the player takes unboxed rewards. Show switches the panel
 * on and leaves the buttons, the grid and the stand's opening animation to a routine one frame
 * later; Hide stops that routine before it undoes the rest. Presses are passed on to
 * RewardUnboxingController, with a flag that tells the tap zone from the button. The row of taken
 * rewards starts empty, and its widgets are switched on by kind as rewards are reported.
 */
#include "gameplay/shop/gift_boxes/gift_boxes_ui_take_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/game/game.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

// A card shows its own car's card, a drone its own picture; other kinds keep the widget's.
std::string PictureOf(GiftBoxes_UI_TakePanel::RewardType type, int value) {
    using RewardType = GiftBoxes_UI_TakePanel::RewardType;
    // A negative value names no car or drone. The empty string tells the caller to leave the
    // sprite alone.
    if (value < 0)
        return {};
    if (type == RewardType::Drone)
        return Gadgets_GetInfos::Instance().GetIco(Gadgets_GetInfos::Types::Drones, value);
    // Only card rewards look up a car, so a whole-car reward ends with an empty string, as does an
    // id without data.
    const auto* car = type == RewardType::Card_UPG_Car ? CarsData::Instance().GetCarData(value) : nullptr;
    return car ? car->CardUpgIco : std::string{};
}

} // namespace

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
    if (const auto badge = Map_UI_SpecOffer_Small_Controller::Instance())
        badge->Hide();
    // A second Show within the same frame restarts the wait, so the buttons and the box animation
    // are triggered once, not twice.
    StopRoutine(_opening);
    _opening = StartRoutine(OpenNextFrame());
}

Routine GiftBoxes_UI_TakePanel::OpenNextFrame() {
    co_await NextFrame();
    ShowTapZone(true);
    if (GridResources)
        GridResources->SetActive(true);
    ShowBtnTakeReward();
    if (TakePanelAnimator)
        TakePanelAnimator->SetBool(shop_anim::kIsOn, true);
    // The stand still holds the box being opened; the row is rebuilt when the presentation ends.
    if (Game::currentState == Game::GameState::Garage)
        if (const auto row = GiftBoxesController::Instance())
            row->StartAnim_OPEN_CurrentGiftBox();
}

void GiftBoxes_UI_TakePanel::Hide() {
    StopRoutine(_opening); // a panel closed within its first frame stays closed
    ShowTapZone(false);
    HideBtnTakeReward();
    // Show does not clear the row, so it is emptied here for the next presentation.
    DisableAllItemsRewards();
    if (GridResources)
        GridResources->SetActive(false);
    if (TakePanelAnimator)
        TakePanelAnimator->SetBool(shop_anim::kIsOn, false);
    if (Panel)
        Panel->SetActive(false);
    if (const auto badge = Map_UI_SpecOffer_Small_Controller::Instance())
        badge->Show();
}

void GiftBoxes_UI_TakePanel::ShowTapZone(bool shown) {
    if (TapZone_Btn)
        TapZone_Btn->node().SetActive(shown);
}

void GiftBoxes_UI_TakePanel::ShowBtnTakeReward() {
    if (BtnTake)
        BtnTake->node().SetActive(true);
}

void GiftBoxes_UI_TakePanel::HideBtnTakeReward() {
    if (BtnTake)
        BtnTake->node().SetActive(false);
}

// Entries without a Root are skipped, so a caller may use Root unchecked. The first match wins,
// and the pointer holds only while ItemRewardResources is not resized.
const GiftBoxes_UI_TakePanel::ItemRewardResource*
GiftBoxes_UI_TakePanel::GetItemRewardResourceByType(RewardType type) const {
    for (const auto& item : ItemRewardResources)
        if (item.Type == type && item.Root)
            return &item;
    return nullptr;
}

// The count replaces the text and is not added to it: 3 and then 5 for one kind leaves "x5", so a
// running total has to come from the caller.
void GiftBoxes_UI_TakePanel::ShowItemRewardByTypeWithCount(RewardType type, int count, int value) {
    const ItemRewardResource* item = GetItemRewardResourceByType(type);
    if (!item)
        return;
    item->Root->SetActive(true);
    // The latest reward goes to the end of the row; a kind shown again moves there instead of
    // getting a second widget.
    item->Root->SetAsLastSibling();
    if (item->TextCount)
        item->TextCount->SetText("x" + std::to_string(count));
    if (item->Img)
        if (const std::string picture = PictureOf(type, value); !picture.empty())
            item->Img->SetSprite(picture);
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
