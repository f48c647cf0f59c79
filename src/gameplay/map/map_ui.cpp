/*
 * Routes category choices and film framing for the map screen. A press on the category bar reaches
 * CategoryPress through the callback bound in Init; it hides the open panels, shows the daily
 * bonus or the missions if one of them was asked for, logs the click and passes the type on
 * through OnCategory. For locations and garage no window is opened here, just the listener told.
 * SetCinematicLines drives the letterbox and keeps the skip action until CinematicSkip_Press uses
 * it up or a later call replaces it.
 */
#include "gameplay/map/map_ui.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/panels/map_ui_contet_unlocked.h"
#include "gameplay/map/rocket/map_rocket.h"
#include "gameplay/map/settings/map_ui_settings.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/gift_boxes/map_ui_gift_box_presentation.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/map_ui_weekly_mission.h"
#include "gameplay/shop/ui_daily_bonus.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/map_ui_cinema.h"

namespace gm {
namespace {

struct CategoryEvent {
    Map_CateroriesEnum::Types Type;
    const char* Label;         // analytics; null for none
    const char* TutorialEvent; // logged once when the tutorial was skipped
};

constexpr CategoryEvent kCategoryEvents[] = {
    {Map_CateroriesEnum::Types::none, nullptr, nullptr},
    {Map_CateroriesEnum::Types::locations, "locations", nullptr},
    {Map_CateroriesEnum::Types::daily_bonus, "daily_bonus", "07_btn_dailybonus"},
    {Map_CateroriesEnum::Types::missions, "missions", nullptr},
    {Map_CateroriesEnum::Types::garage, "garage", "14_btn_garage"},
};

} // namespace

void Map_UI::OnEnable() {
    _presses.Listen(this, {{CinematicSkip_But, &Map_UI::CinematicSkip_Press}});
}

void Map_UI::Init(Action<Types> onCategory) {
    OnCategory = std::move(onCategory);
    // A map may lack some of these panels, so a null one is passed over. Switching the node on
    // does not bring up the exit question: that panel hides itself in its own OnEnable.
    for (Component* panel : std::initializer_list<Component*>{Locations.Get(), Brieffing.Get(), Settings.Get(),
                                                              ContetUnlocked.Get(), PanelExit.Get()}) {
        if (panel)
            panel->node().SetActive(true);
    }
    Categories->Init(Bind(this, &Map_UI::CategoryPress));
}

void Map_UI::HideAllPanels() {
    Brieffing->Hide();
    if (WeeklyMission)
        WeeklyMission->Hide(true);
    if (DailyBonus)
        DailyBonus->Hide(true);
}

void Map_UI::CategoryPress(Types type) {
    // A repeat of the open category stops here, so its window is not hidden and shown again and
    // the click is not logged twice.
    if (type == _currentOpenedCategory)
        return;
    _currentOpenedCategory = type;
    HideAllPanels();
    if (type == Types::daily_bonus && DailyBonus)
        DailyBonus->Show();
    else if (type == Types::missions && WeeklyMission)
        WeeklyMission->Show();
    for (const CategoryEvent& event : kCategoryEvents) {
        // A row without a label logs nothing, which is how closing (none) stays out of the
        // analytics. For garage after a skipped tutorial, "14_btn_garage" goes out first and then
        // the "garage" click; without the skip, just the click.
        if (event.Type != type || !event.Label)
            continue;
        if (event.TutorialEvent && Progress::game().isSkippedTutorial)
            AnalyticsManager::TryLogEventIfUnique(EventCategoty::tutorial_flow, EventAction::tutorial_skipped,
                                                  event.TutorialEvent);
        AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, event.Label);
    }
    if (OnCategory)
        OnCategory(type);
}

void Map_UI::CloseCategory() {
    // Going through the bar, not straight to this class's CategoryPress, also resets the buttons'
    // faces, as the bar does that after its callback.
    if (Categories)
        Categories->CategoryPress(Types::none);
}

void Map_UI::SetCinematicLines(bool activeState, Action<> onSkip) {
    // A film that begins while the last one's letterbox is still on its way out keeps it: the pending switch-off
    // would take its skip button away.
    StopRoutine(_hideLinesLater);
    if (activeState && CinematicLines)
        CinematicLines->SetActive(true);
    else if (CinematicLines)
        _hideLinesLater = StartRoutine(HideLinesLater());
    if (CinematicUI_Animator)
        CinematicUI_Animator->SetBool(map_anim::kIsOn, activeState);
    // Whatever skip the previous call left is dropped here without being run.
    _onSkip = std::move(onSkip);
}

Routine Map_UI::HideLinesLater() {
    // The animator gets its closing flag as this wait begins, so the lines stay active for a
    // quarter of a second more. The routine is started only when CinematicLines is set, hence no
    // test after the wait.
    co_await Seconds(0.25f);
    CinematicLines->SetActive(false);
}

void Map_UI::CinematicSkip_Press() {
    // The action is taken out before it runs: it may call SetCinematicLines and store a new one,
    // which must not be wiped afterwards, and a second press finds nothing to run.
    Action<> skip = std::move(_onSkip);
    _onSkip = nullptr;
    if (skip)
        skip();
}

void Map_UI::Show_UI_Hide_CinematicLines() {
    SetCinematicLines(false, nullptr);
    if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
        pane->Show(false, false);
    Categories->Show();
    if (CentringOnMap)
        CentringOnMap->SetActive(true);
}

void Map_UI::EnableBluredBG() {
    if (_bluredBgGO)
        _bluredBgGO->SetActive(true);
}

void Map_UI::DisableBluredBG() {
    if (_bluredBgGO)
        _bluredBgGO->SetActive(false);
}

void Map_UI::TryShowContentUnlocked(Action<> onClose) {
    // The panel gets a copy because onClose is still needed here when nothing is due. When TryShow
    // answers true, the panel runs its copy from Hide.
    if (!ContetUnlocked || !ContetUnlocked->TryShow(onClose))
        onClose();
}

void Map_UI::ShowGiftBoxPresentation() {
    if (const Ref<Map_UI_GiftBox_Presentation> popUp = Map_UI_GiftBox_Presentation::Instance())
        popUp->Show(Progress::levels().BoxOnLevel_Type);
}

void Map_UI::ShowRocketPartPresentation(int rocketPartId) {
    if (RocketPart_Presentation)
        RocketPart_Presentation->Show(rocketPartId);
}

} // namespace gm
