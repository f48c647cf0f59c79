#include "gameplay/shop/premium_shop/shop_tiles.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/save/progress_game.h"

namespace gm {

namespace {

const AnimId kPurchased("is_PURCHASED");

void ShowPurchased(const Ref<Animator>& animator, bool buyed) {
    if (animator)
        animator->SetBool(kPurchased, buyed);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

} // namespace

void Map_PremiumShop_Common_Item::Init(int index, bool buyed, OnBuy onBuy) {
    Index = index;
    _onBuy = std::move(onBuy);
    SetBuyed(buyed);
}

void Map_PremiumShop_Common_Item::SetInfo(std::string ico, int price, int quantity, std::string name) {
    if (Ico)
        Ico->SetSprite(std::move(ico));
    SetName(std::move(name));
    SetText(ButPrice_Text, std::to_string(price));
    SetText(Quantity_Text, std::to_string(quantity));
}

void Map_PremiumShop_Common_Item::SetName(std::string name) {
    SetText(Ico_Name, std::move(name));
}

void Map_PremiumShop_Common_Item::SetBuyed(bool buyed) {
    _buyed = buyed;
    ShowPurchased(StateAnimator, buyed);
}

void Map_PremiumShop_Common_Item::OnEnable() {
    OnDisable();
    if (But)
        But->OnClick.Add(this, &Map_PremiumShop_Common_Item::Press);
}

void Map_PremiumShop_Common_Item::OnDisable() {
    if (But)
        But->OnClick.Clear();
}

void Map_PremiumShop_Common_Item::Press() {
    if (!_buyed && _onBuy)
        _onBuy(Index);
}

void Map_PremiumShop_Premium_Item::Init(int index, OnBuy onBuy) {
    Index = index;
    _onBuy = std::move(onBuy);
}

void Map_PremiumShop_Premium_Item::SetInfo(std::string ico, int quantity, std::string name) {
    if (Ico && !ico.empty())
        Ico->SetSprite(std::move(ico));
    SetName(std::move(name));
    SetText(Quantity_Text, std::to_string(quantity));
}

void Map_PremiumShop_Premium_Item::SetName(std::string name) {
    SetText(Ico_Name, std::move(name));
}

void Map_PremiumShop_Premium_Item::OnEnable() {
    OnDisable();
    if (But)
        But->OnClick.Add(this, &Map_PremiumShop_Premium_Item::Press);
}

void Map_PremiumShop_Premium_Item::OnDisable() {
    if (But)
        But->OnClick.Clear();
}

void Map_PremiumShop_Premium_Item::Press() {
    if (_onBuy)
        _onBuy(Index);
}

void Map_PremiumShop_Video_Item::Init(OnVideo onVideo) {
    _onVideo = std::move(onVideo);
}

void Map_PremiumShop_Video_Item::SetState(bool buyed) {
    _buyed = buyed;
    ShowPurchased(StateAnimator, buyed);
    SetButState();
}

void Map_PremiumShop_Video_Item::SetButState() {
    const bool vip = Progress::game().VIP_Active;
    if (But)
        But->node().SetActive(!_buyed && !vip);
    if (But_VIP)
        But_VIP->node().SetActive(!_buyed && vip);
}

void Map_PremiumShop_Video_Item::SetBuyed() {
    SetState(true);
}

void Map_PremiumShop_Video_Item::OnEnable() {
    SetButState();
    OnDisable();
    if (But)
        But->OnClick.Add(this, &Map_PremiumShop_Video_Item::Press);
    if (But_VIP)
        But_VIP->OnClick.Add(this, &Map_PremiumShop_Video_Item::Press);
}

void Map_PremiumShop_Video_Item::OnDisable() {
    if (But)
        But->OnClick.Clear();
    if (But_VIP)
        But_VIP->OnClick.Clear();
}

void Map_PremiumShop_Video_Item::Press() {
    if (!_buyed && _onVideo)
        _onVideo();
}

} // namespace gm
