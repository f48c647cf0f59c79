#include "gameplay/shop/ui_top_pane.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "gameplay/config/shop_item_type.h"
#include "gameplay/game/countdown_text.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/garage/garage_controller.h"
#include "gameplay/garage/garage_ui.h"
#include "gameplay/garage/panels/garage_ui_markers_controller.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/set_shown.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_premium_shop.h"
#include "gameplay/save/purse_counter.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/gift_boxes/gift_box_unlock_panel.h"
#include "gameplay/shop/offers/offer_info_panels.h"
#include "gameplay/shop/shop_anim.h"
#include "gameplay/tutorial/map_ui_cinema.h"

namespace gm {
namespace {

using State = Game::GameState;
using Types = Map_CateroriesEnum::Types;

constexpr float kVipInfoAfterSeconds = 0.2f; // the shop opens on its special offers first

struct CounterSource {
    Ref<Animator> UI_TopPane::* Anim;
    Ref<Label> UI_TopPane::* Text;
    PurseCounter Counter;
};

// The garage's keys open its gifts: the category row hides them on every change and shows them again for the gift
// boxes, so a redraw of the bar during that change must not bring them back in another category.
bool GarageOnGifts() {
    const Ref<Garage_UI_Categories> row = GaragePanel(&Garage_UI::Categories);
    return row && row->CurrentCategoryPressed() == CategrEnum::Types::giftboxes;
}

// The order in which changed counters start counting.
constexpr CounterSource kCounters[] = {
    {&UI_TopPane::Alloy_Anim, &UI_TopPane::Alloy_Text, PurseCounter::Alloy},
    {&UI_TopPane::Chems_Anim, &UI_TopPane::Chems_Text, PurseCounter::Chems},
    {&UI_TopPane::Energycell_Anim, &UI_TopPane::Energycell_Text, PurseCounter::Energycell},
    {&UI_TopPane::Electronics_Anim, &UI_TopPane::Electronics_Text, PurseCounter::Electronics},
    {&UI_TopPane::Currensy_Anim, &UI_TopPane::Currensy_Text, PurseCounter::Ruby},
    {&UI_TopPane::KeysGolden_Anim, &UI_TopPane::KeysGolden_Text, PurseCounter::GoldenKeys},
    {&UI_TopPane::KeysSilver_Anim, &UI_TopPane::KeysSilver_Text, PurseCounter::SilverKeys},
    {&UI_TopPane::Stars_Anim, &UI_TopPane::Stars_Text, PurseCounter::Stars},
};

// The counter at rest on its value.
void Settle(const UI_TopPane::Counter& counter, int value) {
    if (counter.Anim) {
        counter.Anim->SetBool(shop_anim::kIsRecalculate, false);
        counter.Anim->SetBool(shop_anim::kIsDecrease, false);
    }
    counter.Text->SetText(std::to_string(value));
}

DateTime VipEnd() {
    const auto* offer = Progress::premShop().GetSpecOfferCached(ShopItemType::VIP);
    return Progress::game().VIP_BuyTime + TimeSpan::FromHours(offer ? offer->hourToHide : 0);
}

} // namespace

void UI_TopPane::OnEnable() {
    _presses.Listen(this, {{Settings_Btn, &UI_TopPane::SettingsPress},
                           {Exit_Btn, &UI_TopPane::ExitPress},
                           {Back_Btn, &UI_TopPane::ExitPress},
                           {Shop_Btn, &UI_TopPane::ShopPress}});
    if (Map_PremiumShop::Instance())
        _presses.Listen(this, {{btnVIP, &UI_TopPane::VipPress}});
    // The reward presenter takes the pane off the screen while it shows a reward. Back from there, the pane counts up
    // what was given once its delay is over, as it does after any reward, rather than jump to the new amounts; a count
    // cut short as it went off first ends on its own target.
    const bool back = _isInit;
    for (int i = 0; i < 8; ++i) {
        if (!back)
            _shown[i] = Count(Progress::game(), kCounters[i].Counter);
        Settle(CounterAt(i), _shown[i]);
    }
    _currensyGameScene = Game::currentGameScene;
    CheckVIP();
    Show(false, back);
}

// The game manager hands the back key to the pane in the menus' states, which end before this one, and leaves it alone
// in the follow-us window. That window closes by it all the same, as every other window does, so that the key never
// goes unanswered over the settings.
void UI_TopPane::OnFrame() {
    if (Game::currentState == State::FollowUs && Input::BackReleased())
        BackKeyPress();
}

void UI_TopPane::BackKeyPress() {
    // With the bar's arrows hidden under the briefing, the briefing's own cross is the button the key stands for.
    const Ref<Map_UI> map = Game::currentState == State::Map ? Map_Controller::Part(&Map_Controller::UI) : nullptr;
    const bool briefing = map && map->Brieffing && map->Brieffing->IsShowed() && !map->PanelExit->IsShown();
    const Ref<Button> cross = briefing ? map->Brieffing->Close_But : nullptr;
    for (const Ref<Button>& button : {Back_Btn, Exit_Btn, cross}) {
        if (button && button->IsLive() && button->CanAct()) {
            button->Click();
            return;
        }
    }
    ExitPress();
}

void UI_TopPane::Show(bool slots, bool delayAnim) {
    const bool previousSlots = _slots;
    _slots = slots;
    ShowAnimator->SetBool(shop_anim::kIsOn, true);
    if (_isInit) {
        ReInitResources(delayAnim);
    } else {
        InitResources();
        _isInit = true;
    }
    for (const Ref<Button>& button : {Settings_Btn, Back_Btn, Exit_Btn})
        SetShown(button, false);
    for (const Ref<Node>& group : {Stars_Obj, Keys_Obj, Resources_Obj})
        SetShown(group, false);
    SetShown(RightPanel, true);
    ShowForState(Game::currentState);
    if (Game::currentState == State::Garage)
        ShowGarageExit(previousSlots);
}

void UI_TopPane::ShowForState(Game::GameState state) {
    const bool keys = !Progress::game().VIP_Active;
    switch (state) {
    case State::Map:
        SetShown(Settings_Btn, true);
        SetShown(Stars_Obj, true);
        break;
    case State::Garage:
        SetShown(Keys_Obj, keys && GarageOnGifts());
        SetShown(Resources_Obj, true);
        SetShown(Stars_Obj, true);
        break;
    case State::TestRoom: SetShown(RightPanel, false); break;
    case State::Credits:
    case State::Settings:
        SetShown(RightPanel, false);
        SetShown(Back_Btn, true);
        break;
    case State::FollowUs: // its rewards are rubies, which count up as they come
        SetShown(Back_Btn, true);
        SetShown(Resources_Obj, true);
        break;
    case State::DailyBonus:
    case State::Cinema:
    case State::PremiumShop:
        SetShown(Back_Btn, true);
        SetShown(Resources_Obj, true);
        SetShown(Keys_Obj, keys);
        break;
    case State::WeeklyMissions:
    case State::LaunchPad: SetShown(Back_Btn, true); break;
    default: break;
    }
}

void UI_TopPane::ShowGarageExit(bool previousSlots) {
    if (previousSlots == _slots) {
        SetShown(_slots ? Back_Btn : Exit_Btn, true);
        return;
    }
    StartRoutine(SwapBackAndExit());
}

Routine UI_TopPane::SwapBackAndExit() {
    const AnimId isOn = shop_anim::kIsOn;
    if (BackChangAnimator)
        BackChangAnimator->SetBool(isOn, false);
    co_await Seconds(0.5f);
    if (BackChangAnimator)
        BackChangAnimator->SetBool(isOn, true);
    SetShown(_slots ? Back_Btn : Exit_Btn, true);
}

void UI_TopPane::Hide() {
    ShowAnimator->SetBool(shop_anim::kIsOn, false);
}

UI_TopPane::Counter UI_TopPane::CounterAt(int index) {
    return {this->*kCounters[index].Anim, this->*kCounters[index].Text};
}

void UI_TopPane::InitResources() {
    for (int i = 0; i < 8; ++i) {
        _shown[i] = Count(Progress::game(), kCounters[i].Counter);
        CounterAt(i).Text->SetText(std::to_string(_shown[i]));
    }
    // What the garage's marks offer depends on the same amounts.
    if (Game::currentState != State::Garage)
        return;
    if (const Ref<Garage_Controller> garage = Garage_Controller::Instance();
        garage && garage->UI && garage->UI->MarkersController)
        garage->UI->MarkersController->ReInit();
}

// A pane that is off keeps what it shows, and counts the change up when it is back.
void UI_TopPane::ReInitResources(bool delayAnim) {
    if (!IsLive())
        return;
    for (int i = 0; i < 8; ++i) {
        const int value = Count(Progress::game(), kCounters[i].Counter);
        if (value == _shown[i])
            continue;
        StopRoutine(_counting[i]);
        _counting[i] = StartRoutine(CountTo(CounterAt(i), _shown[i], value, delayAnim));
        _shown[i] = value;
    }
}

Routine UI_TopPane::CountTo(Counter counter, int from, int to, bool delay) {
    if (delay)
        co_await Seconds(TimeDelayOnAnimation);
    if (counter.Anim)
        counter.Anim->SetBool(to < from ? shop_anim::kIsDecrease : shop_anim::kIsRecalculate, true);
    for (float t = 0; t < 1; t += Time::Delta()) {
        counter.Text->SetText(std::to_string(from + static_cast<int>(t * (to - from))));
        co_await NextFrame();
    }
    Settle(counter, to);
}

void UI_TopPane::CheckVIP() {
    Progress::game().VIP_Check();
    if (!Progress::game().VIP_Active) {
        SetShown(VIP_obj, false);
        return;
    }
    StopRoutine(_timerCorut);
    _timerCorut = StartRoutine(VipCountdown());
}

Routine UI_TopPane::VipCountdown() {
    SetShown(VIP_obj, true);
    co_await NextFrame();
    _dateTime_ToEnd = VipEnd();
    while (true) {
        const TimeSpan left = _dateTime_ToEnd - Game::timeNow();
        if (left.Ticks < TimeSpan::FromSeconds(1).Ticks) {
            CheckVIP();
            OnVipEnded();
            co_return;
        }
        if (VIP_Text)
            VIP_Text->SetText(CountdownText(left, CountdownUnits::Two));
        co_await Seconds(1);
    }
}

// Without VIP a pick-lock runs at its own pace, and the shop's free videos ask for a video again.
void UI_TopPane::OnVipEnded() {
    const bool inGarage = Game::currentState == State::Garage || Game::previousState == State::Garage;
    const Progress::Game& game = Progress::game();
    if (inGarage && Game::currentState != State::Map &&
        (game.IsPickLockingCurrentGiftBox || game.IsPickLockingCurrentGiftBoxByVIP)) {
        if (const Ref<GiftBoxUnlockPanel> panel = GiftBoxUnlockPanel::Instance())
            panel->ReInit(false);
    }
    // An open shop offers its free videos again instead of their VIP buttons.
    if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
        shop->ReInitVideoButtons();
}

// The VIP badge leads to the offer that sold it, and explains it.
void UI_TopPane::VipPress() {
    const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance();
    if (!shop)
        return;
    shop->Show(Map_PremiumShop::Sections::special_offers);
    // On the shared helper: a presentation may take this bar away within the wait, which would end a routine of its
    // own.
    GameFuncs::Instance().DoActionAfterTime(kVipInfoAfterSeconds, ShowVipInfo);
}

void UI_TopPane::ShowVipInfo() {
    const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance();
    if (shop && shop->infoPopupManager)
        shop->infoPopupManager->Show(ShopItemType::VIP);
}

void UI_TopPane::HideKeys() {
    SetShown(Keys_Obj, false);
}

void UI_TopPane::TryShowKeys() {
    SetShown(Keys_Obj, !Progress::game().VIP_Active);
}

void UI_TopPane::ShowShop(Map_PremiumShop::Sections section) {
    Log::Info("Shop press");
    const State state = Game::currentState;
    if (state == State::PremiumShop) {
        ExitPress();
        return;
    }
    if (state != State::Map && state != State::WeeklyMissions && state != State::DailyBonus && state != State::Cinema &&
        state != State::Garage && state != State::LaunchPad)
        return;
    if (const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI)) {
        map->CategoryPress(Types::none);
        map->HideAllPanels();
    }
    if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
        shop->Show(section);
    else
        Log::Error("UI_TopPane: this scene has no premium shop to open");
    AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, "prem_shop");
}

