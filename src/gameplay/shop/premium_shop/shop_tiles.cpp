/*
 * Drives the shop's tiles: their texts and pictures, their purchased state and the way from a
 * press to the owner's callback. An item tile hands back the index it was bound with, while a
 * video tile calls a callback without arguments from either of its two buttons. A press does not
 * mark a tile bought; the owner does that through SetBuyed or SetState, which keep the flag and
 * the animator in step.
 */
#include "gameplay/shop/premium_shop/shop_tiles.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/shop/shop_anim.h"

namespace gm {

namespace {

const AnimId kPurchased(shop_anim::kIsPurchased);

void ShowPurchased(const Ref<Animator>& animator, bool buyed) {
    if (animator)
        animator->SetBool(kPurchased, buyed);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void Map_PremiumShop_ItemTile::SetName(std::string name) {
    SetText(Ico_Name, std::move(name));
}

void Map_PremiumShop_ItemTile::Bind(int index, OnBuy onBuy) {
    Index = index;
    _onBuy = std::move(onBuy);
}

void Map_PremiumShop_ItemTile::SetPicture(std::string ico, int quantity, std::string name) {
    if (Ico && !ico.empty())
        Ico->SetSprite(std::move(ico));
    SetName(std::move(name));
    SetText(Quantity_Text, std::to_string(quantity));
}

void Map_PremiumShop_ItemTile::BindButtons() {
    Listen(But, &Map_PremiumShop_ItemTile::Press);
}

void Map_PremiumShop_ItemTile::Press() {
    // TakesPress is asked last, so a press on a bought tile, or on one with no callback, never
    // reaches it.
    if (CanPress() && _onBuy && TakesPress())
        _onBuy(Index);
}

void Map_PremiumShop_Common_Item::Init(int index, bool buyed, OnBuy onBuy) {
    Bind(index, std::move(onBuy));
    SetBuyed(buyed);
}

void Map_PremiumShop_Common_Item::SetInfo(std::string ico, int price, int quantity, std::string name) {
    SetPicture(std::move(ico), quantity, std::move(name));
    SetText(ButPrice_Text, std::to_string(price));
}

void Map_PremiumShop_Common_Item::SetBuyed(bool buyed) {
    _buyed = buyed;
    ShowPurchased(StateAnimator, buyed);
}

void Map_PremiumShop_Video_Item::Init(OnVideo onVideo) {
    _onVideo = std::move(onVideo);
}

void Map_PremiumShop_Video_Item::SetState(bool buyed) {
    _buyed = buyed;
    ShowPurchased(StateAnimator, buyed);
    // Comes after the flag is set, because the buttons are chosen from it.
    SetButState();
}

void Map_PremiumShop_Video_Item::SetButState() {
    // At most one button shows: the VIP one for a VIP player, the plain one otherwise, and neither
    // once the video's reward is taken.
    const bool vip = Progress::game().VIP_Active;
    if (But)
        But->node().SetActive(!_buyed && !vip);
    if (But_VIP)
        But_VIP->node().SetActive(!_buyed && vip);
}

void Map_PremiumShop_Video_Item::SetBuyed() {
    SetState(true);
}

// VIP may have begun or ended while the tile was away.
void Map_PremiumShop_Video_Item::BindButtons() {
    SetButState();
    // Both buttons end in the same callback, which is not told which of them was pressed.
    Listen(But, &Map_PremiumShop_Video_Item::Press);
    Listen(But_VIP, &Map_PremiumShop_Video_Item::Press);
}

void Map_PremiumShop_Video_Item::Press() {
    if (!_buyed && _onVideo)
        _onVideo();
}

} // namespace gm
