/*
 * Fills the reward lines of an offer from its configured contents. Fill goes through resources,
 * keys, equipment pieces and the card in turn, and sends each plain amount through Refresh, which
 * decides whether a line shows or hides. A widget that is absent is passed over.
 */
#include "gameplay/shop/offers/offer_reward_values.h"

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"

namespace gm {

namespace {

using Res = PremiumShopConfig::ResourcesTypes;

void Refresh(const Ref<PremiumShop_Offer_RewardValue>& widget, int quantity) {
    if (!widget)
        return;
    // Zero and negative amounts both hide the line, so a pack with 0 silver keys shows no line for
    // them.
    if (quantity <= 0) {
        widget->Hide();
        return;
    }
    widget->Show();
    widget->ReInit(quantity);
}

} // namespace

void PremiumShop_Offer_RewardValue::ReInit(int value) {
    if (txtValue)
        txtValue->SetText(std::to_string(value));
}

void PremiumShop_Offer_CardRewardValue::ReInit(int value, int carId) {
    PremiumShop_Offer_RewardValue::ReInit(value);
    // The number is set even for an unknown car; the icon then stays as it was.
    if (const auto* car = CarsData::Instance().GetCarData(carId); car && cardIco)
        cardIco->SetSprite(car->CardUpgIco);
}

void OfferRewardWidgets::Fill(const PremiumShopConfig::SpecOffer& offer) const {
    // The slot is the number of the resource type, so this order must follow that enum; slot 0 has
    // no widget.
    const Ref<PremiumShop_Offer_RewardValue> byKind[] = {nullptr,     rewardRuby,        rewardAlloy,
                                                         rewardChems, rewardElectronics, rewardEnergycell};
    // A kind missing from Resources is not reached below, so its line from an earlier offer has to
    // go first.
    for (const auto& widget : byKind)
        if (widget)
            widget->Hide();
    // A later resource of the same kind shows its own number.
    for (const auto& resource : offer.Resources) {
        const auto kind = std::size_t(resource.Type);
        // A type number of 6 or more has no slot and is skipped.
        if (kind < std::size(byKind))
            Refresh(byKind[kind], resource.Quantity);
    }
    Refresh(rewardKeySilver, offer.SilverKeys);
    Refresh(rewardKeyGolden, offer.GoldKeys);
    for (const Ref<Node>& piece : equipment)
        if (piece)
            piece->SetActive(offer.specOfferType == PremiumShopConfig::SpecOffer::Type::EquipmentsPack);
    if (!rewardCard)
        return;
    // A negative car id stands for no cards; id 0 still shows the line.
    if (offer.cardCarId < 0) {
        rewardCard->Hide();
        return;
    }
    rewardCard->Show();
    rewardCard->ReInit(offer.CardCarQuantity(), offer.cardCarId);
}

} // namespace gm