void UI_TopPane::SettingsPress() {
    Log::Info("Settings press");
    if (const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI))
        map->Settings->Show();
    AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, "settings");
}

void UI_TopPane::CloseOpenCategory() {
    if (const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI))
        map->Categories->CategoryPress(Types::none);
}

// Back from the equipment screen to the car's tiers, with the bar's exit in place of its back arrow.
void UI_TopPane::LeaveSlots() {
    if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
        garage->UI->SlotsBack();
    Show(false, false);
}

void UI_TopPane::LeaveGarageOrSlots() {
    if (_slots && !_tutorialActive && !Progress::game().isSkippedTutorial)
        LeaveSlots();
    else
        Game::LoadScene(Game::IsCanShowGatorUFOCinematic() ? Game::Scenes::gator_ufo : Game::Scenes::Map, State::Map,
                        true);
}

void UI_TopPane::ExitPress() {
    const Ref<Map_UI> map = Map_Controller::Part(&Map_Controller::UI);
    switch (Game::currentState) {
    case State::Map: {
        const Ref<Map_Controller> controller = Map_Controller::Instance();
        if (!map || !controller)
            break;
        // Back leads out of whatever is open before it offers to quit.
        if (map->PanelExit->IsShown())
            map->PanelExit->Hide();
        else if (controller->lastOpenned != Types::none)
            CloseOpenCategory();
        else if (map->Brieffing->IsShowed())
            map->Brieffing->Hide();
        else
            map->PanelExit->Show();
        break;
    }
    case State::DailyBonus:
    case State::WeeklyMissions: CloseOpenCategory(); break;
    case State::Garage:
        // A second press within that frame (the key and the button together) would otherwise leave the slots and then
        // the garage as well.
        if (_garageExit.IsRunning())
            break;
        _garageExit = GameFuncs::Instance().DoActionAfterFrame(1, [pane = Ref<UI_TopPane>(this)] {
            if (pane)
                pane->LeaveGarageOrSlots();
        });
        break;
    case State::TestRoom:
        if (const Ref<Garage_Controller> garage = Garage_Controller::Instance())
            garage->ShowContent(Garage_Controller::ContentType::Garage);
        break;
    case State::Credits:
        if (map) {
            map->Credits->Hide();
            map->Categories->Show();
        }
        break;
    case State::Settings:
        if (map)
            map->Settings->Hide();
        break;
    case State::FollowUs:
        if (map)
            map->Settings->followUs->HidePanel();
        break;
    case State::Cinema:
        if (map && map->Cinema) {
            map->Cinema->Hide(true);
            map->Categories->Show();
        }
        break;
    case State::PremiumShop:
        if (const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance())
            shop->Hide(true);
        break;
    default: Game::LoadScene(Game::Scenes::Map, State::Map, true); break;
    }
}

} // namespace gm
