/*
 * Runs a visit to the map from the scene's creation to the loading of a level. OnCreate prepares
 * the planets, then StartSequence plays the cinematics still owed, one after another, and hands
 * over to Init_Cor, which wires up the panels, the briefing and the markers. Init_Part2 then shows
 * what the last level left behind and answers the request another scene may have stored in Game.
 * Saved progress decides most steps, and one-time flags in it are cleared or set as their step is
 * shown. From then on presses drive the code: a level press stores the pack and level that
 * LoadLevel later starts. The player's car on the map keeps its own hop and idle timing.
 */
#include "gameplay/map/map_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/math/saturating.h"
#include "engine/render/environment.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "gameplay/cars/cars_anim.h"
#include "gameplay/config/cars_data.h"
#include "gameplay/config/equipment_config.h"
#include "gameplay/config/gadgets_config.h"
#include "gameplay/config/game_constants.h"
#include "gameplay/game/game_funcs.h"
#include "gameplay/map/briefing/map_ui_brieffing.h"
#include "gameplay/map/input/map_camera_rotator.h"
#include "gameplay/map/map_ui.h"
#include "gameplay/map/panels/map_ui_categories.h"
#include "gameplay/map/panels/map_ui_markers_controller.h"
#include "gameplay/map/planet/map_planet.h"
#include "gameplay/map/rocket/map_rocket.h"
#include "gameplay/save/progress_cars.h"
#include "gameplay/save/progress_equipment.h"
#include "gameplay/save/progress_game.h"
#include "gameplay/save/progress_levels.h"
#include "gameplay/services/game_center.h"
#include "gameplay/services/wrapper_for_new_android_rate_us.h"
#include "gameplay/shop/map_premium_shop.h"
#include "gameplay/shop/offers/panel_new_spec_offer.h"
#include "gameplay/shop/reward_unboxing_controller.h"
#include "gameplay/shop/ui_top_pane.h"
#include "gameplay/tutorial/tutorial_map_cinematic.h"
#include "gameplay/tutorial/tutorial_step.h"

