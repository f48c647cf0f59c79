#pragma once

#include "engine/scene/component.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/shop/offers/offer_reward_values.h"

namespace gm {

class Animator;
class Label;
class LayoutSize;
class Picture;

// A page of the offer info pop-up: the pack's name, then what it holds.
class PremiumShop_AbstractInfoPanel : public Component {
public:
    Ref<Label> txtCaptionNameOffer;

    virtual void ReInit(ShopItemType type);
};

// The resources, keys and cards of a pack.
class PremiumShop_Info_Panel_Resources : public PremiumShop_AbstractInfoPanel {
public:
    OfferRewardWidgets rewards;

    void ReInit(ShopItemType type) override;
};

// A premium car and its cards.
class PremiumShop_Info_Panel_PremiumCar : public PremiumShop_AbstractInfoPanel {
public:
    Ref<Picture> imgCar; // may be absent
    Ref<Label> txtCarName;
    Ref<PremiumShop_Offer_CardRewardValue> rewardCard; // may be absent

    void ReInit(ShopItemType type) override;
};

// The items of an equipment pack, one a line; the list's room grows to hold the weapons pack's four lines.
class PremiumShop_Info_Panel_Equipmets : public PremiumShop_AbstractInfoPanel {
public:
    Ref<Label> txtContains;
    Ref<LayoutSize> layoutElement_txtContains;

    void ReInit(ShopItemType type) override;
};

// How many days VIP lasts.
class PremiumShop_InfoPanel_VIP : public PremiumShop_AbstractInfoPanel {
public:
    Ref<Label> txtDurationVIP;

    void ReInit(ShopItemType type) override;
};

// The pop-up that explains an offer, with the page of its kind.
class Map_PremiumShop_InfoPopUp_Manager : public Component {
public:
    Ref<Animator> ShowAnimator;
    Ref<PremiumShop_AbstractInfoPanel> pnlInfo_SpecOffer_VIP, pnlInfo_AbstractSpecOffer_Resources,
        pnlInfo_EquipmentsPack, pnlInfo_PremiumCarPack;

    void Show(ShopItemType typeSku);
    void Hide();
    bool IsShown() const;

private:
    void OnEnable() override { HideAllPanels(); }
    void HideAllPanels();
};

} // namespace gm
