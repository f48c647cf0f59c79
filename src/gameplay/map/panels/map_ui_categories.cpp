/*
 * Runs the map's category bar, its list of places, the button that turns the planet back, and the
 * exit question. A category button reports its press to the bar, which tells its listener first
 * and sets the buttons' faces afterwards. A place button likewise reports to the list, which marks
 * the chosen place and turns the current planet towards it. Panels are shown and hidden through a
 * flag on their animators, not by switching nodes off. Button presses are wired in OnEnable and
 * cleared in OnDisable, while the Init calls supply the callbacks.
 */
#include "gameplay/map/panels/map_ui_categories.h"

#include "engine/animation/animator.h"
#include "engine/app/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/picture.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_anim.h"
#include "gameplay/map/map_controller.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/analytics_manager.h"
#include "gameplay/shop/offers/spec_offer_small_controller.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

using Types = Map_CateroriesEnum::Types;

void SetShown(const Ref<Animator>& animator, bool shown) {
    if (animator)
        animator->SetBool(map_anim::kIsOn, shown);
}

// Null outside the map; callers then skip the turning and still do the rest of their work.
Ref<Map_Planet> CurrentPlanet() {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    return map ? map->GetCurrentPlanet() : nullptr;
}

} // namespace

void Map_UI_Categories_Button::OnEnable() {
    _presses.Listen(this, {{Selected_Btn, &Map_UI_Categories_Button::SelectedPress},
                           {Unselected_Btn, &Map_UI_Categories_Button::UnselectedPress}});
    // A button comes back unselected after every enabling, whatever it showed before; the bar
    // lights it again through SetButState.
    Selected(false);
}

void Map_UI_Categories_Button::SelectedPress() {
    // The selected face sends none in place of its own type, and that is what closes the category.
    // Neither press changes the face here, since the bar does it for all its buttons together.
    if (OnPress)
        OnPress(Types::none);
}

void Map_UI_Categories_Button::UnselectedPress() {
    if (OnPress)
        OnPress(Type);
}

void Map_UI_Categories_Button::Selected(bool selected) {
    _selected = selected;
    SetShown(ShowAnimator, selected);
}

void Map_UI_Categories::OnEnable() {
    // The count is taken on enabling, and Init and SetButState loop by it. Buttons added to Buts
    // later are left out until the bar is enabled again.
    _countButs = static_cast<int>(Buts.size());
    Show();
}

void Map_UI_Categories::Init(Action<Types> onCategory) {
    // The node goes on before the loop because _countButs is filled in OnEnable; while it is still
    // zero, no button would get its callback.
    node().SetActive(true);
    OnCategory = std::move(onCategory);
    for (int i = 0; i < _countButs; ++i)
        Buts[i]->Init(Bind(this, &Map_UI_Categories::CategoryPress));
}

void Map_UI_Categories::CategoryPress(Types type) {
    if (OnCategory)
        OnCategory(type);
    // Set after the callback, so the faces end up matching this call's type even if the listener
    // pressed another category meanwhile. It also runs when Map_UI ignores the press as a repeat.
    SetButState(type);
}

void Map_UI_Categories::SetButState(Types type) {
    // A button whose Type was left at none would match when everything is closed; the second test
    // keeps it unlit.
    for (int i = 0; i < _countButs; ++i)
        Buts[i]->Selected(Buts[i]->Type == type && type != Types::none);
}

namespace {

// Null when there is no map, no map UI or no badge, and then Show and Hide move the bar alone.
Ref<Map_UI_SpecOffer_Small_Controller> MapsOfferBadge() {
    const Ref<Map_Controller> map = Map_Controller::IfAny();
    return map && map->UI ? map->UI->specOfferSmallController : nullptr;
}

} // namespace

Ref<Button> Map_UI_Categories::ButtonOf(Types type) const {
    for (const Ref<Map_UI_Categories_Button>& button : Buts) {
        if (button->Type == type)
            return button->Unselected_Btn;
    }
    return nullptr;
}

// The small badge of offers comes and goes with the bar: it stays off under films, presented rewards and windows.
void Map_UI_Categories::Show() {
    SetShown(ShowAnimator, true);
    if (const Ref<Map_UI_SpecOffer_Small_Controller> offers = MapsOfferBadge())
        offers->ReInit();
}

void Map_UI_Categories::Hide() {
    SetShown(ShowAnimator, false);
    if (const Ref<Map_UI_SpecOffer_Small_Controller> offers = MapsOfferBadge())
        offers->Hide();
}

void Map_UI_Categories::ShowOnMap(bool shown) {
    const Ref<Map_Controller> map = Map_Controller::Instance();
    if (!map || !map->UI || !map->UI->Categories)
        return;
    if (shown)
        map->UI->Categories->Show();
    else
        map->UI->Categories->Hide();
}

void Map_UI_Locations_Button::OnEnable() {
    _presses.Listen(this, {{Press_Btn, &Map_UI_Locations_Button::OnLocatiocPressButton}});
    ReInit();
}