namespace gm {
namespace {

using Types = Map_CateroriesEnum::Types;

} // namespace

void Map_Controller::OnCreate() {
    if (Game::IsCanShowGatorUFOCinematic())
        Game::LoadScene(Game::Scenes::gator_ufo, Game::GameState::Map, true);
    Progress::Levels& levels = Progress::levels();
    // Pack 0 means that no level has been loaded yet. Level 1 of pack 1 is put in before the
    // planet is turned, and CreatePlayerCarOnMap and Init_Part2 later look up their level by the
    // same pair.
    if (levels.LastLoad_Pack == 0) {
        levels.LastLoad_Pack = 1;
        levels.LastLoad_Level = 1;
    }
    InitPlanet();
    if (const Ref<Map_Planet> planet = GetCurrentPlanet())
        planet->FastRotateToCurrentSelectedPackAndLevel();
    _curPlayingCinema = CinemaType::none;
}

void Map_Controller::InitPlanet() {
    for (const Ref<Map_Planet>& planet : Planets)
        planet->Init(Bind(this, &Map_Controller::OnBlockPress));
}

// Null for an index outside the list, which includes an empty list.
Ref<Map_Planet> Map_Controller::GetCurrentPlanet() const {
    if (_currentPlanetIndex < 0 || _currentPlanetIndex >= static_cast<int>(Planets.size()))
        return nullptr;
    return Planets[_currentPlanetIndex];
}

// Null while the car is disabled, even though the object is still held, so enabling it again
// brings back the same car.
Ref<Map_CarOnMap> Map_Controller::GetCarOnMap() const {
    return _carOnMapEnabled ? _carOnMap : nullptr;
}

Routine Map_Controller::StartSequence() {
    const Atmosphere& air = Environment::Current();
    // Saved before the first wait, so that it is the map's own look and not a cinema's that
    // SwitchToPlanet restores.
    _prevSkyBox = air.Sky;
    _prevAmbientMode = air.AmbientMode;
    // The shop's events are subscribed to just below and the films hide the top pane, so nothing
    // goes on until these singletons exist.
    co_await Until([] { return UI_TopPane::Instance() && Map_PremiumShop::Instance() && Instance(); });
    const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance();
    shop->onShow.Add(this, &Map_Controller::OnShowPremiumShop);
    shop->onHide.Add(this, &Map_Controller::OnHidePremiumShop);
    CreatePlayerCarOnMap();
    bool ufoShown = false;
    if (Game::Instance().isShowRocketAfterLevelCinematicWithGator) {
        // Asked before the film, because the film plays the waiting saucers itself and marks them
        // as animated. The answer keeps the later saucer step from running a second time in this
        // sequence.
        ufoShown = CheckShowUFOBlockLevelAway();
        co_await ShowRocketAfterLevel();
    }
    const Progress::Levels::PackClass::LevelClass* trigger =
        Progress::levels().GetLevel(kRocketTrigger.Pack, kRocketTrigger.Level);
    // A level played through to its end in one go comes back to its first stage, yet the film is still owed: without
    // it no rocket part could ever be found.
    const bool isTriggerReached = trigger && (trigger->StageCurrent > 0 || trigger->Complate);
    // This film ends by loading the launch pad scene. Its flag is set by
    // EndRocketDestroy_Cinematic, so an interrupted film that never got there is still owed on the
    // next visit.
    if (isTriggerReached && !Progress::game().Tutorial_RocketDestroy_Cinematic_Compleate)
        co_await StarPlayCinema_DestroyRocket_Cor();
    if (!ufoShown && CheckShowUFOBlockLevelAway()) {
        GetCurrentPlanet()->RotateToCurrentSelectedPackAndLevel();
        co_await Seconds(0.5f);
        _starPlayCinema_UFOBlockOff_Cor = StartRoutine(StarPlayCinema_UFOBlockOff_Cor());
        co_await _starPlayCinema_UFOBlockOff_Cor;
    }
    const Ref<Tutorial_Map_Cinematic> friends = tutorialMapCinematic_DropFriendAtMap;
    if (friends && friends->TryStartCinema_Cor()) {
        while (friends && friends->IsPlayingCinema())
            co_await NextFrame();
    }
    // Started last, so that panels and offers do not come up during a film. When the rocket film
    // is skipped, this line is not reached and EndShowRocketAfterLevelCinematicWithGator starts
    // Init_Cor instead.
    StartRoutine(Init_Cor());
}

// Without car data or a model the map simply has no car and _carOnMap stays null. An animator is
// taken only from the hop child, so a model without that child still stands on its level but does
// not hop.
void Map_Controller::CreatePlayerCarOnMap() {
    const CarsData::Car* car = CarsData::Instance().GetCarData(Progress::game().CurrentCarId);
    const Template model = car ? Templates::Load(car->CarOnMap_Patch) : Template{};
    if (!model)
        return;
    _carOnMap = model.Instantiate().GetOrAdd<Map_CarOnMap>();
    if (const Ref<Node> hop = _carOnMap->node().FindChild(kMapCarHopNode))
        _carOnMap->StateAnimator = hop->Get<Animator>();
    const Progress::Levels& levels = Progress::levels();
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    // The model exists by now but is not put on a level if that level is locked or the car is
    // disabled.
    if (!planet || !Progress::levels().IsUnlockedLevel(levels.LastLoad_Pack, levels.LastLoad_Level) ||
        !_carOnMapEnabled)
        return;
    // Placed without the hop, since the car has no earlier level to leave.
    if (const Ref<Map_Level_Item> item =
            planet->GetLevel_ItemByPackAndLevel(levels.LastLoad_Pack, levels.LastLoad_Level))
        _carOnMap->SetOnLevel(item->CarConnector, false);
}

Routine Map_Controller::Init_Cor() {
    co_await Until([] { return bool(Map_PremiumShop::Instance()); });
    const Ref<Map_PremiumShop> shop = Map_PremiumShop::Instance();
    // Awake before the new offers pop up: a car or cards taken from one go straight to the stage.
    if (RewardUnboxing_Obj)
        RewardUnboxing_Obj->SetActive(true);
    shop->CheckSpecialOffers();
    if (shop->specialOffersManager && shop->specialOffersManager->TryShowNewSpecOffers()) {
        const Ref<PanelNewSpecOffer> offer = shop->specialOffersManager->pnlNewSpecOffer;
        // The rest of the set-up waits until the player has closed the offer.
        while (offer && offer->IsShowed())
            co_await NextFrame();
    }
    UI->Init(Bind(this, &Map_Controller::CategoryPress));
    // A level may be tapped at once, and its Play must then start it.
    UI->Brieffing->Init(Bind(this, &Map_Controller::LoadLevel));
    co_await Seconds(0.5f);
    CheckIsNewUnlockedEquipments();
    _currentPlanetIndex = 0;
    // From here on a turn of the planet closes the briefing; the turns made by the start films
    // come before this subscription.
    GetCurrentPlanet()->mapCameraRotator->EventOnRotate.Add(this, &Map_Controller::OnRotatePlanet);
    // Resets the category buttons. The type none does not hide the briefing, so one opened by a
    // tap during the half second above stays open.
    CategoryPress(Types::none);
    Progress::levels().TryGenerateGiftBoxOnLevel();
    // Comes after the gift box and the unlocked equipment, so that the markers are rebuilt from
    // the updated progress.
    RefreshMarkers();
    UI->TryShowContentUnlocked(Bind(this, &Map_Controller::Init_Part2));
    Progress::Game& game = Progress::game();
    const Progress::Levels::PackClass::LevelClass* rateUsLevel = Progress::levels().GetLevel(1, 3);
    // Asked for once: the counter goes from 0 to 1 as the prompt is shown, and level 3 of pack 1
    // has to be complete first.
    if (game.RateUs_Shows <= 0 && rateUsLevel && rateUsLevel->Complate) {
        AddSaturated(game.RateUs_Shows, 1);
        WrapperForNewAndroidRateUs::instance().Show();
    }
    SubmitLeaderboards();
}

// Each row ties a running total to the value last sent and to its submit call. With a total of 120
// and 100 last sent, 120 is submitted and stored; on the next visit 120 is not above 120, so that
// board is passed over.
void Map_Controller::SubmitLeaderboards() {
    struct Board {
        int Progress::Game::* Total;
        int Progress::Game::* Submitted;
        void (*Submit)(int);
    };
    static constexpr Board kBoards[] = {
        {&Progress::Game::EnemiesKilled, &Progress::Game::LastSubmitedEnemiesKilled,
         GameCenter::SubmitScore_EnemiesKilled},
        {&Progress::Game::CivilsKilled, &Progress::Game::LastSubmitedCivilsKilled,
         GameCenter::SubmitScore_CivilsKilled},
        {&Progress::Game::ResourcesCollected, &Progress::Game::LastSubmitedResourcesCollected,
         GameCenter::SubmitScore_ResourcesCollected},
        {&Progress::Game::RubiesCollected, &Progress::Game::LastSubmitedRubiesCollected,
         GameCenter::SubmitScore_RubiesCollected},
    };
    Progress::Game& game = Progress::game();
    for (const Board& board : kBoards) {
        if (game.*board.Total <= game.*board.Submitted)
            continue;
        board.Submit(game.*board.Total);
        game.*board.Submitted = game.*board.Total;
    }
}

// The order matters for where the view ends up: the stage briefing may turn the planet to the last
// level, and OpenAfterLoad comes last, so a level requested by another scene has the final word.
void Map_Controller::Init_Part2() {
    const Progress::Levels& levels = Progress::levels();
    const int pack = levels.LastLoad_Pack;
    const int level = levels.LastLoad_Level;
    const Progress::Levels::PackClass::LevelClass* record = Progress::levels().GetLevel(pack, level);
    if (record && record->LevelNextAnim)
        StartRoutine(NextLevel_Animation(pack, level));
    if (record && tutorial::IsOver() && record->StageNextAnim)
        OnLevelPress(pack, level);
    if (Progress::levels().BoxOnLevel_AnimationNeedShow) {
        // Cleared before the presentation is shown, so the same box is not presented again on the
        // next visit.
        Progress::levels().BoxOnLevel_AnimationNeedShow = false;
        UI->ShowGiftBoxPresentation();
    }
    OpenAfterLoad(pack, level);
}

// Carries out the request once and resets it to None. The daily bonus and the missions leave out
// the car check, so no reward car opens over their panel; a car that is due is given on a later
// visit that takes another branch.
void Map_Controller::OpenAfterLoad(int pack, int level) {
    using Request = Game::OpenAfterLoadMap;
    Game& game = Game::Instance();
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    switch (game.openAfterLoadScene_Map) {
    case Request::None:
        planet->FastRotateTo(pack, level);
        CheckUnlockedCars_AndUnlock();
        break;
    case Request::DailyBonus: UI->Categories->CategoryPress(Types::daily_bonus); break;
    case Request::WeeklyMission: UI->Categories->CategoryPress(Types::missions); break;
    case Request::RotateToLevel:
        planet->FastRotateTo(game.openAfterLoadScene_Map_Pack, game.openAfterLoadScene_Map_Level);
        CheckUnlockedCars_AndUnlock();
        break;
    case Request::RotateToLevelAndShowBrieffing:
        planet->FastRotateTo(game.openAfterLoadScene_Map_Pack, game.openAfterLoadScene_Map_Level);
        OnLevelPress(game.openAfterLoadScene_Map_Pack, game.openAfterLoadScene_Map_Level);
        CheckUnlockedCars_AndUnlock();
        break;
    }
    game.openAfterLoadScene_Map = Request::None;
}

// The level's record must exist, which Init_Part2 checks before starting this.
Routine Map_Controller::NextLevel_Animation(int pack, int level) {
    const Ref<Map_Level_Item> item = GetCurrentPlanet()->GetLevel_ItemByPackAndLevel(pack, level);
    // Cleared ahead of the item check, so the animation is not tried again even when the planet
    // has no item for the level.
    Progress::levels().GetLevel(pack, level)->LevelNextAnim = false;
    if (!item)
        co_return;
    if (const Template confetti = Templates::Load("GFX_confeti")) {
        _confetiGO = confetti.Instantiate(item->CarConnector);
        // Created hidden, so that the burst starts after the half second and together with the
        // item's own change.
        _confetiGO->SetActive(false);
    }
    co_await Seconds(0.5f);
    if (_confetiGO)
        _confetiGO->SetActive(true);
    item->SetConfeti();
    item->ReInit();
    if (item->LevelNext_Animator)
        item->LevelNext_Animator->SetEnabled(true);
    // The animator was only just enabled and gets a frame before its state is set.
    co_await NextFrame();
    item->SetLevelNext_Animator();
}

void Map_Controller::RefreshMarkers() {
    if (markersController)
        markersController->ReInit();
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    // Inactive children are searched too, so the rocket's marker is brought up to date even while
    // its button is hidden.
    const Ref<Map_RocketButton> rocket =
        planet && planet->mapRocketButton ? planet->mapRocketButton->GetInChildren<Map_RocketButton>(Include::Inactive)
                                          : nullptr;
    if (rocket)
        rocket->ReInitMarker();
}

void Map_Controller::DestoyConfeti() {
    if (_confetiGO)
        _confetiGO->Destroy();
}

void Map_Controller::OnLevelPress(int pack, int level) {
    _currentPack = pack;
    _currentLevel = level;
    // A level without a record opens no briefing. The pair is already stored by then, but
    // LoadLevel looks the record up again and starts nothing when it is missing.
    if (!Progress::levels().GetLevel(pack, level)) {
        Log::Error("ERROR! Pack: {} and Level: {} dont exist in progress!", pack, level);
        return;
    }
    UI->Brieffing->Show(pack, level);
    GetCurrentPlanet()->RotateTo(pack, level);
}

void Map_Controller::OnBlockPress(int idBlock) {
    UI->Brieffing->ShowBlock_ResourcesToUnlockByID(idBlock);
}

void Map_Controller::LoadLevel() {
    if (_levelLoaded)
        return;
    _levelLoaded = true;
    const Progress::Levels::PackClass::LevelClass* record = Progress::levels().GetLevel(_currentPack, _currentLevel);
    if (record && !record->Locked)
        Game::LoadLevel(_currentPack, _currentLevel, Game::Scenes::Level);
}

void Map_Controller::CategoryPress(Types type) {
    if (type == Types::none || type == lastOpenned)
        UI->Categories->SetButState(Types::none);
    // The briefing gives way to a real category only; none is a reset and leaves it alone.
    if (type != Types::none)
        UI->Brieffing->Hide();
    // Done before the new type is handled, so the old panel is closed whichever category comes
    // next.
    if (lastOpenned == Types::locations && UI->Locations)
        UI->Locations->Hide();
    if (type == Types::garage) {
        StartRoutine(LoadGarageNextFrame());
    } else if (type == Types::locations && UI->Locations) {
        UI->Locations->Show();
        if (const Ref<UI_TopPane> pane = UI_TopPane::Instance())
            pane->Back_Btn->node().SetActive(true);
    }
    lastOpenned = type;
}

Routine Map_Controller::LoadGarageNextFrame() {
    // Lets the press that asked for the garage finish, lastOpenned included, before the scene
    // changes.
    co_await NextFrame();
    Game::LoadScene(Game::Scenes::Garage, Game::GameState::Garage, true);
}

void Map_Controller::OnRotatePlanet() {
    UI->Brieffing->Hide();
}

// The id is tested before the lookup, since a negative one stands for no waiting block. The films
// turn the answer to false by setting isAnimaited.
bool Map_Controller::CheckShowUFOBlockLevelAway() const {
    const Ref<Map_Planet> planet = GetCurrentPlanet();
    return planet && planet->UFOLevelBlockShowAnimID() >= 0 &&
           !Progress::levels().GetUFOInMapByID(planet->UFOLevelBlockShowAnimID())->isAnimaited;
}

// The item records' own unlock kind is not consulted: enough stars open any of them.
void Map_Controller::CheckIsNewUnlockedEquipments() {
    const int stars = Progress::game().Stars;
    // Only ever opens: a record unlocked before stays so, whatever the star count. The bound is
    // inclusive, so 30 stars open an item that needs 30, and an item without a saved record is
    // passed over.
    const auto unlock = [stars](const EquipmentItem& item, auto* record) {
        if (record && item.NeedStarsToUnlock <= stars)
            record->Locked = false;
    };
    for (const Gadgets_Config::Gadget* gadget : Gadgets_Config::Instance().GetListAbstractGadgets())
        unlock(*gadget, Progress::gadgets().GetGadget(gadget->ID));
    for (const DronsConfig::Dron& drone : DronsConfig::Instance().Drones)
        unlock(drone, Progress::drones().GetDron(drone.ID));
    for (const Gadgets_GunsConfig::Gun& gun : Gadgets_GunsConfig::Instance().Guns)
        unlock(gun, Progress::gadgets().GetGun(gun.ID));
    for (const Gadgets_RamsConfig::Ram& ram : Gadgets_RamsConfig::Instance().Rams)
        unlock(ram, Progress::gadgets().GetRam(ram.ID));
    for (const Bombs_Config::Bomb& bomb : Bombs_Config::Instance().Bombs)
        unlock(bomb, Progress::bombs().GetBomb(bomb.ID));
}

// Gives each car that is unlocked by stars, has been reached and is not yet owned. With 50 stars a
// car that needs 50 is given and one that needs 51 is not. Several may be due at once, and they
// are handed over in the order of the config. RewardUnboxing_Obj is switched on early in Init_Cor,
// before this can run.
void Map_Controller::CheckUnlockedCars_AndUnlock() {
    const int stars = Progress::game().Stars;
    for (const CarsData::Car& car : CarsData::Instance().Cars) {
        if (car.UnlockType != CarsData::Car::CarUnlockType::ByStars || stars < car.NeedStarsToUnlock)
            continue;
        const Progress::Cars::Car* owned = Progress::cars().GetCarInfo(car.ID);
        if (owned && !owned->Buyed)
            RewardUnboxingController::Instance()->GiveAndShowRewardCar(car.ID);
    }
}

void Map_CarOnMap::DrawIdleCount() {
    // Counted in frames, not seconds: at 60 frames a second the idle move comes roughly every 3 to
    // 8 seconds.
    _iterator = Random().Range(200, 500);
}

// A null parent or the level the car already belongs to changes nothing, not even the idle count.
// The new level is recorded at once, before the hop lands, so asking for it again during the hop
// does not restart the animation.
void Map_CarOnMap::SetOnLevel(Ref<Node> parent, bool animation) {
    if (!parent || IsStayOnThisTransform(*parent))
        return;
    DrawIdleCount();
    _staingTransform = parent;
    if (!animation) {
        SetCarTransform(parent);
        return;
    }
    // A new target during a hop replaces the old one, so the car lands only on the level asked for
    // last.
    StopRoutine(_delayer);
    _delayer = StartRoutine(Hop(parent));
}

// The car is moved while it is hidden: it hides for a quarter of a second, changes parent, and
// shows itself on the new level. Without an animator the move still happens after the same delay.
Routine Map_CarOnMap::Hop(Ref<Node> parent) {
    if (StateAnimator) {
        StateAnimator->SetBool(cars_anim::kShow, false);
        StateAnimator->SetBool(cars_anim::kHide, true);
    }
    co_await Seconds(0.25f);
    SetCarTransform(parent);
    if (StateAnimator) {
        StateAnimator->SetBool(cars_anim::kShow, true);
        StateAnimator->SetBool(cars_anim::kHide, false);
    }
    _delayer = nullptr;
}

// Zeroing the local pose puts the car exactly at the parent's origin and orientation, and as a
// child it then follows every turn of that parent.
void Map_CarOnMap::SetCarTransform(Ref<Node> parent) {
    node().SetParent(parent, Keep::LocalPose);
    node().SetLocalPosition(Vec3::Zero);
    node().SetLocalRotation(Quat::Identity);
}

void Map_CarOnMap::OnFrame() {
    // A count of 200 fires on the 200th frame. A car that was never put on a level starts from 0
    // and so fires on its first frame. The count is drawn again even without an animator.
    if (--_iterator > 0)
        return;
    DrawIdleCount();
    if (StateAnimator)
        StateAnimator->SetTrigger(cars_anim::kActive01);
}

} // namespace gm
