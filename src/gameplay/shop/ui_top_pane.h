#pragma once

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_singleton.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/game/game.h"
#include "gameplay/shop/map_premium_shop.h"

namespace gm {

class Animator;
class Button;
class Label;

// The bar across the top of every meta-game screen: the player's counters, the VIP time left, and the buttons for
// settings, shop, back and exit. It is the one place where the counters are redrawn.
class UI_TopPane : public SceneSingleton<UI_TopPane> {
public:
    // One counter: the number shown and its animator ("is_RECALCULATE" while it rises, "is_DECREASE" while it falls).
    struct Counter {
        Ref<Animator> Anim;
        Ref<Label> Text;
    };

    Ref<Animator> ShowAnimator;
    Ref<Animator> BackChangAnimator;
    Ref<Button> Settings_Btn, Back_Btn, Exit_Btn, Shop_Btn;
    Ref<Node> Keys_Obj;
    Ref<Animator> KeysGolden_Anim;
    Ref<Label> KeysGolden_Text;
    Ref<Animator> KeysSilver_Anim;
    Ref<Label> KeysSilver_Text;
    Ref<Node> Stars_Obj;
    Ref<Animator> Stars_Anim;
    Ref<Label> Stars_Text;
    Ref<Node> Resources_Obj;
    Ref<Animator> Alloy_Anim;
    Ref<Label> Alloy_Text;
    Ref<Animator> Chems_Anim;
    Ref<Label> Chems_Text;
    Ref<Animator> Electronics_Anim;
    Ref<Label> Electronics_Text;
    Ref<Animator> Energycell_Anim;
    Ref<Label> Energycell_Text;
    Ref<Animator> Currensy_Anim;
    Ref<Label> Currensy_Text;
    Ref<Node> LeftPanel, RightPanel;
    Ref<Button> btnVIP;
    Ref<Node> VIP_obj;
    Ref<Label> VIP_Text;
    float TimeDelayOnAnimation = 1; // seconds

    static constexpr std::string_view kMissingError = "Error! UI_TopPane == null!";

    void Show(bool slots, bool delayAnim);
    void Hide();
    void ReInitResources(bool delayAnim);
    void CheckVIP();
    void HideKeys();
    void TryShowKeys();
    void ShowLeftPanel() { LeftPanel->SetActive(true); }
    void HideLeftPanel() { LeftPanel->SetActive(false); }
    void ShowRightPanel() { RightPanel->SetActive(true); }
    void HideRightPanel() { RightPanel->SetActive(false); }
    void ShowShop(Map_PremiumShop::Sections section);
    void ShopPress() { ShowShop(Map_PremiumShop::Sections::special_offers); }
    void SettingsPress();
    void ExitPress();
    // The back key: presses the pane's back or exit button where one is shown, so that it is heard alike.
    void BackKeyPress();
    void SetTutorial() { _tutorialActive = true; }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    void OnFrame() override;
    void InitResources();
    Counter CounterAt(int index);
    void ShowForState(Game::GameState state);
    void ShowGarageExit(bool previousSlots);
    void LeaveSlots();
    void LeaveGarageOrSlots();
    Routine CountTo(Counter counter, int from, int to, bool delay);
    Routine SwapBackAndExit();
    Routine VipCountdown();
    void OnVipEnded();
    void VipPress();
    static void ShowVipInfo();
    static void CloseOpenCategory();

    bool _slots = false;
    int _shown[8] = {};
    RoutineHandle _counting[8]; // a new count of a counter replaces the one still running
    bool _isInit = false;
    RoutineHandle _timerCorut;
    RoutineHandle _garageExit; // the garage's exit acts a frame after the press
    DateTime _dateTime_ToEnd;
    Game::Scenes _currensyGameScene = Game::Scenes::none;
    bool _tutorialActive = false;
};

} // namespace gm
