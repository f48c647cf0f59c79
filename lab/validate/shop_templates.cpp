// Rules on the shop's templates: what the presenter places on its stage and what the scenes host by name.

#include "content/panels/shop/shop_panels.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/gift_boxes_config.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/shop/gift_boxes/card_car_projector.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/gift_boxes/gift_boxes_controller.h"
#include "gameplay/shop/gift_boxes/stand_rewards_cars.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/offer_visual_parts.h"
#include "gameplay/shop/offers/spec_offer_small.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "lab/validate/rule.h"

namespace gm::lab {
namespace {

using Box = GiftBoxesConfig::GiftBox;
using RewardType = Box::Reward::Type;

// A box model opens by the animator on its first child; without one the box never bursts.
void CheckBoxModels(Session&) {
    for (const Box& box : GiftBoxesConfig::instance().GiftBoxes) {
        const Template model = Templates::Load(box.Path);
        if (!Require(bool(model), "the {} box has no model at {}", EnumName(box.GiftBoxType), box.Path))
            continue;
        Node& placed = model.Instantiate();
        Require(placed.ChildCount() > 0 && placed.Child(0).Get<Animator>(),
                "the model at {} needs an animator on its first child", box.Path);
        placed.DestroyNow();
    }
}

// Every kind that a box, a bonus or a mission can hand to the presenter has a model to show, and every car a place
// on its stand and on its card projector.
void CheckRewardModels(Session&) {
    Node& placed = Templates::Load(kRewardPresenterTemplate).Instantiate();
    const RewardUnboxingController& presenter = *placed.Get<RewardUnboxingController>();
    for (const RewardType type : EnumValues<RewardType>()) {
        if (type == RewardType::Car || type == RewardType::Drone || type == RewardType::PremiumAccount)
            continue;
        const Template* model = presenter.RewardTemplateOf(type);
        Require(model && *model, "the reward {} has no model", EnumName(type));
    }
    const auto has = [](const auto& entries, auto id) {
        return std::ranges::any_of(entries, [&](const auto& entry) { return entry.Object && id(entry); });
    };
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        Require(presenter.StandCarsAndEquipmentSystem &&
                    has(presenter.StandCarsAndEquipmentSystem->CarsGO_and_IDs,
                        [&](const ObjectAndID& entry) { return entry.ID == car.ID; }),
                "the presenter's car stand has no place for car {}", car.ID);
        Require(presenter.CardCarProjectorSystem &&
                    has(presenter.CardCarProjectorSystem->CarsFolders,
                        [&](const CardCarProjectorSystem::CarFolder& entry) { return entry.CarID == car.ID; }),
                "the presenter's card projector has no place for car {}", car.ID);
    }
    placed.DestroyNow();
}

// The host of a shop holds the presenter too, which the shop's cards and cars are shown on; the unlock panel's open
// button works by itself, since the tutorial hides the other one.
void CheckHosts(Session&) {
    Node& host = Node::Create("shop host");
    AddShopHost(host);
    Require(bool(host.GetInChildren<Map_PremiumShop>(Include::Inactive)), "a shop host has no premium shop");
    Require(bool(host.GetInChildren<RewardUnboxingController>(Include::Inactive)), "a shop host has no presenter");
    host.DestroyNow();

    Node& panel = Templates::Load(kGiftBoxUnlockTemplate).Instantiate();
    const Ref<GiftBoxUnlockPanel> unlock = panel.Get<GiftBoxUnlockPanel>();
    Require(unlock && unlock->btnOpen && !unlock->btnOpen->OnClickWired.IsEmpty(),
            "the gift-box unlock panel's open button must be bound in its template");
    panel.DestroyNow();
    for (const char* path : {"Shop/offer_tile", "Shop/offer_tile_vip", kDailyBonusTemplate})
        Require(bool(Templates::Load(path)), "there is no template {}", path);
}

// The garage's stand holds four boxes and the drone; the boxes are the kinds' own models (see CheckBoxModels), placed
// without their opening's sound.
void CheckGiftBoxStand(Session&) {
    Node& garage = Node::Create("garage");
    const Ref<GiftBoxesController> row = shop_panels::AddGiftBoxStand(garage, {}).Get<GiftBoxesController>();
    Require(row && row->TransformsGiftBoxes.size() == 4, "the gift-box stand needs four places");
    Require(row && row->AnimatorMindDrone && row->AnimatorMindDroneRightHand, "the stand's drone needs its animators");
    garage.DestroyNow();
}

// The tiles' pictures carry the pack's name, and a car pack's pictures show its own car, so each must carry what fills
// it in: on the tiles' sizes the card, or the car and its card; on the badge's, the small picture's own.
void CheckOfferPictures(Session&) {
    using Kind = PremiumShopConfig::SpecOffer::Type;
    for (const auto& offer : PremiumShopConfig::instance().SpecialOffers) {
        const bool card = offer.specOfferType == Kind::CarPack;
        const bool car = offer.specOfferType == Kind::PremiumCarPack;
        for (const std::string& path : {offer.pathToLargeVisual, offer.pathToMediumVisual}) {
            const Template picture = Templates::Load(path);
            if (!picture)
                continue;
            Node& placed = picture.Instantiate();
            const auto caption = placed.GetInChildren<Map_PremiumShop_SpecialOffer_OfferTemplate>(Include::Inactive);
            Require(caption && caption->txtCaptionOfferName, "the picture {} of {} has no place for its name", path,
                    EnumName(offer.TypeSku));
            const auto cardPart = placed.GetInChildren<OfferCardUpg>(Include::Inactive);
            const auto carPart = placed.GetInChildren<OfferPremiumCarPack>(Include::Inactive);
            if (card)
                Require(cardPart && cardPart->imgCard, "the picture {} of {} cannot show its car's card", path,
                        EnumName(offer.TypeSku));
            if (car)
                Require(carPart && carPart->imgCar && carPart->imgCard,
                        "the picture {} of {} cannot show its car and card", path, EnumName(offer.TypeSku));
            placed.DestroyNow();
        }
        if (!card && !car)
            continue;
        if (const Template small = Templates::Load(offer.pathToSmallVisual)) {
            Node& placed = small.Instantiate();
            Require(bool(placed.Get<Map_UI_SpecOffer_Small>()), "the picture {} of {} cannot show its car",
                    offer.pathToSmallVisual, EnumName(offer.TypeSku));
            placed.DestroyNow();
        }
    }
}

const Registered<Rule> kBoxModels("shop/box-models", {CheckBoxModels});
const Registered<Rule> kRewardModels("shop/reward-models", {CheckRewardModels});
const Registered<Rule> kHosts("shop/hosts", {CheckHosts});
const Registered<Rule> kStand("shop/gift-box-stand", {CheckGiftBoxStand});
const Registered<Rule> kPictures("shop/offer-pictures", {CheckOfferPictures});

} // namespace
} // namespace gm::lab