void Map_UI_Locations_Button::ReInit() {
    if (Lock_Obj)
        Lock_Obj->SetActive(ComingSoon);
    // The cinema (0) and the rocket (-1) have no pack of levels, and a place still to come has
    // nothing to count, so their star labels stay untouched.
    if (ComingSoon || LocationID <= 0)
        return;
    const LevelsConfig::LevelsPack* pack = LevelsConfig::Instance().GetPack(LocationID);
    if (!pack || pack->Levels.empty())
        return;
    Progress::Levels& levels = Progress::levels();
    const Progress::Levels::PackClass::LevelClass* first = levels.GetLevel(LocationID, pack->Levels.front().Level);
    // A pack counts as unlocked once its first level is; a first level without a save record
    // counts as locked.
    if (FocusAnimator)
        FocusAnimator->SetBool(map_anim::kIsUnlocked, first && !first->Locked);
    int stars = 0;
    int possible = 0;
    // One star is possible for each stage. Three levels of three stages, with 3 and 2 stars earned
    // and no record for the third, show 5 of 9: a missing record adds no stars, but its stages
    // still count towards the maximum.
    for (const LevelsConfig::LevelClass& level : pack->Levels) {
        if (const auto* record = levels.GetLevel(LocationID, level.Level))
            stars += record->StarsCurrent;
        possible += static_cast<int>(level.Stages.size());
    }
    if (TxtCurrentLocationStars)
        TxtCurrentLocationStars->SetText(std::to_string(stars));
    if (TxtMaxLocationStars)
        TxtMaxLocationStars->SetText(std::to_string(possible));
}

void Map_UI_Locations_Button::SetSelectedStatus(bool selected) {
    SetShown(FocusAnimator, selected);
}

void Map_UI_Locations_Button::OnLocatiocPressButton() {
    if (OnPress)
        OnPress(LocationID, true, ComingSoon);
}

void Map_UI_Locations::OnStart() {
    for (const Ref<Map_UI_Locations_Button>& button : LocsButs)
        button->Init(Bind(this, &Map_UI_Locations::SetSelectedStateLocationByID));
    // The first place is marked at the start without turning the planet to a pack, as both flags
    // are false. The cinema and the rocket do not look at the flags, so either of them in first
    // position would still turn it.
    if (!LocsButs.empty())
        SetSelectedStateLocationByID(LocsButs.front()->LocationID, false, false);
}

void Map_UI_Locations::Show() {
    SetShown(ShowAnimator, true);
}

void Map_UI_Locations::Hide() {
    SetShown(ShowAnimator, false);
}

// Updates every button's mark, even with no planet, and turns the planet for the matching one. The
// special ids are tested before the flags: -1 goes to the rocket button whatever comingSoon says.
// A press on open pack 3 arrives as (3, true, false) and turns to that pack's first level.
void Map_UI_Locations::SetSelectedStateLocationByID(int id, bool isRotateToPackAndLevel, bool comingSoon) {
    const Ref<Map_Planet> planet = CurrentPlanet();
    for (const Ref<Map_UI_Locations_Button>& button : LocsButs) {
        button->SetSelectedStatus(button->LocationID == id);
        if (button->LocationID != id || !planet)
            continue;
        if (id == kCinemaID) {
            planet->mapCameraRotator->RotateToTarget_CinemaMarker();
        } else if (id == kRocketID) {
            planet->mapCameraRotator->RotateToTarget_RocketButton();
        } else if (comingSoon) {
            planet->RotateTo_ComingSoon(id);
        } else if (isRotateToPackAndLevel) {
            const LevelsConfig::LevelsPack* pack = LevelsConfig::Instance().GetPack(id);
            if (pack && !pack->Levels.empty())
                planet->RotateTo(id, pack->Levels.front().Level);
        }
    }
}

void Map_UI_CentringOnMap::OnEnable() {
    // The tutorial is checked just on enabling, so if it ends while this node is on, the button is
    // wired at the next enabling. The car's icon is set either way.
    const bool tutorialDone = tutorial::IsOver();
    if (tutorialDone) {
        _presses.Listen(this, {{CentringButton, &Map_UI_CentringOnMap::Press}});
        Show();
    }
    const CarsData::Car* car = CarsData::Instance().GetCarData(Progress::game().CurrentCarId);
    if (car && Ico)
        Ico->SetSprite(car->Ico);
}

void Map_UI_CentringOnMap::Show() {
    SetShown(ShowAnimator, true);
}

void Map_UI_CentringOnMap::Hide() {
    SetShown(ShowAnimator, false);
}

void Map_UI_CentringOnMap::Press() {
    const Progress::Levels& levels = Progress::levels();
    // The target is the level last loaded according to the save, not the place selected in the
    // list.
    if (const Ref<Map_Planet> planet = CurrentPlanet())
        planet->RotateTo(levels.LastLoad_Pack, levels.LastLoad_Level);
    if (const Ref<Map_Controller> map = Map_Controller::Instance())
        map->UI->Brieffing->Hide();
    AnalyticsManager::LogEvent(EventCategoty::lobby, EventAction::clicks, "car_focus");
}

void Map_UI_PanelExit::OnEnable() {
    _presses.Listen(this, {{ExitYes_But, &Map_UI_PanelExit::ExitYes_Press}, {ExitNo_But, &Map_UI_PanelExit::Hide}});
    Hide();
}

void Map_UI_PanelExit::Show() {
    SetShown(PanelExit_Animator, true);
}

void Map_UI_PanelExit::Hide() {
    SetShown(PanelExit_Animator, false);
}

bool Map_UI_PanelExit::IsShown() const {
    // The animator's flag is the sole record of the state, so a panel without an animator always
    // reads as hidden.
    return PanelExit_Animator && PanelExit_Animator->GetBool(map_anim::kIsOn);
}

void Map_UI_PanelExit::ExitYes_Press() {
    Engine::Current().RequestQuit();
}

} // namespace gm
