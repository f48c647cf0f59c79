#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/controls/presses.h"
#include "gameplay/map/map_controller.h"

namespace gm {

class Animator;
class Button;
class Map_UI_Brieffing;
class Map_UI_ContetUnlocked;
class Map_UI_Credits;
class Map_UI_Categories;
class Map_UI_Locations;
class Map_UI_PanelExit;
class Map_UI_Settings;
class Map_UI_RocketPart_Presentation;
class Map_UI_Cinema;
class Map_UI_WeeklyMission;
class Map_PremiumShop;
class Map_UI_SpecOffer_Small_Controller;
class UI_VIP_VisualManager;
class Map_UI_UnclockLevelOffer;
class UI_DailyBonus;

// The root of the map's interface: every panel of the map hangs off it, and so do the cinematic letterbox and its skip.
class Map_UI : public Component {
public:
    using Types = Map_CateroriesEnum::Types;

    Ref<Map_UI_Locations> Locations;
    Ref<Map_UI_Categories> Categories;
    Ref<Map_UI_Brieffing> Brieffing;
    Ref<UI_DailyBonus> DailyBonus;
    Ref<Map_UI_WeeklyMission> WeeklyMission;
    Ref<Map_UI_Settings> Settings;
    Ref<Map_UI_Credits> Credits;
    Ref<Map_UI_ContetUnlocked> ContetUnlocked;
    Ref<Map_UI_Cinema> Cinema;
    Ref<Map_PremiumShop> PremiumShop;
    Ref<UI_VIP_VisualManager> vIP_VisualManager;
    Ref<Node> CentringOnMap;
    Ref<Map_UI_PanelExit> PanelExit;
    Ref<Map_UI_SpecOffer_Small_Controller> specOfferSmallController;
    Ref<Map_UI_UnclockLevelOffer> specOfferUnlockLevel;
    Ref<Map_UI_RocketPart_Presentation> RocketPart_Presentation;
    Ref<Node> _bluredBgGO;
    Ref<Node> CinematicLines;
    Ref<Button> CinematicSkip_But;
    Ref<Animator> CinematicUI_Animator;
    Action<Types> OnCategory;

    void Init(Action<Types> onCategory);
    void HideAllPanels();
    void CategoryPress(Types type);
    // Closes the open category as its button's second face does: for a window's own cross.
    void CloseCategory();
    void SetCinematicLines(bool activeState, Action<> onSkip);
    void CinematicSkip_Press();
    void Show_UI_Hide_CinematicLines();
    void EnableBluredBG();
    void DisableBluredBG();

    // The pop-up of new content, or `onClose` at once when there is nothing new.
    // The pop-up of new content, then `onClose`.
    void TryShowContentUnlocked(Action<> onClose);
    void ShowGiftBoxPresentation();
    void ShowRocketPartPresentation(int rocketPartId);
    Types CurrentOpenedCategory() const { return _currentOpenedCategory; }

private:
    void OnEnable() override;
    void OnDisable() override { _presses.Clear(); }
    Presses _presses;
    Routine HideLinesLater();

    Action<> _onSkip;
    RoutineHandle _hideLinesLater; // the letterbox of a film just ended, on its way out
    Types _currentOpenedCategory = Types::none;
};

// How the map's panels and rules reach one another: MapPanel(&Map_UI::Brieffing) is the map's briefing, or none outside
// the map.
template <class Panel>
Ref<Panel> MapPanel(Ref<Panel> Map_UI::* panel) {
    const Ref<Map_UI> ui = Map_Controller::Part(&Map_Controller::UI);
    return ui ? (*ui).*panel : nullptr;
}

} // namespace gm
