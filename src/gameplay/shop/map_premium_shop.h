#pragma once

#include "engine/core/event.h"
#include "engine/core/record.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_singleton.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/game/game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/shop/offers/special_offers_manager.h"

namespace gm {

class Animator;
class Label;
class PremiumShopScrollSystem;
class ScrollView;
class Map_PremiumShop_Resources;
class Map_PremiumShop_Cards;
class Map_PremiumShop_Category_Cars;
class Map_PremiumShop_Equipments;
class Map_PremiumShop_InfoPopUp_Manager;
class Map_PremiumShop_BotNavigation;
class Map_PremiumShop_NoRubiesWindow;

// The premium shop window of the scene: one horizontal page of offers, resources, cards and cars, with the countdown
// to the next draw of the common items. A premium press grants at once: the game takes no payments.
class Map_PremiumShop : public SceneSingleton<Map_PremiumShop> {
public:
    GM_NESTED_ENUM(Sections, none, resources, special_offers, cards, cars);

    Ref<Animator> ShowAnimator;
    Ref<PremiumShopScrollSystem> scrollSystem;
    Ref<Label> RefreshTimer;
    Ref<Map_PremiumShop_NoRubiesWindow> NoRubiesWindow;
    Ref<Map_PremiumShop_SpecialOffers_Manager> specialOffersManager;
    Ref<Map_PremiumShop_Resources> sectionResources;
    Ref<Map_PremiumShop_Cards> sectionCards;
    Ref<Map_PremiumShop_Category_Cars> sectionCars;
    Ref<Map_PremiumShop_Equipments> sectionEquipments;
    Ref<Map_PremiumShop_InfoPopUp_Manager> infoPopupManager;
    Ref<Map_PremiumShop_BotNavigation> BotNavigation;
    Event<> onShow, onHide;

    // Where on the page each section starts, from 0 to 1, with the offers column at its usual length.
    static float SectionPosition(Sections section);
    // Where the page shows the section from its start, as the page stands now.
    float PositionOf(Sections section) const;

    void Show(Sections section);
    void Hide(bool changeState);
    bool IsShown() const { return _isShown; }
    Sections CurrentSection() const { return _section; }
    void CheckSpecialOffers();
    // Offers the keys pack when boxes pile up with no key to open the head one.
    void CheckSpecialOffers_KeysPack();
    void OnUpgradeCar(int carId);

    // After every granted premium item, with the member that was pressed.
    void OnPremiumBuy(ShopItemType type);
    // After a car became owned: offers of that car may no longer show.
    void OnBuyCar(int carId);
    void HideNewOfferPopUp();
    // What an offer holds, asked for by its info button.
    void OnSpecialOffer_InfoPress(ShopItemType type);
    void OnAddSpecialOffer(ShopItemType type);
    void OnNoRubies();

    // The free videos. A video that did not pay leaves the shop as it was.
    // Whether the free videos show their video or their VIP button, after VIP began or ended.
    void ReInitVideoButtons();
    void OnVideoPress();
    void OnVideoRubyPress();
    void TakeVideoReward(bool isCompleatVideo);
    void TakeVideoRubyReward(bool isCompleatVideo);

private:
    void OnStart() override;
    void OnLateFrame() override;
    void Init();
    void OnBotNavigation(Sections section);
    Sections SectionAt(float position) const;
    void FollowPage();
    Ref<ScrollView> Page() const;
    Routine Countdown();
    Routine Redraw();
    void ReInitSections();
    void AskForVideo(bool isRuby);
    void PresentVideoReward(bool isRuby);
    void OnCloseReward();
    void OnCloseReward_Ruby();

    Game::GameState lastState = Game::GameState::Map;
    Sections _section = Sections::special_offers;
    bool _isShown = false;
    bool _opening = false; // while Show chooses its section
    float _followed = 0;   // where the page stood when the lit tab last matched it
    RoutineHandle _countdown;
};

} // namespace gm
