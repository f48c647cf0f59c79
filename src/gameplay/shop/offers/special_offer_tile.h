#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"
#include "gameplay/config/premium_shop_config.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/shop/button_tile.h"

namespace gm {

class Label;

// One special offer's tile: its visual, popular marker, sale and saved badges, countdown and buy button. The buy
// press grants the offer; the game takes no payments, so no price is shown.
class Map_PremiumShop_SpecialOffer : public ButtonTile {
public:
    using OnType = std::function<void(ShopItemType)>;
    using SizeType = PremiumShopConfig::SpecialOfferAndVisualData::Type;

    Ref<Button> But, But_Info;
    Ref<Node> discountSaleGO, savedGO, timerGO, markerPopularGO, offerPlaceHolder;
    Ref<Label> txtDiscountSale, txtSaved, Time_Text;
    SizeType sizeType = SizeType::Large; // which of the offer's visuals the tile loads

    void Init(OnType onBuy, OnType onInfo, OnType onTimeIsUp);
    void ReInit(ShopItemType type);
    ShopItemType Type() const { return _type; }
    bool IsTimerWorking() const { return isTimerWorking; }

protected:
    void BindButtons() override;
    // What a kind of tile shows of the offer's contents, after the rest is filled.
    virtual void ReInitContents(const PremiumShopConfig::SpecOffer& /*offer*/) {}
    void BaseReInit(const PremiumShopConfig::SpecOffer& offer);
    void OnPress_Buy();

private:
    void ReInit_MarkerPopular();
    void ReInit_Timer();
    void ReInit_Prices();
    void ReInit_Saved();
    void ReInit_OfferPlaceHolder();
    Routine TimerLoop();
    // Writes the time left; false once it has run out.
    bool UpdateTime();
    void TurnOff();
    void OnPress_Info();

    OnType _onBuy, _onInfo, _onTimeIsUp;
    ShopItemType _type = ShopItemType::none;
    ShopItemType _typeDiscount = ShopItemType::none;
    bool isDiscount = false;
    bool isTimerWorking = false;
    DateTime _dateTimeTurnOff;
    RoutineHandle _timer;
};

} // namespace gm
