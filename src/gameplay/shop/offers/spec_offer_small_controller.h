#pragma once

#include <vector>

#include "engine/core/date_time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/shop/button_tile.h"

namespace gm {

class Animator;
class Label;

// The map's badge of the player's offers: one at a time with its small picture and countdown, the next every few
// seconds. A press opens the shop at that offer. It keeps its place in the cycle in the save.
class Map_UI_SpecOffer_Small_Controller : public SceneSingleton<Map_UI_SpecOffer_Small_Controller, ButtonTile> {
public:
    Ref<Animator> animator; // "is_ON" shows it, "trigger_SWAP" plays the change of offer
    Ref<Label> txtTimer;
    Ref<Node> offerPlaceHolder;
    Ref<Button> btnPress;
    float timeToNextOffer = 5; // s

    // Lists the offers anew and starts the cycle from the next one.
    void ReInit();
    void Show();
    void Hide();
    void ChangeToNextOffer();
    void ReInit(ShopItemType typeSku);
    void OnPressBtn();
    void AnimEvent_ReInitOffer() { ChangeToNextOffer(); }
    void TimeIsUp() { ChangeToNextOffer(); }

    const std::vector<ShopItemType>& Offers() const { return typesSpecOffers; }
    ShopItemType OfferOnShow() const;
    bool IsShown() const;

private:
    void OnStart() override { ReInit(); }
    void BindButtons() override;
    void OnFrame() override;
    void CheckAndUpdateTimer();
    Routine Cycle();
    Routine SwapWhenHidden();
    Routine ShowLater();

    std::vector<ShopItemType> typesSpecOffers;
    float timeToReInitTimer = 1; // s, between two refreshes of the countdown
    float curTimeToReInitTimer = 1;
    bool isNeedUpdateTimer = false;
    DateTime dateTimeTurnOff;
    RoutineHandle _cycle, _swap, _showing;
    int64_t _cycleFrame = -1; // the frame the cycle last started in
};

inline constexpr const char* kSpecOfferBadgeTemplate = "Shop/SpecOfferBadge";

} // namespace gm
