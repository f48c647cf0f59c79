/*
 * Fills and switches the pages of the shop's info pop-up. The manager hides the pages, picks one
 * by the kind of the offer in the configuration, wakes it and has its ReInit write the content for
 * the pressed item. Each page's ReInit starts with the shared one, which sets the caption, and
 * then adds its own details.
 */
#include "gameplay/shop/offers/offer_info_panels.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/text/localization.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/garage/gadgets_get_infos.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/premium_shop/pack_names.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/shop/shop_catalog.h"

namespace gm {

namespace {

using Kind = PremiumShopConfig::SpecOffer::Type;

// The equipment page's list: its room for the weapons pack's lines, and for any other pack.
constexpr float kListHeight = 400;
constexpr float kOtherHeight = 100;

const PremiumShopConfig::SpecOffer* OfferOf(ShopItemType type) {
    return PremiumShopConfig::instance().GetSpecialOffer_TypeSKU(type);
}

void SetText(const Ref<Label>& label, std::string text) {
    if (label)
        label->SetText(std::move(text));
}

std::string Replaced(std::string text, const std::string& value) {
    // The search goes on after the inserted value, so a value that itself held a star could not
    // loop forever. In "FOR * DAYS" with "30" the star at 4 is replaced and the search resumes at
    // 6.
    for (auto star = text.find('*'); star != std::string::npos; star = text.find('*', star + value.size()))
        text.replace(star, 1, value);
    return text;
}

} // namespace

void PremiumShop_AbstractInfoPanel::ReInit(ShopItemType type) {
    SetText(txtCaptionNameOffer, PackNames::GetLocalizedPackNameByType(type));
}

void PremiumShop_Info_Panel_Resources::ReInit(ShopItemType type) {
    PremiumShop_AbstractInfoPanel::ReInit(type);
    if (const auto* offer = OfferOf(type))
        rewards.Fill(*offer);
}

void PremiumShop_Info_Panel_PremiumCar::ReInit(ShopItemType type) {
    PremiumShop_AbstractInfoPanel::ReInit(type);
    const auto* offer = OfferOf(type);
    if (!offer)
        return;
    // A negative cardCarId marks a pack without a car card. The page is reused from pack to pack,
    // so the card has to be shown again explicitly after a pack that hid it.
    if (rewardCard && offer->cardCarId < 0)
        rewardCard->Hide();
    else if (rewardCard) {
        rewardCard->Show();
        rewardCard->ReInit(offer->CardCarQuantity(), offer->cardCarId);
    }
    SetText(txtCarName, PackNames::CarName(offer->carId));
    if (const auto* car = CarsData::Instance().GetCarData(offer->carId); car && imgCar)
        imgCar->SetSprite(car->Ico);
}

void PremiumShop_Info_Panel_Equipmets::ReInit(ShopItemType type) {
    PremiumShop_AbstractInfoPanel::ReInit(type);
    const bool isWeaponsPack = type == ShopItemType::gadgets_pack || type == ShopItemType::gadgets_pack_discount;
    if (isWeaponsPack) {
        std::string lines;
        // The line break goes before each item but the first, so the list neither starts nor ends
        // with an empty line.
        for (const auto& item : kGadgetsPack)
            lines +=
                (lines.empty() ? "- " : "\n- ") + Localize(Gadgets_GetInfos::Instance().GetName(item.Type, item.Id));
        SetText(txtContains, lines);
    }
    if (layoutElement_txtContains) {
        const float height = isWeaponsPack ? kListHeight : kOtherHeight;
        // Minimum and preferred height get the same value, so the layout does not squeeze the list
        // below the room it asks for.
        layoutElement_txtContains->SetMinHeight(height);
        layoutElement_txtContains->SetPreferredHeight(height);
    }
}

void PremiumShop_InfoPanel_VIP::ReInit(ShopItemType type) {
    PremiumShop_AbstractInfoPanel::ReInit(type);
    const auto* cached = Progress::premShop().GetSpecOfferCached(type);
    // Hours become whole days, rounded down: 72 give 3 and 47 give 1. An offer with no saved entry
    // reads as 0 days.
    const int days = cached ? cached->hourToHide / 24 : 0;
    SetText(txtDurationVIP, Replaced(Localize("VALID FOR * DAYS FROM THE DAY OF PURCHASE"), std::to_string(days)));
}

void Map_PremiumShop_InfoPopUp_Manager::HideAllPanels() {
    for (const auto& panel :
         {pnlInfo_SpecOffer_VIP, pnlInfo_AbstractSpecOffer_Resources, pnlInfo_EquipmentsPack, pnlInfo_PremiumCarPack})
        if (panel)
            panel->node().SetActive(false);
}

void Map_PremiumShop_InfoPopUp_Manager::Show(ShopItemType typeSku) {
    // Hiding comes first, or the page of the previous offer would stay visible with the new one.
    // An item with no offer, or of a kind without a page, opens the pop-up with these pages
    // hidden.
    HideAllPanels();
    if (const auto* offer = OfferOf(typeSku)) {
        Ref<PremiumShop_AbstractInfoPanel> page;
        switch (offer->specOfferType) {
        case Kind::Resources:
        // Car packs share the resources page, which lists its rewards from the offer itself.
        case Kind::CarPack: page = pnlInfo_AbstractSpecOffer_Resources; break;
        case Kind::PremiumCarPack: page = pnlInfo_PremiumCarPack; break;
        case Kind::VIP: page = pnlInfo_SpecOffer_VIP; break;
        case Kind::EquipmentsPack: page = pnlInfo_EquipmentsPack; break;
        default: break;
        }
        if (page) {
            page->node().SetActive(true);
            page->ReInit(typeSku);
        }
    }
    if (ShowAnimator)
        ShowAnimator->SetBool(shop_anim::kIsOn, true);
}

void Map_PremiumShop_InfoPopUp_Manager::Hide() {
    // Only the animator's flag drops here. The page stays active with its content while the pop-up
    // closes, and the next Show puts it away.
    if (ShowAnimator)
        ShowAnimator->SetBool(shop_anim::kIsOn, false);
}

bool Map_PremiumShop_InfoPopUp_Manager::IsShown() const {
    return ShowAnimator && ShowAnimator->GetBool(shop_anim::kIsOn);
}

} // namespace gm
