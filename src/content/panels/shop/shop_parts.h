#pragma once

#include "engine/math/vec.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite.h"

namespace gm {
class Map_PremiumShop;
class Map_PremiumShop_Common_Item;
class Map_PremiumShop_Premium_Item;
class Map_PremiumShop_Video_Item;
class Map_PremiumShop_Equipments_Car;
class Map_PremiumShop_Equipments_Equip;
class PremiumShop_Offer_CardRewardValue;
class RewardUnboxingController;
struct OfferRewardWidgets;
} // namespace gm

// The pieces that the shop's templates are made of.
namespace gm::shop_panels {

void RegisterOfferTiles();
void RegisterOfferPictures();
void RegisterGiftBoxStand();
void RegisterRewardModels();
void BuildPremiumShop(Node& root);
void BuildRewardPresenter(Node& root);
// The presenter's 3D stage, its stands and its models.
void BuildRewardStudio(Node& root, RewardUnboxingController& presenter);
void BuildGiftBoxUnlock(Node& root);
void BuildDailyBonus(Node& root);
void BuildGiftBoxPresentation(Node& root);

// The sections of the shop's page, each with its rules on its panel.
void AddShopSections(Node& content, Map_PremiumShop& shop, float pageHeight);
void AddOfferInfoPopUp(Node& root, Map_PremiumShop& shop);

Map_PremiumShop_Common_Item& CommonTile(Node& parent, Vec2 size, bool named);
Map_PremiumShop_Premium_Item& PremiumTile(Node& parent, Vec2 size, Sprite icon, bool named);
Map_PremiumShop_Video_Item& VideoTile(Node& parent, Vec2 size, Sprite reward);
Map_PremiumShop_Equipments_Car& CarStand(Node& parent);
Map_PremiumShop_Equipments_Equip& EquipStand(Node& parent);
Node& OwnedPlaceholder(Node& parent, Vec2 size);

// An offer's tile, in the shop's offers grid.
inline constexpr Vec2 kOfferTileSize{300, 430};
// A special offer's tile shows its picture in a well of this height, and above it, in a room of this height, the
// name that the picture carries.
inline constexpr float kOfferWellHeight = 160;
inline constexpr float kOfferCaptionHeight = 30;

// What an offer can hold, one chip a kind, as the offer tiles and the info pop-up show it.
void AddRewardChips(Node& grid, OfferRewardWidgets& rewards, Vec2 chip);
Ref<PremiumShop_Offer_CardRewardValue> CardChip(Node& parent, Vec2 chip);

} // namespace gm::shop_panels
